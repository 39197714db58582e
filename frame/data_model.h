// DDDataModel: the host's way into the description. Every member hands its
// arguments unchanged to the frame routine of its kind and returns what that
// routine returns; no failure escapes as anything but a status.
#pragma once

#include "frame/component_ids.h"
#include "frame/server.h"
#include "host/interfaces.h"
#include "platform/object.h"

namespace pelmora {

// The class's own default interface (_DDDataModel): no members of its own.
struct DDDataModelDefault : IDispatch {
    // Identity of the empty default interface, the first interface the class lists in
    // platform::Object.
    static constexpr IID iid = IID_DDDataModelDefault;

protected:
    // Protected and non-virtual, so no caller can delete the object through this interface;
    // callers release it instead.
    ~DDDataModelDefault() = default;
};

// Each CreateInstance on ClassObject<DDDataModel> makes a new, independent object of this class.
// The private ServerObject base is shared with KernelInformation and the class objects.
class DDDataModel final : public platform::Object<DDDataModelDefault, IDDDataModel>, private ServerObject {
public:
    HRESULT GetCompilerAttrs(INameKeyedCollection** result) override;
    HRESULT InitVariables(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                          IDDReferenceList* RelationList) override;
    HRESULT InitCommands(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                         IDDReferenceList* RelationList) override;
    HRESULT InitCollections(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                            IDDReferenceList* RelationList) override;
    HRESULT InitMenus(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                      IDDReferenceList* RelationList) override;
    HRESULT InitEditDisplays(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                             IDDReferenceList* RelationList) override;
    HRESULT InitMethods(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                        IDDReferenceList* RelationList) override;
    HRESULT InitRelations(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                          IDDReferenceList* RelationList) override;
    HRESULT InitArrays(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                       IDDReferenceList* RelationList) override;
    // In the name dispatchers, a null Name or a null *Name counts as empty and so matches no item.
    // An unmatched name succeeds with *Obj untouched. A matched name needs a non-null Obj and
    // *Obj, or the call gives E_POINTER.
    HRESULT ComputeArrayAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDArray** Obj,
                              IDDArray** result) override;
    HRESULT ComputeCmdAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDCommand** Obj,
                            IDDCommand** result) override;
    HRESULT ComputeCollectionAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                   IDDCollection** Obj, IDDCollection** result) override;
    HRESULT ComputeEditDisplayAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                    IDDEditDisplay** Obj, IDDEditDisplay** result) override;
    HRESULT ComputeMenuAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDMenu** Obj,
                             IDDMenu** result) override;
    // Method attributes and method bodies are looked up in one method index, so a name found here
    // also has a body for ExecuteMethodBody to run.
    HRESULT ComputeMethodAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDMethod** Obj,
                               IDDMethod** result) override;
    // Refresh, unit and write-as-one relations each have an index of their own. Names are unique
    // only within a kind, so one name may appear in two of these lists.
    HRESULT ComputeRefreshSpecifier(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                    IDDRefreshRelation** Obj, IDDRefreshRelation** result) override;
    HRESULT ComputeUnitSpecifier(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                 IDDUnitRelation** Obj, IDDUnitRelation** result) override;
    HRESULT ComputeVarAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDVariable** Obj,
                            IDDVariable** result) override;
    HRESULT ComputeWriteAsOneSpecifier(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                       IDDWriteAsOneRelation** Obj, IDDWriteAsOneRelation** result) override;
    // Method bodies also reach the body dispatcher for their abort methods, with InAbort True. A
    // matched name additionally needs a non-null InAbort. The dispatcher keeps no state between
    // calls, so nested runs do not disturb each other.
    HRESULT ExecuteMethodBody(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                              VARIANT_BOOL* InAbort) override;
    HRESULT ComputeMethodValidity(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDMethod** Obj,
                                  VARIANT_BOOL* result) override;
    HRESULT ComputeVarType(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDVariable** Obj,
                           IDDVariable** result) override;
    HRESULT ComputeVarValidity(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDVariable** Obj,
                               VARIANT_BOOL* result) override;
};

}  // namespace pelmora

/*
 * Implements the host-facing data model by forwarding to two kinds of helpers. The Init members
 * pass their arguments unchanged to the catalogue's registration functions, and each of those
 * functions chooses which reference lists it needs. The Compute members all go through computed,
 * which runs a dispatcher on the caller's Obj and returns what Obj then holds. Both validity
 * members report true without consulting the host. ComputeVarType reuses ComputeVarAttrs. Failures
 * thrown inside guarded come back to the host as an HRESULT rather than an exception.
 */
#include "frame/data_model.h"

#include "frame/catalogue.h"
#include "frame/dispatch.h"
#include "frame/host_calls.h"

namespace pelmora {

namespace {

// A Compute member: runs the dispatcher on the caller's own Obj, then hands
// back the object Obj holds as the result. On failure there is no result.
template <class Item, class Dispatch>
HRESULT computed(Item** Obj, Item** result, Dispatch dispatch) noexcept
{
    // result is checked first so it can be cleared before anything else runs; with a null result
    // the call stops at E_POINTER and neither Obj nor the dispatcher is touched.
    if (!result) return E_POINTER;
    *result = nullptr;
    // By this point *result is already null, so a caller that passes a null Obj sees both
    // E_POINTER and a null output.
    if (!Obj) return E_POINTER;
    // check turns a failing dispatcher HRESULT into a throw, and guarded returns it as the call's
    // status. *result is written only after dispatch succeeds, so on any failure it stays null, as
    // set above.
    return guarded([&] {
        check(dispatch());
        *result = ComPtr<Item>(*Obj).detach();
    });
}

// The description gives no validity condition: every item is valid.
HRESULT always_valid(VARIANT_BOOL* result) noexcept
{
    // A null out-pointer gives E_POINTER. Otherwise the answer is true whatever item is asked
    // about.
    if (!result) return E_POINTER;
    *result = VARIANT_TRUE;
    return S_OK;
}

}  // namespace

// result is cleared before the creation attempt, so if creating the collection fails the host gets
// a null pointer along with the failure status.
HRESULT DDDataModel::GetCompilerAttrs(INameKeyedCollection** result)
{
    if (!result) return E_POINTER;
    *result = nullptr;
    return guarded([&] { *result = create<INameKeyedCollection>(CLSID_NameKeyedCollection).detach(); });
}

// Every Init member takes both lists so all of them share one signature. Of the catalogue
// functions, only commands require CommandList and only relations require RelationList; the others
// ignore both. A null ComponentModel fails in each of them.
HRESULT DDDataModel::InitVariables(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                                   IDDReferenceList* RelationList)
{
    return GenInitVariables(ComponentModel, CommandList, RelationList);
}

HRESULT DDDataModel::InitCommands(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                                  IDDReferenceList* RelationList)
{
    return GenInitCommands(ComponentModel, CommandList, RelationList);
}

HRESULT DDDataModel::InitCollections(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                                     IDDReferenceList* RelationList)
{
    return GenInitCollections(ComponentModel, CommandList, RelationList);
}

HRESULT DDDataModel::InitMenus(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                               IDDReferenceList* RelationList)
{
    return GenInitMenus(ComponentModel, CommandList, RelationList);
}

HRESULT DDDataModel::InitEditDisplays(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                                      IDDReferenceList* RelationList)
{
    return GenInitEditDisplays(ComponentModel, CommandList, RelationList);
}

HRESULT DDDataModel::InitMethods(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                                 IDDReferenceList* RelationList)
{
    return GenInitMethods(ComponentModel, CommandList, RelationList);
}

HRESULT DDDataModel::InitRelations(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                                   IDDReferenceList* RelationList)
{
    return GenInitRelations(ComponentModel, CommandList, RelationList);
}

HRESULT DDDataModel::InitArrays(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                                IDDReferenceList* RelationList)
{
    return GenInitArrays(ComponentModel, CommandList, RelationList);
}

// Kernel, ComponentModel and Name go to the dispatcher untouched. Only result and Obj are checked
// here, so any check on the other arguments is left to the dispatcher.
HRESULT DDDataModel::ComputeArrayAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDArray** Obj,
                                       IDDArray** result)
{
    return computed(Obj, result, [&] { return GenComputeArrayAttrs(Kernel, ComponentModel, Name, Obj); });
}

HRESULT DDDataModel::ComputeCmdAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDCommand** Obj,
                                     IDDCommand** result)
{
    return computed(Obj, result, [&] { return GenComputeCmdAttrs(Kernel, ComponentModel, Name, Obj); });
}

HRESULT DDDataModel::ComputeCollectionAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                            IDDCollection** Obj, IDDCollection** result)
{
    return computed(Obj, result, [&] { return GenComputeCollectionAttrs(Kernel, ComponentModel, Name, Obj); });
}

HRESULT DDDataModel::ComputeEditDisplayAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                             IDDEditDisplay** Obj, IDDEditDisplay** result)
{
    return computed(Obj, result, [&] { return GenComputeEditDisplayAttrs(Kernel, ComponentModel, Name, Obj); });
}

HRESULT DDDataModel::ComputeMenuAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDMenu** Obj,
                                      IDDMenu** result)
{
    return computed(Obj, result, [&] { return GenComputeMenuAttrs(Kernel, ComponentModel, Name, Obj); });
}

HRESULT DDDataModel::ComputeMethodAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                        IDDMethod** Obj, IDDMethod** result)
{
    return computed(Obj, result, [&] { return GenComputeMethodAttrs(Kernel, ComponentModel, Name, Obj); });
}

HRESULT DDDataModel::ComputeRefreshSpecifier(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                             IDDRefreshRelation** Obj, IDDRefreshRelation** result)
{
    return computed(Obj, result, [&] { return GenComputeRefreshSpecifier(Kernel, ComponentModel, Name, Obj); });
}

HRESULT DDDataModel::ComputeUnitSpecifier(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                          IDDUnitRelation** Obj, IDDUnitRelation** result)
{
    return computed(Obj, result, [&] { return GenComputeUnitSpecifier(Kernel, ComponentModel, Name, Obj); });
}

HRESULT DDDataModel::ComputeVarAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                     IDDVariable** Obj, IDDVariable** result)
{
    return computed(Obj, result, [&] { return GenComputeVarAttrs(Kernel, ComponentModel, Name, Obj); });
}

HRESULT DDDataModel::ComputeWriteAsOneSpecifier(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                                IDDWriteAsOneRelation** Obj, IDDWriteAsOneRelation** result)
{
    return computed(Obj, result, [&] { return GenComputeWriteAsOneSpecifier(Kernel, ComponentModel, Name, Obj); });
}

// There is no out-parameter to clear here, so the dispatcher's status is simply passed back
// through check and guarded, and InAbort is handed on as given.
HRESULT DDDataModel::ExecuteMethodBody(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                                       VARIANT_BOOL* InAbort)
{
    return guarded([&] { check(GenExecuteMethodBody(Kernel, ComponentModel, Name, Obj, InAbort)); });
}

// The parameters are unnamed because none is read; only the out-pointer matters, and it is handled
// as in always_valid.
HRESULT DDDataModel::ComputeMethodValidity(IDDKernel*, IDDComponentModel*, BSTR*, IDDMethod**, VARIANT_BOOL* result)
{
    return always_valid(result);
}

// The host gets the whole variable, its type included.
HRESULT DDDataModel::ComputeVarType(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDVariable** Obj,
                                    IDDVariable** result)
{
    // Forwarding makes this member behave exactly like ComputeVarAttrs, including its null checks,
    // its dispatcher and its null result on failure.
    return ComputeVarAttrs(Kernel, ComponentModel, Name, Obj, result);
}

// As with method validity, every variable is reported valid and only a null result pointer can
// make this call fail.
HRESULT DDDataModel::ComputeVarValidity(IDDKernel*, IDDComponentModel*, BSTR*, IDDVariable**, VARIANT_BOOL* result)
{
    return always_valid(result);
}

}  // namespace pelmora

// The host's interfaces, as the component sees them: the two it implements
// (IKernelInformation, IDDDataModel) and the 45 whose members it calls, with
// the identifiers of the host classes it creates.
//
// Binding, kept the same everywhere:
//   property read        HRESULT get_X([index...,] T* result)
//   value write (let)    HRESULT put_X([index...,] T value)   or T* where passed by reference
//   object write (set)   HRESULT putref_X([index...,] IFoo* value) or IFoo** by reference
//   method               HRESULT X(arguments in order, by reference = pointer, [result last])
// Results the host gives only as a plain object are IDispatch*; the receiver
// asks them for the interface it needs. Enumerable lists (array elements,
// abort methods) answer IDispatch::Invoke(DISPID_NEWENUM, ...) with the
// platform's variant enumerator.
// Each interface declares exactly the members the component uses, in the
// host's order where that order is known.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "host/codes.h"
#include "platform/collection.h"
#include "platform/com.h"
#include "platform/picture.h"

// ---- type libraries ------------------------------------------------------
constexpr GUID LIBID_DDCHartComps = make_guid("5E86A626-92F9-11D4-80F3-00E0291221F9");
constexpr USHORT DDCHartComps_major_version = 0;
// Type library registry keys write the version in hexadecimal. Minor 22 is 0x16, which gives the
// key 0.16 while the constant stays decimal.
constexpr USHORT DDCHartComps_minor_version = 22;  // registry key "0.16"
constexpr GUID LIBID_DDCHartTypes = make_guid("016E9347-5C94-11D4-80BA-00E0291221F9");
constexpr USHORT DDCHartTypes_major_version = 0;
// Minor 19 is 0x13, so this library's key reads 0.13 by the same hexadecimal rule.
constexpr USHORT DDCHartTypes_minor_version = 19;  // registry key "0.13"
// The standard automation library, imported by the component's type library.
constexpr GUID LIBID_StdOle = make_guid("00020430-0000-0000-C000-000000000046");
// The standard automation library at version 2.0; its identifier and version are fixed by the
// platform, not by this component.
constexpr USHORT StdOle_major_version = 2;
constexpr USHORT StdOle_minor_version = 0;

// Forward declarations let the interfaces below name one another before their bodies appear. For
// example, IDDDataModel takes IDDKernel* and IDDVarType returns IDDArray ahead of their
// definitions.
struct IDDKernel;
struct IDDComponentModel;
struct IDDItems;
struct IDDMessageLog;
struct IDDItem;
struct IDDReference;
struct IDDReferenceList;
struct IDDVariable;
struct IDDClassFlags;
struct IDDVarType;
struct IDDEnumValue;
struct IDDBitEnumValue;
struct IDDStatusClass;
struct IDDOutputStatuses;
struct IDDOutputStatus;
struct IDDValues;
struct IDDCommand;
struct IDDTransactions;
struct IDDTransaction;
struct IDDDataItems;
struct IDDDataItem;
struct IDDResponseCodes;
struct IDDResponseCode;
struct IDDMenu;
struct IDDMenuItems;
struct IDDMenuItem;
struct IDDEditDisplay;
struct IDDEditDisplayItems;
struct IDDEditDisplayItem;
struct IDDArray;
struct IDDArrayElements;
struct IDDArrayElement;
struct IDDCollection;
struct IDDCollectionMembers;
struct IDDCollectionMember;
struct IDDUnitRelation;
struct IDDRefreshRelation;
struct IDDVariableList;
struct IDDWriteAsOneRelation;
struct IDDWriteAsOneMembers;
struct IDDWriteAsOneMember;
struct IDDMethod;
struct IDDMethodClassFlags;
struct IDDMethodContext;
struct IDDCharArray;

// ---- implemented by the component ----------------------------------------

struct IKernelInformation : IDispatch {
    // Each interface carries its identifier as a static constexpr iid, so code can name it by
    // type. IKernelInformation and IDDDataModel are absent from host_interfaces, which lists only
    // host interfaces whose members the component calls.
    static constexpr IID iid = make_guid("4D50156D-83C6-443F-9E64-EA9E2CF0CB36");
    // Pictures come back as the automation IPictureDisp from platform/picture.h. Strings come back
    // as BSTR out parameters, which by the automation convention the caller frees.
    virtual HRESULT get_ManufacturerIcon(IPictureDisp** result) = 0;
    virtual HRESULT get_ManufacturerName(BSTR* result) = 0;
    virtual HRESULT get_DeviceIcon(IPictureDisp** result) = 0;
    virtual HRESULT get_DeviceName(BSTR* result) = 0;
    virtual HRESULT get_DeviceDescription(BSTR* result) = 0;
    virtual HRESULT get_ExternalHelpFile(BSTR* result) = 0;
    // MenuId and Index are this property's index arguments, so each call reads one entry rather
    // than a whole list.
    virtual HRESULT get_StdMenuEntry(LONG MenuId, BSTR* result) = 0;
    virtual HRESULT get_ExtMenuEntry(LONG Index, BSTR* result) = 0;
    // A method, not a property, because it gives three outputs at once: the application id, the
    // name and the description for one extended entry.
    virtual HRESULT GetExtMenuDescription(LONG Index, LONG* ApplicationID, BSTR* Name, BSTR* Description) = 0;
    virtual HRESULT get_ServerPath(BSTR* result) = 0;
    virtual HRESULT get_ServerName(BSTR* result) = 0;
    // A property read whose own name is GetLocalVersion.
    virtual HRESULT GetLocalVersion(BSTR* result) = 0;

protected:
    // The destructor is protected and non-virtual, so no caller can delete through this pointer.
    // Objects go away through IUnknown::Release, the pattern every interface here repeats.
    ~IKernelInformation() = default;
};

// Init members: the lists an Init member does not use may be null.
// Compute members: Obj is the host's object of the item, filled in place and
// handed back as the result.
struct IDDDataModel : IDispatch {
    static constexpr IID iid = make_guid("A2BFC9E3-753C-4753-9783-141CAB744611");
    // Virtual members take vtable slots in declaration order. Inserting, removing or reordering a
    // member here shifts every later slot and breaks calls from a host built against the existing
    // order.
    virtual HRESULT GetCompilerAttrs(INameKeyedCollection** result) = 0;
    // All eight Init members take the same three arguments in the same order and differ only by
    // the category of item they set up.
    virtual HRESULT InitVariables(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                                  IDDReferenceList* RelationList) = 0;
    virtual HRESULT InitCommands(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                                 IDDReferenceList* RelationList) = 0;
    virtual HRESULT InitCollections(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                                    IDDReferenceList* RelationList) = 0;
    virtual HRESULT InitMenus(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                              IDDReferenceList* RelationList) = 0;
    virtual HRESULT InitEditDisplays(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                                     IDDReferenceList* RelationList) = 0;
    virtual HRESULT InitMethods(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                                IDDReferenceList* RelationList) = 0;
    virtual HRESULT InitRelations(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                                  IDDReferenceList* RelationList) = 0;
    virtual HRESULT InitArrays(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList,
                               IDDReferenceList* RelationList) = 0;
    // Compute members take Name by pointer, the binding's by-reference form. Obj points at the
    // host's object and result receives the object handed back, both typed as the item's own
    // interface.
    virtual HRESULT ComputeArrayAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDArray** Obj,
                                      IDDArray** result) = 0;
    virtual HRESULT ComputeCmdAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDCommand** Obj,
                                    IDDCommand** result) = 0;
    virtual HRESULT ComputeCollectionAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                           IDDCollection** Obj, IDDCollection** result) = 0;
    virtual HRESULT ComputeEditDisplayAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                            IDDEditDisplay** Obj, IDDEditDisplay** result) = 0;
    virtual HRESULT ComputeMenuAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDMenu** Obj,
                                     IDDMenu** result) = 0;
    virtual HRESULT ComputeMethodAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                       IDDMethod** Obj, IDDMethod** result) = 0;
    virtual HRESULT ComputeRefreshSpecifier(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                            IDDRefreshRelation** Obj, IDDRefreshRelation** result) = 0;
    virtual HRESULT ComputeUnitSpecifier(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                         IDDUnitRelation** Obj, IDDUnitRelation** result) = 0;
    virtual HRESULT ComputeVarAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDVariable** Obj,
                                    IDDVariable** result) = 0;
    virtual HRESULT ComputeWriteAsOneSpecifier(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                               IDDWriteAsOneRelation** Obj, IDDWriteAsOneRelation** result) = 0;
    // ExecuteMethodBody takes the generic IDDItem rather than IDDMethod. It returns no object,
    // only the HRESULT and the InAbort flag passed by pointer.
    virtual HRESULT ExecuteMethodBody(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                                      VARIANT_BOOL* InAbort) = 0;
    // Validity answers are VARIANT_BOOL, so true is VARIANT_TRUE (-1), not 1, and code testing the
    // result should compare against VARIANT_FALSE.
    virtual HRESULT ComputeMethodValidity(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                          IDDMethod** Obj, VARIANT_BOOL* result) = 0;
    // ComputeVarType has exactly the parameters of ComputeVarAttrs, so its result is the variable
    // itself, not an IDDVarType.
    virtual HRESULT ComputeVarType(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDVariable** Obj,
                                   IDDVariable** result) = 0;
    virtual HRESULT ComputeVarValidity(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                       IDDVariable** Obj, VARIANT_BOOL* result) = 0;

protected:
    ~IDDDataModel() = default;
};

// ---- kernel and component model (host-made) -------------------------------

struct IDDKernel : IDispatch {
    static constexpr IID iid = make_guid("81E3260C-81E3-42E8-BDDA-2DF28035E89A");
    // The item built before it is returned; null for an unknown name.
    virtual HRESULT ResolveVariable(IDDReference** Ref, IDispatch** result) = 0;  // used as IDDVariable
    // Like ResolveVariable, ResolveArray returns a plain IDispatch that the caller queries for
    // IDDArray. For a Tested head, lookup.h passes this resolved object straight to ArrayElement.
    virtual HRESULT ResolveArray(IDDReference** Ref, IDispatch** result) = 0;     // used as IDDArray
    virtual HRESULT ResolveMethod(IDDReference** Ref, IDispatch** result) = 0;    // result not used
    // Generic view (IDDItem) of the element's or member's item, or null.
    virtual HRESULT ArrayElement(IDispatch** Array, VARIANT* Index, IDispatch** result) = 0;
    // Both kernel steps take the container by IDispatch**, so the untyped view from IDDItem.Array
    // or IDDItem.Collection passes without a query. The index or member name travels as a VARIANT.
    virtual HRESULT CollectionMember(IDispatch** Collection, VARIANT* Member, IDispatch** result) = 0;

protected:
    ~IDDKernel() = default;
};

struct IDDComponentModel : IDispatch {
    static constexpr IID iid = make_guid("06F7F2DA-823A-488E-BEE9-1B0CEA3A8AB8");
    // The item table and the message log are both reached through this object. look_up writes its
    // single reference-error line for a path that does not resolve to the log.
    virtual HRESULT get_Items(IDDItems** result) = 0;
    virtual HRESULT get_MessageLog(IDDMessageLog** result) = 0;
    // The services of one run of a method body; used as IDDMethodContext.
    virtual HRESULT MethodContext(IDDItem** Obj, BSTR* Name, IDispatch** result) = 0;

protected:
    ~IDDComponentModel() = default;
};

// The item table.
struct IDDItems : IDispatch {
    static constexpr IID iid = make_guid("AB34147E-4AB9-4BAC-94B2-CA14E045AA6A");
    // Add takes the new item by pointer to pointer, the binding's by-reference object form, and
    // takes no position.
    virtual HRESULT Add(IDDItem** Item) = 0;
    // The registered item with the same name and kind, used as IDDItem; null when none.
    virtual HRESULT get_Item(IDDReference** Ref, IDispatch** result) = 0;

protected:
    ~IDDItems() = default;
};

struct IDDMessageLog : IDispatch {
    static constexpr IID iid = make_guid("305815AB-D4E1-48CB-9C91-A488CF9D8351");
    // The one member of the log. Each reference-error text built by reference_error, such as the
    // UNIV5 line at 668,132, arrives as a BSTR passed by pointer.
    virtual HRESULT AddMessage(BSTR* Text) = 0;

protected:
    ~IDDMessageLog() = default;
};

// The generic view of a registered item.
struct IDDItem : IDispatch {
    static constexpr IID iid = make_guid("C18E4D99-DC67-4A6D-95D3-93CC1E524FC0");
    // The item's own reference, the object look_up hands back as its result for the found item.
    virtual HRESULT get_Reference(IDDReference** result) = 0;
    // The four views come back untyped. The receiver asks each one for the interface named in its
    // trailing note, except where lookup.h passes the Array view on to ArrayElement untyped.
    virtual HRESULT get_Variable(IDispatch** result) = 0;    // IDDVariable
    virtual HRESULT get_Array(IDispatch** result) = 0;       // IDDArray
    virtual HRESULT get_Collection(IDispatch** result) = 0;  // IDDCollection
    virtual HRESULT get_Method(IDispatch** result) = 0;      // IDDMethod

protected:
    ~IDDItem() = default;
};

// ---- references ------------------------------------------------------------

struct IDDReference : IDispatch {
    static constexpr IID iid = make_guid("729158C8-9D51-4DB2-96AA-0E9801C2A6FB");
    // Define sets the name and kind together, both by pointer. Kind takes to_code of a DDItemKind,
    // such as 0 for Variable or 9 for Collection.
    virtual HRESULT Define(BSTR* Name, LONG* Kind) = 0;  // Kind: DDItemKind
    virtual HRESULT get_Name(BSTR* result) = 0;
    // The LONG from get_Kind is a DDItemKind code. Against edit_item_kinds, whose mask is bits 0
    // and 7 (129), a kind of 7 passes and a kind of 8 fails, since 129 shifted right by 8 leaves
    // 0.
    virtual HRESULT get_Kind(LONG* result) = 0;

protected:
    ~IDDReference() = default;
};

// Ordered lists: Before n > 0 inserts before the n-th entry (1-based), else
// After n > 0 after the n-th, else appends.
struct IDDReferenceList : IDispatch {
    static constexpr IID iid = make_guid("AD40BF40-83D5-4628-9DCA-40D6D81A7B55");
    // Worked cases of the position rule: Before 2 makes the new entry second; Before 0 with After
    // 1 also makes it second; both 0 appends it at the end.
    virtual HRESULT Add(IDDReference** Item, LONG* Before, LONG* After) = 0;

protected:
    ~IDDReferenceList() = default;
};

// ---- variables ---------------------------------------------------------------

struct IDDVariable : IDispatch {
    static constexpr IID iid = make_guid("53E47713-8A46-4618-8BA4-F6BF4F85791C");
    // Object sets on a variable take the object directly, unlike IDDUnitRelation::putref_Unit,
    // which takes the address of a pointer.
    virtual HRESULT putref_Reference(IDDReference* value) = 0;
    virtual HRESULT get_Item(IDDItem** result) = 0;
    virtual HRESULT put_Label(BSTR value) = 0;
    virtual HRESULT put_Help(BSTR value) = 0;
    virtual HRESULT get_Class(IDDClassFlags** result) = 0;
    // Index is a DDHandlingFlag code by pointer. To set read handling, pass a LONG holding
    // to_code(DDHandlingFlag::Read), which is 1, with VARIANT_TRUE.
    virtual HRESULT put_Handling(LONG* Index, VARIANT_BOOL value) = 0;  // Index: DDHandlingFlag
    // The VARIANT is filled by the host; by the automation convention the caller clears it with
    // VariantClear when done.
    virtual HRESULT get_Value(VARIANT* result) = 0;
    virtual HRESULT put_ConstantUnit(BSTR value) = 0;
    // The type is read back through get_Type and replaced whole through putref_Type; there is no
    // setter for single type fields on the variable.
    virtual HRESULT get_Type(IDDVarType** result) = 0;
    virtual HRESULT putref_Type(IDDVarType* value) = 0;
    // EditActions takes a whole IDDReferenceList, ordered by the Before/After rule of that list.
    virtual HRESULT putref_EditActions(IDDReferenceList* value) = 0;

protected:
    ~IDDVariable() = default;
};

// The 13 class flags of a variable.
struct IDDClassFlags : IDispatch {
    static constexpr IID iid = make_guid("5CC55F24-6F93-4BE8-A475-6DB710714EEA");
    // Index is a class-flag code from the variable recipe's ClassFlag, passed by pointer, and the
    // value is a VARIANT_BOOL.
    virtual HRESULT put_Flag(LONG* Index, VARIANT_BOOL value) = 0;

protected:
    ~IDDClassFlags() = default;
};

// Every write of a type goes by reference; the keys of the two enumeration
// stores go by value.
struct IDDVarType : IDispatch {
    static constexpr IID iid = make_guid("52EE7178-539C-46F1-8D2A-1877DBF7ECB1");
    // The code goes by pointer, for example a LONG holding 4 for Enumerated or 6 for Index.
    virtual HRESULT put_TypeCode(LONG* value) = 0;  // DDVarTypeCode
    virtual HRESULT put_Size(SHORT* value) = 0;
    virtual HRESULT put_ScalingFactor(VARIANT* value) = 0;
    virtual HRESULT put_DisplayFormat(BSTR* value) = 0;
    virtual HRESULT put_EditFormat(BSTR* value) = 0;
    virtual HRESULT put_MinMaxUpperBound(SHORT* value) = 0;
    virtual HRESULT put_MinValue(LONG* Index, VARIANT* value) = 0;
    virtual HRESULT put_MaxValue(LONG* Index, VARIANT* value) = 0;
    virtual HRESULT put_EnumUpperBound(LONG* value) = 0;
    virtual HRESULT putref_Enumeration(LONG Value, IDDEnumValue** value) = 0;
    // get_Enumeration reads back the entry stored under the same LONG key that putref_Enumeration
    // used.
    virtual HRESULT get_Enumeration(LONG Value, IDDEnumValue** result) = 0;
    virtual HRESULT put_BitEnumUpperBound(LONG* value) = 0;
    // Bit-enumeration entries are keyed by a LONG mask rather than by an enumeration value.
    virtual HRESULT putref_BitEnumeration(LONG Mask, IDDBitEnumValue** value) = 0;
    // Set with the array view IDDItem.Array gave; read back as IDDArray.
    virtual HRESULT putref_IndexedArray(IDispatch** value) = 0;
    virtual HRESULT get_IndexedArray(IDDArray** result) = 0;
    virtual HRESULT putref_IndexValues(IDDValues** value) = 0;
    virtual HRESULT get_IndexValues(IDDValues** result) = 0;

protected:
    ~IDDVarType() = default;
};

struct IDDEnumValue : IDispatch {
    static constexpr IID iid = make_guid("4866107D-0C09-4B67-99E1-A6855464A12D");
    // The value goes by value here, unlike the writes on IDDVarType, which all take a pointer.
    virtual HRESULT put_Value(LONG value) = 0;
    virtual HRESULT put_Description(BSTR value) = 0;
    virtual HRESULT get_Description(BSTR* result) = 0;
    virtual HRESULT put_Help(BSTR value) = 0;

protected:
    ~IDDEnumValue() = default;
};

struct IDDBitEnumValue : IDispatch {
    static constexpr IID iid = make_guid("109B4D45-C07A-419D-89F4-3415360DF3A0");
    virtual HRESULT put_Value(LONG value) = 0;  // the mask
    virtual HRESULT put_Description(BSTR value) = 0;
    virtual HRESULT put_Help(BSTR value) = 0;
    // Actions takes one reference, not a list.
    virtual HRESULT putref_Actions(IDDReference* value) = 0;
    // FunctionalClass reuses IDDClassFlags, the interface of a variable's class flags, while the
    // status class has its own flag interface.
    virtual HRESULT putref_FunctionalClass(IDDClassFlags* value) = 0;
    virtual HRESULT putref_StatusClass(IDDStatusClass* value) = 0;
    // Reading the status class back gives access to its flags and output statuses after it has
    // been attached.
    virtual HRESULT get_StatusClass(IDDStatusClass** result) = 0;

protected:
    ~IDDBitEnumValue() = default;
};

struct IDDStatusClass : IDispatch {
    static constexpr IID iid = make_guid("C9BB3A6D-F289-4720-ABB4-BB1D373F64BB");
    // The LONG index is a code from the variable recipe's StatusClassFlag, passed by pointer.
    virtual HRESULT put_Flag(LONG* Index, VARIANT_BOOL value) = 0;  // Index: status-class flag
    // OutputStatuses attaches a list whose entries are added with IDDOutputStatuses::Add.
    virtual HRESULT putref_OutputStatuses(IDDOutputStatuses* value) = 0;
    virtual HRESULT get_OutputStatuses(IDDOutputStatuses** result) = 0;

protected:
    ~IDDStatusClass() = default;
};

struct IDDOutputStatuses : IDispatch {
    static constexpr IID iid = make_guid("708DD2CC-B4DC-4355-89F8-AE6C4A2D5747");
    virtual HRESULT Add(IDDOutputStatus** Item) = 0;

protected:
    ~IDDOutputStatuses() = default;
};

struct IDDOutputStatus : IDispatch {
    static constexpr IID iid = make_guid("BC0C6444-84BF-4A1C-B8E8-DF35669CBB39");
    // Kind is an OutputKind code from the variable recipe, passed by value, while put_Flag takes
    // its index by pointer.
    virtual HRESULT put_Kind(LONG value) = 0;                       // output kind
    virtual HRESULT put_Flag(LONG* Index, VARIANT_BOOL value) = 0;  // Index: DDOutputFlag

protected:
    ~IDDOutputStatus() = default;
};

// The valid values of an index variable (element indices, VT_I2).
struct IDDValues : IDispatch {
    static constexpr IID iid = make_guid("720A70A7-6CA6-47CD-9A77-F1C738E68D5D");
    // Each index goes in as a VT_I2 VARIANT, the 16-bit width that a Lookup's at(...) constant
    // also uses, for example 1 for element 1.
    virtual HRESULT Add(VARIANT* Item) = 0;

protected:
    ~IDDValues() = default;
};

// ---- commands ----------------------------------------------------------------

struct IDDCommand : IDispatch {
    static constexpr IID iid = make_guid("29D1D983-F0C9-427E-9A68-DB10BEBA5591");
    // The command number, for example 1 for the command whose PV.DIGITAL_VALUE data item lookup.h
    // shows.
    virtual HRESULT put_Number(LONG value) = 0;
    // There is no putref_Transactions, so the host's transaction list is filled in place through
    // Add.
    virtual HRESULT get_Transactions(IDDTransactions** result) = 0;
    virtual HRESULT putref_ResponseCodes(IDDResponseCodes* value) = 0;
    virtual HRESULT get_ResponseCodes(IDDResponseCodes** result) = 0;
    virtual HRESULT putref_Reference(IDDReference* value) = 0;
    // A DDCommandOperation code by value: 0 READ, 1 WRITE, 2 COMMAND.
    virtual HRESULT put_Operation(LONG value) = 0;  // DDCommandOperation
    virtual HRESULT get_Item(IDDItem** result) = 0;

protected:
    ~IDDCommand() = default;
};

struct IDDTransactions : IDispatch {
    static constexpr IID iid = make_guid("5BD2588E-7C26-49BD-BD8D-362F0D2F6814");
    // Unlike the data-item and menu lists, this Add takes no Before or After.
    virtual HRESULT Add(IDDTransaction** Item) = 0;

protected:
    ~IDDTransactions() = default;
};

struct IDDTransaction : IDispatch {
    static constexpr IID iid = make_guid("E9F8FF91-7CD8-4C13-B3B3-45581D531B06");
    virtual HRESULT put_Number(LONG value) = 0;
    // A transaction holds separate request and reply data-item lists, each of which can be set
    // whole or read back.
    virtual HRESULT putref_Request(IDDDataItems* value) = 0;
    virtual HRESULT get_Request(IDDDataItems** result) = 0;
    virtual HRESULT putref_Reply(IDDDataItems* value) = 0;
    virtual HRESULT get_Reply(IDDDataItems** result) = 0;

protected:
    ~IDDTransaction() = default;
};

struct IDDDataItems : IDispatch {
    static constexpr IID iid = make_guid("1DC761BE-0F8F-4E9B-B382-BD04103EE901");
    // Data items follow the same Before/After rule as IDDReferenceList, so their order in a
    // request or reply follows where each is inserted.
    virtual HRESULT Add(IDDDataItem** Item, LONG* Before, LONG* After) = 0;

protected:
    ~IDDDataItems() = default;
};

struct IDDDataItem : IDispatch {
    static constexpr IID iid = make_guid("DD5CB9B1-A8DD-40AB-9B5A-13276AF39AD7");
    virtual HRESULT put_Mask(LONG value) = 0;
    virtual HRESULT put_IsIndex(VARIANT_BOOL value) = 0;
    virtual HRESULT put_IsInfo(VARIANT_BOOL value) = 0;
    // ItemType says which of Constant or Reference applies: 0 for Constant, 1 for Reference.
    virtual HRESULT put_ItemType(LONG value) = 0;     // DDDataItemType
    virtual HRESULT put_Constant(VARIANT value) = 0;  // VT_I2; the caller keeps ownership
    // For a Reference item the object set here can be null, since lookup.h shows standard-command
    // data items added with no object after a failed path.
    virtual HRESULT putref_Reference(IDDReference* value) = 0;

protected:
    ~IDDDataItem() = default;
};

struct IDDResponseCodes : IDispatch {
    static constexpr IID iid = make_guid("C8179C22-17C2-4D5A-B3C8-C898A6161BC5");
    virtual HRESULT Add(IDDResponseCode** Item) = 0;

protected:
    ~IDDResponseCodes() = default;
};

struct IDDResponseCode : IDispatch {
    static constexpr IID iid = make_guid("E668B141-0B03-4BD3-8CA9-F647384D557A");
    virtual HRESULT put_Value(LONG value) = 0;
    virtual HRESULT put_Description(BSTR value) = 0;
    virtual HRESULT put_Help(BSTR value) = 0;
    // A DDResponseCodeType code by value, for example 3 for DATA_ENTRY_ERROR or 0 for SUCCESS.
    virtual HRESULT put_Type(LONG value) = 0;  // DDResponseCodeType

protected:
    ~IDDResponseCode() = default;
};

// ---- menus and edit display --------------------------------------------------

struct IDDMenu : IDispatch {
    static constexpr IID iid = make_guid("71A9BCB3-6585-4712-9427-628AFB756EAE");
    virtual HRESULT putref_Reference(IDDReference* value) = 0;
    virtual HRESULT get_Item(IDDItem** result) = 0;
    virtual HRESULT put_Label(BSTR value) = 0;
    // The entry list can be set whole with putref_Items or read back with get_Items.
    virtual HRESULT putref_Items(IDDMenuItems* value) = 0;
    virtual HRESULT get_Items(IDDMenuItems** result) = 0;

protected:
    ~IDDMenu() = default;
};

struct IDDMenuItems : IDispatch {
    static constexpr IID iid = make_guid("39B1614C-C2A1-44C0-983D-AC80F35A439F");
    // Menu entries take the same Before/After rule as IDDReferenceList.
    virtual HRESULT Add(IDDMenuItem** Item, LONG* Before, LONG* After) = 0;

protected:
    ~IDDMenuItems() = default;
};

struct IDDMenuItem : IDispatch {
    static constexpr IID iid = make_guid("9DF5AE3C-B0EC-4F1A-B9C5-94840FADEF25");
    // The entry's reference can be null: lookup.h adds primary-variable entries even when their
    // path fails.
    virtual HRESULT putref_Reference(IDDReference* value) = 0;
    // Index is a DDMenuQualifier code by pointer; a LONG of 1 with VARIANT_TRUE sets ReadOnly.
    virtual HRESULT put_Qualifier(LONG* Index, VARIANT_BOOL value) = 0;  // Index: DDMenuQualifier

protected:
    ~IDDMenuItem() = default;
};

struct IDDEditDisplay : IDispatch {
    static constexpr IID iid = make_guid("21A67C18-87D8-4B3A-845B-C9CF43A9370C");
    virtual HRESULT putref_Reference(IDDReference* value) = 0;
    virtual HRESULT get_Item(IDDItem** result) = 0;
    virtual HRESULT put_Label(BSTR value) = 0;
    // Edit items and display items share one list type but are set and read through separate
    // properties.
    virtual HRESULT putref_EditItems(IDDEditDisplayItems* value) = 0;
    virtual HRESULT get_EditItems(IDDEditDisplayItems** result) = 0;
    virtual HRESULT putref_DisplayItems(IDDEditDisplayItems* value) = 0;
    virtual HRESULT get_DisplayItems(IDDEditDisplayItems** result) = 0;

protected:
    ~IDDEditDisplay() = default;
};

struct IDDEditDisplayItems : IDispatch {
    static constexpr IID iid = make_guid("389DFDD1-971C-4708-9957-C28968DB472B");
    virtual HRESULT Add(IDDEditDisplayItem** Item, LONG* Before, LONG* After) = 0;

protected:
    ~IDDEditDisplayItems() = default;
};

struct IDDEditDisplayItem : IDispatch {
    static constexpr IID iid = make_guid("1CFE675E-565D-450A-8AEE-B5634F99E0E1");
    // As with menu entries, the reference can be null after a failed rerange lookup, since the
    // entry is inserted either way.
    virtual HRESULT putref_Reference(IDDReference* value) = 0;

protected:
    ~IDDEditDisplayItem() = default;
};

// ---- grouping items ------------------------------------------------------------

struct IDDArray : IDispatch {
    static constexpr IID iid = make_guid("2ED13D44-6B37-4FF8-B343-691472BFBD79");
    virtual HRESULT putref_Reference(IDDReference* value) = 0;
    virtual HRESULT get_Item(IDDItem** result) = 0;
    virtual HRESULT put_Help(BSTR value) = 0;
    // The element list can be set whole or read back; it is the one enumerated through
    // DISPID_NEWENUM.
    virtual HRESULT putref_Elements(IDDArrayElements* value) = 0;
    virtual HRESULT get_Elements(IDDArrayElements** result) = 0;

protected:
    ~IDDArray() = default;
};

// Enumerable: Invoke(DISPID_NEWENUM) yields the elements in list order.
struct IDDArrayElements : IDispatch {
    static constexpr IID iid = make_guid("F78CECCD-B492-47D0-A3EE-B9B3A1C4CC6E");
    // Elements take the same Before/After rule as the other ordered lists.
    virtual HRESULT Add(IDDArrayElement** Item, LONG* Before, LONG* After) = 0;

protected:
    ~IDDArrayElements() = default;
};

struct IDDArrayElement : IDispatch {
    static constexpr IID iid = make_guid("A424A6FE-1A8A-4FC0-B4F7-CFFC5F806249");
    // The index is a SHORT, the same 16-bit width as a Lookup's at(...) constant.
    virtual HRESULT put_Index(SHORT value) = 0;
    virtual HRESULT get_Index(SHORT* result) = 0;
    // For dynamic_variables, lookup.h leaves this unset when the element's path fails, rather than
    // setting a null reference.
    virtual HRESULT putref_Reference(IDDReference* value) = 0;
    virtual HRESULT put_Description(BSTR value) = 0;
    virtual HRESULT put_Help(BSTR value) = 0;

protected:
    ~IDDArrayElement() = default;
};

struct IDDCollection : IDispatch {
    static constexpr IID iid = make_guid("E149AA3C-CAC2-41F6-9422-A95A28C23D57");
    virtual HRESULT putref_Reference(IDDReference* value) = 0;
    virtual HRESULT get_Item(IDDItem** result) = 0;
    virtual HRESULT put_Label(BSTR value) = 0;
    virtual HRESULT put_Help(BSTR value) = 0;
    virtual HRESULT putref_Members(IDDCollectionMembers* value) = 0;
    virtual HRESULT get_Members(IDDCollectionMembers** result) = 0;

protected:
    ~IDDCollection() = default;
};

struct IDDCollectionMembers : IDispatch {
    static constexpr IID iid = make_guid("BB9DCF7C-D9DF-4B9F-8461-AA679EB916C7");
    // Members take no Before or After, unlike array elements.
    virtual HRESULT Add(IDDCollectionMember** Item) = 0;

protected:
    ~IDDCollectionMembers() = default;
};

struct IDDCollectionMember : IDispatch {
    static constexpr IID iid = make_guid("DE9F05D9-A87F-47D9-A778-32140C990001");
    // The member's name, the kind of text a Lookup's member field holds, such as DIGITAL_VALUE.
    virtual HRESULT put_Name(BSTR value) = 0;
    virtual HRESULT putref_Reference(IDDReference* value) = 0;
    virtual HRESULT put_Description(BSTR value) = 0;
    virtual HRESULT put_Help(BSTR value) = 0;

protected:
    ~IDDCollectionMember() = default;
};

struct IDDUnitRelation : IDispatch {
    static constexpr IID iid = make_guid("31036A71-7A8C-4461-8781-5820FEE01AC9");
    virtual HRESULT putref_Reference(IDDReference* value) = 0;
    virtual HRESULT get_Item(IDDItem** result) = 0;
    // Because this set takes IDDReference**, the caller passes the address of its own pointer
    // rather than the pointer.
    virtual HRESULT putref_Unit(IDDReference** value) = 0;  // by reference, unlike the other sets
    // The governed variables go in as one IDDVariableList whose entries are added with
    // IDDVariableList::Add.
    virtual HRESULT putref_Variables(IDDVariableList* value) = 0;
    virtual HRESULT get_Variables(IDDVariableList** result) = 0;

protected:
    ~IDDUnitRelation() = default;
};

struct IDDRefreshRelation : IDispatch {
    static constexpr IID iid = make_guid("27B73E28-B221-481B-8D13-99DA6223CFC3");
    virtual HRESULT putref_Reference(IDDReference* value) = 0;
    virtual HRESULT get_Item(IDDItem** result) = 0;
    // Refreshed and trigger variables are two lists of the same IDDVariableList type, one per
    // role, each with its own setter and getter.
    virtual HRESULT putref_RefreshedVariables(IDDVariableList* value) = 0;
    virtual HRESULT get_RefreshedVariables(IDDVariableList** result) = 0;
    virtual HRESULT putref_TriggerVariables(IDDVariableList* value) = 0;
    virtual HRESULT get_TriggerVariables(IDDVariableList** result) = 0;

protected:
    ~IDDRefreshRelation() = default;
};

struct IDDVariableList : IDispatch {
    static constexpr IID iid = make_guid("B48AA6E3-EBF7-41C6-89B2-A438AA4A8948");
    // Add takes one reference by pointer to pointer and no position.
    virtual HRESULT Add(IDDReference** Item) = 0;

protected:
    ~IDDVariableList() = default;
};

struct IDDWriteAsOneRelation : IDispatch {
    static constexpr IID iid = make_guid("9C460D32-7875-4A39-8503-3463865B3090");
    virtual HRESULT putref_Reference(IDDReference* value) = 0;
    virtual HRESULT get_Item(IDDItem** result) = 0;
    virtual HRESULT putref_Members(IDDWriteAsOneMembers* value) = 0;
    virtual HRESULT get_Members(IDDWriteAsOneMembers** result) = 0;

protected:
    ~IDDWriteAsOneRelation() = default;
};

struct IDDWriteAsOneMembers : IDispatch {
    static constexpr IID iid = make_guid("81C1557A-516A-406A-8D07-4AAECC28717C");
    // Members take Before/After like the other ordered lists; lookup.h creates no member at all
    // for a range value whose path fails.
    virtual HRESULT Add(IDDWriteAsOneMember** Item, LONG* Before, LONG* After) = 0;

protected:
    ~IDDWriteAsOneMembers() = default;
};

struct IDDWriteAsOneMember : IDispatch {
    static constexpr IID iid = make_guid("82E8651C-C9CA-4978-BE3E-58F01A2621FD");
    // The reference set here is the found variable's own reference returned by look_up.
    virtual HRESULT putref_Reference(IDDReference* value) = 0;

protected:
    ~IDDWriteAsOneMember() = default;
};

// ---- methods -------------------------------------------------------------------

struct IDDMethod : IDispatch {
    static constexpr IID iid = make_guid("1298B72F-778F-4C42-A474-5E869F3D1ACD");
    virtual HRESULT putref_Reference(IDDReference* value) = 0;
    virtual HRESULT get_Item(IDDItem** result) = 0;
    virtual HRESULT put_Label(BSTR value) = 0;
    virtual HRESULT put_Help(BSTR value) = 0;
    // Class is only read; the flags are then set on the returned IDDMethodClassFlags, which takes
    // 11 indices.
    virtual HRESULT get_Class(IDDMethodClassFlags** result) = 0;

protected:
    ~IDDMethod() = default;
};

// The 11 class flags of a method.
struct IDDMethodClassFlags : IDispatch {
    static constexpr IID iid = make_guid("851B0CE9-6A03-4E94-AC6C-1C57F17407D1");
    virtual HRESULT put_Flag(LONG* Index, VARIANT_BOOL value) = 0;

protected:
    ~IDDMethodClassFlags() = default;
};

// The services of one run of a method body. VarIds holds either VT_I2 0 (no
// ids) or an array of 32-bit ids, possibly by reference.
struct IDDMethodContext : IDispatch {
    static constexpr IID iid = make_guid("5AFF905E-32F9-4CDA-B077-3DC1C6A0B9C7");
    // Reports through a VARIANT_BOOL, so an aborted run reads -1, not 1.
    virtual HRESULT get_Aborted(VARIANT_BOOL* result) = 0;
    // Enumerable list of IDDReference (kind Method), through Invoke(DISPID_NEWENUM).
    virtual HRESULT get_AbortMethods(IDispatch** result) = 0;
    // In these action setters the masks and the code are single bytes and the action is a LONG,
    // all passed by pointer.
    virtual HRESULT SetCommStatusAction(BYTE* Mask, LONG* Action) = 0;
    virtual HRESULT SetAllResponseCodesAction(LONG* Action) = 0;
    virtual HRESULT SetResponseCodeAction(BYTE* Code, LONG* Action) = 0;
    virtual HRESULT SetDeviceStatusAction(BYTE* Mask, LONG* Action) = 0;
    virtual HRESULT SetNoDeviceAction(LONG* Action) = 0;
    virtual HRESULT Abort(SHORT* value) = 0;
    virtual HRESULT Acknowledge(BSTR* Prompt, VARIANT* VarIds, LONG* result) = 0;
    virtual HRESULT AddAbortMethod(BSTR* MethodName, VARIANT_BOOL* result) = 0;
    // The variable is named by BSTR*, such as the name look_up_name gives, or !Nothing! when no
    // path reaches it. AssignFloat passes a float, AssignInteger a LONG.
    virtual HRESULT AssignFloat(BSTR* VarName, float* Value, VARIANT_BOOL* result) = 0;
    virtual HRESULT AssignInteger(BSTR* VarName, LONG* Value, VARIANT_BOOL* result) = 0;
    virtual HRESULT Delay(LONG* Seconds, BSTR* Prompt, VARIANT* VarIds) = 0;
    virtual HRESULT DisplayResponseStatus(LONG* Command, SHORT* ResponseCode) = 0;
    virtual HRESULT DisplayXmtrStatus(BSTR* VarName, LONG* Value) = 0;
    // Reads and writes differ in width: FloatValue answers a double against AssignFloat's float,
    // and IntegerValue answers a SHORT against AssignInteger's LONG.
    virtual HRESULT FloatValue(BSTR* VarName, double* result) = 0;
    virtual HRESULT GetDevVarValue(BSTR* Prompt, VARIANT* VarIds, BSTR* VarName, LONG* result) = 0;
    virtual HRESULT GetLocalVarValue(BSTR* Prompt, VARIANT* VarIds, float* Local, LONG* result) = 0;
    // GetMoreStatus, Send and SendCommand: `result` is 0 when the device answered, whatever its response code,
    // and non-zero when no answer came: Status and MoreStatus then hold no answer to this exchange.
    virtual HRESULT GetMoreStatus(IDDCharArray** Status, IDDCharArray** MoreStatus, LONG* result) = 0;
    virtual HRESULT IntegerValue(BSTR* VarName, SHORT* result) = 0;
    virtual HRESULT ProcessAbort() = 0;
    virtual HRESULT RemoveAbortMethod(BSTR* MethodName, VARIANT_BOOL* result) = 0;
    virtual HRESULT SelectFromList(BSTR* Prompt, VARIANT* VarIds, BSTR* Options, LONG* result) = 0;
    // Byte 0 of Status takes the response code when the device answers; `result` as for GetMoreStatus.
    virtual HRESULT Send(LONG* Command, IDDCharArray** Status, LONG* result) = 0;
    // Unlike Send, SendCommand gives back no Status array, so only whether an answer came is
    // reported.
    virtual HRESULT SendCommand(LONG* Command, LONG* result) = 0;  // `result` as for GetMoreStatus
    virtual HRESULT SetNumberOfRetries(LONG* Count) = 0;
    virtual HRESULT VarId(BSTR* VarName, SHORT* result) = 0;
    virtual HRESULT GetDictionaryString(BSTR* Text, BSTR* Result) = 0;
    // The locals arrive as a name-keyed collection, the same platform type that GetCompilerAttrs
    // returns.
    virtual HRESULT SetLocals(INameKeyedCollection** Locals) = 0;

protected:
    ~IDDMethodContext() = default;
};

// A method-local character array.
struct IDDCharArray : IDispatch {
    static constexpr IID iid = make_guid("E89BA353-53C6-4EFB-8F96-E8B5B987449C");
    // Length and index go by pointer. SetString and GetString move the whole content as one BSTR,
    // while GetByte reads a single byte, such as byte 0 after Send.
    virtual HRESULT SetSize(LONG* Length) = 0;
    virtual HRESULT GetByte(LONG* Index, BYTE* result) = 0;
    virtual HRESULT SetString(BSTR* Text) = 0;
    virtual HRESULT GetString(BSTR* result) = 0;

protected:
    ~IDDCharArray() = default;
};

// ---- host classes ------------------------------------------------------------

constexpr CLSID CLSID_DDReference = make_guid("65488EEC-01BE-11D5-8151-00E0291221F9");
// Nine host interfaces have no class here: the kernel, component model, item table, message log,
// generic item, both class-flag sets, the transaction list and the method context. The component
// does not create these.
constexpr CLSID CLSID_DDReferenceList = make_guid("EC22478D-7E13-42C3-88D6-1C2F7F7BD7D6");
constexpr CLSID CLSID_DDVariable = make_guid("9439C1CD-5332-4AA2-B705-0C7CE8D76C5C");
constexpr CLSID CLSID_DDVarType = make_guid("113218AE-E4F5-41FB-8F48-9D6186873ACA");
constexpr CLSID CLSID_DDEnumValue = make_guid("AD90D09D-C162-4D73-878E-5A69FAA9CC54");
constexpr CLSID CLSID_DDBitEnumValue = make_guid("62D8F59F-49B1-4BEE-A37D-77E7A4290722");
constexpr CLSID CLSID_DDStatusClass = make_guid("796D8C3C-ECE0-413E-9AD8-5500E9F6B970");
constexpr CLSID CLSID_DDOutputStatuses = make_guid("B2184AC2-6953-4F5C-8538-A2024689E659");
constexpr CLSID CLSID_DDOutputStatus = make_guid("356CDFC9-73C3-4006-B036-00CF8C332B00");
constexpr CLSID CLSID_DDValues = make_guid("9B497CAB-4981-43A0-BC81-AF4EB809BEAB");
constexpr CLSID CLSID_DDCommand = make_guid("7FE08CD9-8894-42E4-A37C-0BBC3F9039AC");
constexpr CLSID CLSID_DDTransaction = make_guid("00E086B6-4473-4BF2-8709-F2CDDFCBDDBA");
constexpr CLSID CLSID_DDDataItems = make_guid("E05427C9-9DB2-42D8-A784-1BE6D95F746F");
constexpr CLSID CLSID_DDDataItem = make_guid("1C8B6558-86FF-40F5-B6ED-249E01C8CC95");
constexpr CLSID CLSID_DDResponseCodes = make_guid("D8318A64-A02D-4328-9B32-BD0C4CD7FB81");
constexpr CLSID CLSID_DDResponseCode = make_guid("6F93FF7B-373A-4C35-B3FA-921B4192D48F");
constexpr CLSID CLSID_DDMenu = make_guid("895D9BBF-60CF-43B4-99AC-1D859886F197");
constexpr CLSID CLSID_DDMenuItems = make_guid("A9551AD8-4A7E-4A6A-B399-08494AA883EE");
constexpr CLSID CLSID_DDMenuItem = make_guid("23EB8919-16AC-49A2-AE17-820700CDBBAE");
constexpr CLSID CLSID_DDEditDisplay = make_guid("614696EB-A96F-4226-B02C-1A111ED03016");
constexpr CLSID CLSID_DDEditDisplayItems = make_guid("414C2D97-6E95-42D9-8F4F-84A1BBCEEEA9");
constexpr CLSID CLSID_DDEditDisplayItem = make_guid("F8BE6B19-773F-4658-ADAB-43E50A75FA43");
constexpr CLSID CLSID_DDArray = make_guid("BE1E614C-0FA8-4638-B34B-10CA56119801");
constexpr CLSID CLSID_DDArrayElements = make_guid("5C38D006-B8E9-47C6-92D7-6BD6A02ABB1B");
constexpr CLSID CLSID_DDArrayElement = make_guid("A735CAD4-A5E8-4EDA-BEC2-BF8784B4EF7C");
constexpr CLSID CLSID_DDCollection = make_guid("C39E2F1C-0733-40A0-BE6F-4AAFCD6ED4A4");
constexpr CLSID CLSID_DDCollectionMembers = make_guid("4469DF0B-86F4-46C4-9268-AA6B98007E1D");
constexpr CLSID CLSID_DDCollectionMember = make_guid("0D421E5D-A704-4336-A2A0-46954B691A64");
constexpr CLSID CLSID_DDUnitRelation = make_guid("774D5FC1-422A-4C3B-B535-29AEDE3560E5");
constexpr CLSID CLSID_DDRefreshRelation = make_guid("96B5A483-EC4D-49DD-930F-7C717C321345");
constexpr CLSID CLSID_DDVariableList = make_guid("783E1629-A8B3-47BD-8EB0-2741B691899A");
constexpr CLSID CLSID_DDWriteAsOneRelation = make_guid("F94B9BD0-C4AD-449A-8FBC-9328E5B32ACC");
constexpr CLSID CLSID_DDWriteAsOneMembers = make_guid("B62E6D4E-DDDC-4AD3-A174-8B26AFBE08A8");
constexpr CLSID CLSID_DDWriteAsOneMember = make_guid("D20A85C5-CEAE-4D79-A54E-7EF48DF7C732");
constexpr CLSID CLSID_DDMethod = make_guid("8FF1A18B-9D0C-4492-ABCD-C386B04BE0D0");
constexpr CLSID CLSID_DDCharArray = make_guid("C9D4A58F-145C-48BC-86C2-70F89035F427");

// ---- tables for hosts and traces ---------------------------------------------

struct HostInterfaceInfo {
    std::string_view name;  // without the leading I: "DDVariable"
    IID iid;
};

struct HostClassInfo {
    std::string_view name;  // "DDVariable"
    CLSID clsid;
    // In every row of host_classes, default_iid is the interface with the class's own name.
    IID default_iid;
};

// The 45 host interfaces whose members the component calls.
inline constexpr std::array<HostInterfaceInfo, 45> host_interfaces{{
    {"DDKernel", IDDKernel::iid},
    {"DDComponentModel", IDDComponentModel::iid},
    {"DDItems", IDDItems::iid},
    {"DDMessageLog", IDDMessageLog::iid},
    {"DDItem", IDDItem::iid},
    {"DDReference", IDDReference::iid},
    {"DDReferenceList", IDDReferenceList::iid},
    {"DDVariable", IDDVariable::iid},
    {"DDClassFlags", IDDClassFlags::iid},
    {"DDVarType", IDDVarType::iid},
    {"DDEnumValue", IDDEnumValue::iid},
    {"DDBitEnumValue", IDDBitEnumValue::iid},
    {"DDStatusClass", IDDStatusClass::iid},
    {"DDOutputStatuses", IDDOutputStatuses::iid},
    {"DDOutputStatus", IDDOutputStatus::iid},
    {"DDValues", IDDValues::iid},
    {"DDCommand", IDDCommand::iid},
    {"DDTransactions", IDDTransactions::iid},
    {"DDTransaction", IDDTransaction::iid},
    {"DDDataItems", IDDDataItems::iid},
    {"DDDataItem", IDDDataItem::iid},
    {"DDResponseCodes", IDDResponseCodes::iid},
    {"DDResponseCode", IDDResponseCode::iid},
    {"DDMenu", IDDMenu::iid},
    {"DDMenuItems", IDDMenuItems::iid},
    {"DDMenuItem", IDDMenuItem::iid},
    {"DDEditDisplay", IDDEditDisplay::iid},
    {"DDEditDisplayItems", IDDEditDisplayItems::iid},
    {"DDEditDisplayItem", IDDEditDisplayItem::iid},
    {"DDArray", IDDArray::iid},
    {"DDArrayElements", IDDArrayElements::iid},
    {"DDArrayElement", IDDArrayElement::iid},
    {"DDCollection", IDDCollection::iid},
    {"DDCollectionMembers", IDDCollectionMembers::iid},
    {"DDCollectionMember", IDDCollectionMember::iid},
    {"DDUnitRelation", IDDUnitRelation::iid},
    {"DDRefreshRelation", IDDRefreshRelation::iid},
    {"DDVariableList", IDDVariableList::iid},
    {"DDWriteAsOneRelation", IDDWriteAsOneRelation::iid},
    {"DDWriteAsOneMembers", IDDWriteAsOneMembers::iid},
    {"DDWriteAsOneMember", IDDWriteAsOneMember::iid},
    {"DDMethod", IDDMethod::iid},
    {"DDMethodClassFlags", IDDMethodClassFlags::iid},
    {"DDMethodContext", IDDMethodContext::iid},
    {"DDCharArray", IDDCharArray::iid},
}};

// The 36 host classes the component creates, each with its default interface.
inline constexpr std::array<HostClassInfo, 36> host_classes{{
    {"DDReference", CLSID_DDReference, IDDReference::iid},
    {"DDReferenceList", CLSID_DDReferenceList, IDDReferenceList::iid},
    {"DDVariable", CLSID_DDVariable, IDDVariable::iid},
    {"DDVarType", CLSID_DDVarType, IDDVarType::iid},
    {"DDEnumValue", CLSID_DDEnumValue, IDDEnumValue::iid},
    {"DDBitEnumValue", CLSID_DDBitEnumValue, IDDBitEnumValue::iid},
    {"DDStatusClass", CLSID_DDStatusClass, IDDStatusClass::iid},
    {"DDOutputStatuses", CLSID_DDOutputStatuses, IDDOutputStatuses::iid},
    {"DDOutputStatus", CLSID_DDOutputStatus, IDDOutputStatus::iid},
    {"DDValues", CLSID_DDValues, IDDValues::iid},
    {"DDCommand", CLSID_DDCommand, IDDCommand::iid},
    {"DDTransaction", CLSID_DDTransaction, IDDTransaction::iid},
    {"DDDataItems", CLSID_DDDataItems, IDDDataItems::iid},
    {"DDDataItem", CLSID_DDDataItem, IDDDataItem::iid},
    {"DDResponseCodes", CLSID_DDResponseCodes, IDDResponseCodes::iid},
    {"DDResponseCode", CLSID_DDResponseCode, IDDResponseCode::iid},
    {"DDMenu", CLSID_DDMenu, IDDMenu::iid},
    {"DDMenuItems", CLSID_DDMenuItems, IDDMenuItems::iid},
    {"DDMenuItem", CLSID_DDMenuItem, IDDMenuItem::iid},
    {"DDEditDisplay", CLSID_DDEditDisplay, IDDEditDisplay::iid},
    {"DDEditDisplayItems", CLSID_DDEditDisplayItems, IDDEditDisplayItems::iid},
    {"DDEditDisplayItem", CLSID_DDEditDisplayItem, IDDEditDisplayItem::iid},
    {"DDArray", CLSID_DDArray, IDDArray::iid},
    {"DDArrayElements", CLSID_DDArrayElements, IDDArrayElements::iid},
    {"DDArrayElement", CLSID_DDArrayElement, IDDArrayElement::iid},
    {"DDCollection", CLSID_DDCollection, IDDCollection::iid},
    {"DDCollectionMembers", CLSID_DDCollectionMembers, IDDCollectionMembers::iid},
    {"DDCollectionMember", CLSID_DDCollectionMember, IDDCollectionMember::iid},
    {"DDUnitRelation", CLSID_DDUnitRelation, IDDUnitRelation::iid},
    {"DDRefreshRelation", CLSID_DDRefreshRelation, IDDRefreshRelation::iid},
    {"DDVariableList", CLSID_DDVariableList, IDDVariableList::iid},
    {"DDWriteAsOneRelation", CLSID_DDWriteAsOneRelation, IDDWriteAsOneRelation::iid},
    {"DDWriteAsOneMembers", CLSID_DDWriteAsOneMembers, IDDWriteAsOneMembers::iid},
    {"DDWriteAsOneMember", CLSID_DDWriteAsOneMember, IDDWriteAsOneMember::iid},
    {"DDMethod", CLSID_DDMethod, IDDMethod::iid},
    {"DDCharArray", CLSID_DDCharArray, IDDCharArray::iid},
}};

// Lookups for traces and the stand-in host; null when the identifier is not the host's.
constexpr const HostInterfaceInfo* find_host_interface(REFIID iid)
{
    // A linear scan over the 45 rows, usable at compile time because it is constexpr. The pointer
    // returned points into the static table and stays valid for the program's life.
    for (const HostInterfaceInfo& row : host_interfaces)
        if (row.iid == iid) return &row;
    // Null also covers IKernelInformation and IDDDataModel, which are not in the table.
    return nullptr;
}

constexpr const HostClassInfo* find_host_class(REFCLSID clsid)
{
    // Matches on the class identifier only; default_iid is not compared.
    for (const HostClassInfo& row : host_classes)
        if (row.clsid == clsid) return &row;
    // Null for any class identifier outside the 36 rows.
    return nullptr;
}

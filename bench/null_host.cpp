/*
 * Stands in for the host of a data-model component with objects that keep nothing. Host owns one
 * State whose Shared record points at one stub of each kind, beside an item table, two reference
 * lists, a component model and a kernel. The constructor fills every Shared slot through hand_out,
 * then registers a Factory per host class, so that CoCreateInstance of those class IDs yields a
 * new stub bound to the same Shared. Getters hand out a new reference to the shared object of
 * their kind; setters and list Adds return S_OK and drop their input, and only ItemTable and
 * ReferenceList count their Adds.
 */
#include "bench/null_host.h"

#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/object.h"

// Members that take what they are given and drop it.
#define NULL_HOST_ACCEPTS(member, ...)   \
    HRESULT member(__VA_ARGS__) override \
    {                                    \
        return S_OK;                     \
    }
// Getters with nothing to give.
#define NULL_HOST_GIVES_NOTHING(member, ...) \
    HRESULT member(__VA_ARGS__) override     \
    {                                        \
        return E_NOTIMPL;                    \
    }

namespace nullhost {

namespace {

// Hands out one more reference to a shared object.
template <class I>
HRESULT give(I* shared, I** result)
{
    // A null out-pointer is refused before anything is counted, so no reference leaks. Otherwise
    // the caller gets its own reference to release, while the host keeps its own in
    // State::handed_out. The shared slot must already be filled, which the Host constructor does
    // before it registers any class.
    if (!result) return E_POINTER;
    *result = shared;
    shared->AddRef();
    return S_OK;
}

// Hands out a shared object through a plain object pointer.
template <class I>
HRESULT give_dispatch(I* shared, IDispatch** result)
{
    if (!result) return E_POINTER;
    *result = shared;
    shared->AddRef();
    return S_OK;
}

// Declared ahead so that Stub can hold a reference to it before its slots are listed.
struct Shared;

// Every stub can reach the objects the host hands out.
template <class I>
class Stub : public platform::Object<I> {
public:
    // Holds a reference to the host's Shared, not a copy, and reads its slots only when a member
    // is called. A stub made before a slot is filled, such as ItemView, which is made first, still
    // sees the later value.
    explicit Stub(const Shared& shared) : shared_(shared) {}

protected:
    // Refers into Host::State, so it stays valid only while that State lives.
    const Shared& shared_;
};

// Lists that a component may walk: they are always empty.
template <class I>
class ListStub : public Stub<I> {
public:
    using Stub<I>::Stub;
    // Only the enumeration request is answered, with an enumerator over zero VARIANTs, so any walk
    // of the list ends at once. Every other member ID gets DISP_E_MEMBERNOTFOUND. The result is
    // written only after the enumerator exists, so a failure leaves it untouched; on success the
    // caller owns the enumerator through punkVal.
    HRESULT Invoke(DISPID member, WORD, VARIANT*, UINT, VARIANT* result) override
    {
        if (member != DISPID_NEWENUM) return DISP_E_MEMBERNOTFOUND;
        if (!result) return E_POINTER;
        IEnumVARIANT* enumerator = nullptr;
        if (const HRESULT hr = CreateVariantEnumerator(nullptr, 0, &enumerator); FAILED(hr)) return hr;
        result->vt = VT_UNKNOWN;
        result->punkVal = enumerator;
        return S_OK;
    }
};

// The one object of each kind that getters and resolutions hand out.
struct Shared {
    // Each slot is null until the Host constructor's hand_out fills it, and each is filled exactly
    // once there. The pointers only borrow: the reference that keeps each object alive sits in
    // State::handed_out.
    IDDItem* view = nullptr;
    IDDReference* reference = nullptr;
    IDDVariable* variable = nullptr;
    IDDClassFlags* class_flags = nullptr;
    IDDVarType* type = nullptr;
    IDDEnumValue* enum_value = nullptr;
    IDDStatusClass* status_class = nullptr;
    IDDOutputStatuses* output_statuses = nullptr;
    IDDValues* values = nullptr;
    IDDTransactions* transactions = nullptr;
    IDDDataItems* data_items = nullptr;
    IDDResponseCodes* response_codes = nullptr;
    IDDMenuItems* menu_items = nullptr;
    IDDEditDisplayItems* edit_display_items = nullptr;
    IDDArray* array = nullptr;
    IDDArrayElements* array_elements = nullptr;
    IDDCollection* collection = nullptr;
    IDDCollectionMembers* collection_members = nullptr;
    IDDVariableList* variable_list = nullptr;
    IDDWriteAsOneMembers* write_as_one_members = nullptr;
    IDDMethod* method = nullptr;
    IDDMethodClassFlags* method_class_flags = nullptr;
    IDDMessageLog* message_log = nullptr;
};

// ---- item table, lists, component model, kernel --------------------------------

class ItemView final : public Stub<IDDItem> {
public:
    using Stub::Stub;
    // Whichever item the view stands for, each getter leads to the one shared object of that kind.
    // A component that follows an item to its variable therefore always lands on the same
    // VariableStub.
    HRESULT get_Reference(IDDReference** result) override { return give(shared_.reference, result); }
    HRESULT get_Variable(IDispatch** result) override { return give_dispatch(shared_.variable, result); }
    HRESULT get_Array(IDispatch** result) override { return give_dispatch(shared_.array, result); }
    HRESULT get_Collection(IDispatch** result) override { return give_dispatch(shared_.collection, result); }
    HRESULT get_Method(IDispatch** result) override { return give_dispatch(shared_.method, result); }
};

// The item table the component model hands out. Registration reaches it through get_Items.
class ItemTable final : public Stub<IDDItems> {
public:
    using Stub::Stub;
    // The new item is neither read nor kept; only the call is counted.
    HRESULT Add(IDDItem**) override
    {
        // Grows with every Add for the life of the host and is never reset, so it totals all
        // rounds of a benchmark.
        ++added;
        return S_OK;
    }
    // Ignores the reference asked for and always answers with the shared item view.
    HRESULT get_Item(IDDReference**, IDispatch** result) override { return give_dispatch(shared_.view, result); }

    // Read through Host::items_added.
    std::uint64_t added = 0;
};

// Used twice in State, once for commands and once for relations; Host::references_listed adds the
// two counts.
class ReferenceList final : public ListStub<IDDReferenceList> {
public:
    using ListStub::ListStub;
    // The reference and both LONG arguments are neither read nor written; the only effect is the
    // count.
    HRESULT Add(IDDReference**, LONG*, LONG*) override
    {
        ++listed;
        return S_OK;
    }

    std::uint64_t listed = 0;
};

class MessageLog final : public Stub<IDDMessageLog> {
public:
    using Stub::Stub;
    // Messages from the component are accepted and dropped.
    NULL_HOST_ACCEPTS(AddMessage, BSTR*)
};

class ComponentModel final : public Stub<IDDComponentModel> {
public:
    // items_ is the State's ItemTable; get_Items gives out that same table on every call.
    ComponentModel(const Shared& shared, IDDItems* items) : Stub(shared), items_(items) {}
    HRESULT get_Items(IDDItems** result) override { return give(items_.get(), result); }
    HRESULT get_MessageLog(IDDMessageLog** result) override { return give(shared_.message_log, result); }
    // Returns E_NOTIMPL without touching its out-arguments.
    NULL_HOST_GIVES_NOTHING(MethodContext, IDDItem**, BSTR*, IDispatch**)

private:
    ComPtr<IDDItems> items_;
};

// Resolutions ignore the reference they are given and answer with the shared object of the
// requested kind. Array elements and collection members both resolve to the shared item view.
class Kernel final : public Stub<IDDKernel> {
public:
    using Stub::Stub;
    HRESULT ResolveVariable(IDDReference**, IDispatch** result) override
    {
        return give_dispatch(shared_.variable, result);
    }
    HRESULT ResolveArray(IDDReference**, IDispatch** result) override { return give_dispatch(shared_.array, result); }
    HRESULT ResolveMethod(IDDReference**, IDispatch** result) override { return give_dispatch(shared_.method, result); }
    HRESULT ArrayElement(IDispatch**, VARIANT*, IDispatch** result) override
    {
        return give_dispatch(shared_.view, result);
    }
    HRESULT CollectionMember(IDispatch**, VARIANT*, IDispatch** result) override
    {
        return give_dispatch(shared_.view, result);
    }
};

// ---- the host's classes -------------------------------------------------------------

class ReferenceStub final : public Stub<IDDReference> {
public:
    using Stub::Stub;
    // Definitions are dropped, so the name reads back as a null BSTR and the kind as 0.
    NULL_HOST_ACCEPTS(Define, BSTR*, LONG*)
    HRESULT get_Name(BSTR* result) override
    {
        if (!result) return E_POINTER;
        *result = nullptr;
        return S_OK;
    }
    HRESULT get_Kind(LONG* result) override
    {
        if (!result) return E_POINTER;
        *result = 0;
        return S_OK;
    }
};

// What every item class has: its reference is dropped, its view is the shared one.
template <class Item>
class ItemStub : public Stub<Item> {
public:
    using Stub<Item>::Stub;
    // Every item class accepts and drops its reference, and reports the shared view as its item.
    // this-> is needed because shared_ sits in a dependent base.
    NULL_HOST_ACCEPTS(putref_Reference, IDDReference*)
    HRESULT get_Item(IDDItem** result) override { return give(this->shared_.view, result); }
};

// Created both as the shared variable and through CLSID_DDVariable. Its setters keep nothing.
class VariableStub final : public ItemStub<IDDVariable> {
public:
    using ItemStub::ItemStub;
    NULL_HOST_ACCEPTS(put_Label, BSTR)
    NULL_HOST_ACCEPTS(put_Help, BSTR)
    HRESULT get_Class(IDDClassFlags** result) override { return give(shared_.class_flags, result); }
    NULL_HOST_ACCEPTS(put_Handling, LONG*, VARIANT_BOOL)
    HRESULT get_Value(VARIANT* result) override
    {
        if (!result) return E_POINTER;
        // VariantInit leaves the result empty (VT_EMPTY), so a caller reading the value sees no
        // data rather than garbage.
        VariantInit(result);
        return S_OK;
    }
    NULL_HOST_ACCEPTS(put_ConstantUnit, BSTR)
    HRESULT get_Type(IDDVarType** result) override { return give(shared_.type, result); }
    NULL_HOST_ACCEPTS(putref_Type, IDDVarType*)
    NULL_HOST_ACCEPTS(putref_EditActions, IDDReferenceList*)
};

// The flag sets of variables, status classes, output statuses and methods.
template <class Flags>
class FlagsStub final : public Stub<Flags> {
public:
    using Stub<Flags>::Stub;
    // Shared by class flags and method class flags, which are only handed out and never registered
    // as classes.
    NULL_HOST_ACCEPTS(put_Flag, LONG*, VARIANT_BOOL)
};

// Every setter is dropped. The enumeration getter answers with the shared enum value for any
// index, and the indexed-array and index-values getters answer with the shared array and values.
class VarTypeStub final : public Stub<IDDVarType> {
public:
    using Stub::Stub;
    NULL_HOST_ACCEPTS(put_TypeCode, LONG*)
    NULL_HOST_ACCEPTS(put_Size, SHORT*)
    NULL_HOST_ACCEPTS(put_ScalingFactor, VARIANT*)
    NULL_HOST_ACCEPTS(put_DisplayFormat, BSTR*)
    NULL_HOST_ACCEPTS(put_EditFormat, BSTR*)
    NULL_HOST_ACCEPTS(put_MinMaxUpperBound, SHORT*)
    NULL_HOST_ACCEPTS(put_MinValue, LONG*, VARIANT*)
    NULL_HOST_ACCEPTS(put_MaxValue, LONG*, VARIANT*)
    NULL_HOST_ACCEPTS(put_EnumUpperBound, LONG*)
    NULL_HOST_ACCEPTS(putref_Enumeration, LONG, IDDEnumValue**)
    HRESULT get_Enumeration(LONG, IDDEnumValue** result) override { return give(shared_.enum_value, result); }
    NULL_HOST_ACCEPTS(put_BitEnumUpperBound, LONG*)
    NULL_HOST_ACCEPTS(putref_BitEnumeration, LONG, IDDBitEnumValue**)
    NULL_HOST_ACCEPTS(putref_IndexedArray, IDispatch**)
    HRESULT get_IndexedArray(IDDArray** result) override { return give(shared_.array, result); }
    NULL_HOST_ACCEPTS(putref_IndexValues, IDDValues**)
    HRESULT get_IndexValues(IDDValues** result) override { return give(shared_.values, result); }
};

// A description that is set reads back as a null BSTR.
class EnumValueStub final : public Stub<IDDEnumValue> {
public:
    using Stub::Stub;
    NULL_HOST_ACCEPTS(put_Value, LONG)
    NULL_HOST_ACCEPTS(put_Description, BSTR)
    HRESULT get_Description(BSTR* result) override
    {
        if (!result) return E_POINTER;
        *result = nullptr;
        return S_OK;
    }
    NULL_HOST_ACCEPTS(put_Help, BSTR)
};

// Registered as a class but never handed out, so it is made only through its factory. Its status
// class comes from the shared slot.
class BitEnumValueStub final : public Stub<IDDBitEnumValue> {
public:
    using Stub::Stub;
    NULL_HOST_ACCEPTS(put_Value, LONG)
    NULL_HOST_ACCEPTS(put_Description, BSTR)
    NULL_HOST_ACCEPTS(put_Help, BSTR)
    NULL_HOST_ACCEPTS(putref_Actions, IDDReference*)
    NULL_HOST_ACCEPTS(putref_FunctionalClass, IDDClassFlags*)
    NULL_HOST_ACCEPTS(putref_StatusClass, IDDStatusClass*)
    HRESULT get_StatusClass(IDDStatusClass** result) override { return give(shared_.status_class, result); }
};

// Its output statuses come from the shared list, which is always empty when walked.
class StatusClassStub final : public Stub<IDDStatusClass> {
public:
    using Stub::Stub;
    NULL_HOST_ACCEPTS(put_Flag, LONG*, VARIANT_BOOL)
    NULL_HOST_ACCEPTS(putref_OutputStatuses, IDDOutputStatuses*)
    HRESULT get_OutputStatuses(IDDOutputStatuses** result) override { return give(shared_.output_statuses, result); }
};

class OutputStatusStub final : public Stub<IDDOutputStatus> {
public:
    using Stub::Stub;
    NULL_HOST_ACCEPTS(put_Kind, LONG)
    NULL_HOST_ACCEPTS(put_Flag, LONG*, VARIANT_BOOL)
};

// Command parts are dropped. The transactions and response codes read back as the shared lists,
// whatever was set.
class CommandStub final : public ItemStub<IDDCommand> {
public:
    using ItemStub::ItemStub;
    NULL_HOST_ACCEPTS(put_Number, LONG)
    HRESULT get_Transactions(IDDTransactions** result) override { return give(shared_.transactions, result); }
    NULL_HOST_ACCEPTS(putref_ResponseCodes, IDDResponseCodes*)
    HRESULT get_ResponseCodes(IDDResponseCodes** result) override { return give(shared_.response_codes, result); }
    NULL_HOST_ACCEPTS(put_Operation, LONG)
};

// Request and reply both read back as the same shared data-item list.
class TransactionStub final : public Stub<IDDTransaction> {
public:
    using Stub::Stub;
    NULL_HOST_ACCEPTS(put_Number, LONG)
    NULL_HOST_ACCEPTS(putref_Request, IDDDataItems*)
    HRESULT get_Request(IDDDataItems** result) override { return give(shared_.data_items, result); }
    NULL_HOST_ACCEPTS(putref_Reply, IDDDataItems*)
    HRESULT get_Reply(IDDDataItems** result) override { return give(shared_.data_items, result); }
};

class DataItemStub final : public Stub<IDDDataItem> {
public:
    using Stub::Stub;
    NULL_HOST_ACCEPTS(put_Mask, LONG)
    NULL_HOST_ACCEPTS(put_IsIndex, VARIANT_BOOL)
    NULL_HOST_ACCEPTS(put_IsInfo, VARIANT_BOOL)
    NULL_HOST_ACCEPTS(put_ItemType, LONG)
    NULL_HOST_ACCEPTS(put_Constant, VARIANT)
    NULL_HOST_ACCEPTS(putref_Reference, IDDReference*)
};

class ResponseCodeStub final : public Stub<IDDResponseCode> {
public:
    using Stub::Stub;
    NULL_HOST_ACCEPTS(put_Value, LONG)
    NULL_HOST_ACCEPTS(put_Description, BSTR)
    NULL_HOST_ACCEPTS(put_Help, BSTR)
    NULL_HOST_ACCEPTS(put_Type, LONG)
};

// Menus keep no items; get_Items always gives the shared, empty menu-item list.
class MenuStub final : public ItemStub<IDDMenu> {
public:
    using ItemStub::ItemStub;
    NULL_HOST_ACCEPTS(put_Label, BSTR)
    NULL_HOST_ACCEPTS(putref_Items, IDDMenuItems*)
    HRESULT get_Items(IDDMenuItems** result) override { return give(shared_.menu_items, result); }
};

class MenuItemStub final : public Stub<IDDMenuItem> {
public:
    using Stub::Stub;
    NULL_HOST_ACCEPTS(putref_Reference, IDDReference*)
    NULL_HOST_ACCEPTS(put_Qualifier, LONG*, VARIANT_BOOL)
};

// Edit items and display items read back as the same shared list.
class EditDisplayStub final : public ItemStub<IDDEditDisplay> {
public:
    using ItemStub::ItemStub;
    NULL_HOST_ACCEPTS(put_Label, BSTR)
    NULL_HOST_ACCEPTS(putref_EditItems, IDDEditDisplayItems*)
    HRESULT get_EditItems(IDDEditDisplayItems** result) override { return give(shared_.edit_display_items, result); }
    NULL_HOST_ACCEPTS(putref_DisplayItems, IDDEditDisplayItems*)
    HRESULT get_DisplayItems(IDDEditDisplayItems** result) override { return give(shared_.edit_display_items, result); }
};

// Items of a list that only carry a reference.
template <class Entry>
class ReferenceEntryStub final : public Stub<Entry> {
public:
    using Stub<Entry>::Stub;
    // Used for edit-display items and write-as-one members, whose only content is a reference.
    NULL_HOST_ACCEPTS(putref_Reference, IDDReference*)
};

class ArrayStub final : public ItemStub<IDDArray> {
public:
    using ItemStub::ItemStub;
    NULL_HOST_ACCEPTS(put_Help, BSTR)
    NULL_HOST_ACCEPTS(putref_Elements, IDDArrayElements*)
    HRESULT get_Elements(IDDArrayElements** result) override { return give(shared_.array_elements, result); }
};

// Its index reads back as 0, whatever was set.
class ArrayElementStub final : public Stub<IDDArrayElement> {
public:
    using Stub::Stub;
    NULL_HOST_ACCEPTS(put_Index, SHORT)
    HRESULT get_Index(SHORT* result) override
    {
        if (!result) return E_POINTER;
        *result = 0;
        return S_OK;
    }
    NULL_HOST_ACCEPTS(putref_Reference, IDDReference*)
    NULL_HOST_ACCEPTS(put_Description, BSTR)
    NULL_HOST_ACCEPTS(put_Help, BSTR)
};

// Members set on a collection are dropped, and get_Members always answers with the shared, empty
// member list.
class CollectionStub final : public ItemStub<IDDCollection> {
public:
    using ItemStub::ItemStub;
    NULL_HOST_ACCEPTS(put_Label, BSTR)
    NULL_HOST_ACCEPTS(put_Help, BSTR)
    NULL_HOST_ACCEPTS(putref_Members, IDDCollectionMembers*)
    HRESULT get_Members(IDDCollectionMembers** result) override { return give(shared_.collection_members, result); }
};

class CollectionMemberStub final : public Stub<IDDCollectionMember> {
public:
    using Stub::Stub;
    NULL_HOST_ACCEPTS(put_Name, BSTR)
    NULL_HOST_ACCEPTS(putref_Reference, IDDReference*)
    NULL_HOST_ACCEPTS(put_Description, BSTR)
    NULL_HOST_ACCEPTS(put_Help, BSTR)
};

// Unit, refresh and write-as-one relations keep none of their parts. Each list getter answers with
// a shared list; refresh relations give the same variable list for both the refreshed and the
// trigger variables.
class UnitRelationStub final : public ItemStub<IDDUnitRelation> {
public:
    using ItemStub::ItemStub;
    NULL_HOST_ACCEPTS(putref_Unit, IDDReference**)
    NULL_HOST_ACCEPTS(putref_Variables, IDDVariableList*)
    HRESULT get_Variables(IDDVariableList** result) override { return give(shared_.variable_list, result); }
};

class RefreshRelationStub final : public ItemStub<IDDRefreshRelation> {
public:
    using ItemStub::ItemStub;
    NULL_HOST_ACCEPTS(putref_RefreshedVariables, IDDVariableList*)
    HRESULT get_RefreshedVariables(IDDVariableList** result) override { return give(shared_.variable_list, result); }
    NULL_HOST_ACCEPTS(putref_TriggerVariables, IDDVariableList*)
    HRESULT get_TriggerVariables(IDDVariableList** result) override { return give(shared_.variable_list, result); }
};

class WriteAsOneRelationStub final : public ItemStub<IDDWriteAsOneRelation> {
public:
    using ItemStub::ItemStub;
    NULL_HOST_ACCEPTS(putref_Members, IDDWriteAsOneMembers*)
    HRESULT get_Members(IDDWriteAsOneMembers** result) override { return give(shared_.write_as_one_members, result); }
};

class MethodStub final : public ItemStub<IDDMethod> {
public:
    using ItemStub::ItemStub;
    NULL_HOST_ACCEPTS(put_Label, BSTR)
    NULL_HOST_ACCEPTS(put_Help, BSTR)
    HRESULT get_Class(IDDMethodClassFlags** result) override { return give(shared_.method_class_flags, result); }
};

// Its size and contents are dropped. Any byte reads back as 0 and the string as a null BSTR.
class CharArrayStub final : public Stub<IDDCharArray> {
public:
    using Stub::Stub;
    NULL_HOST_ACCEPTS(SetSize, LONG*)
    HRESULT GetByte(LONG*, BYTE* result) override
    {
        if (!result) return E_POINTER;
        *result = 0;
        return S_OK;
    }
    NULL_HOST_ACCEPTS(SetString, BSTR*)
    HRESULT GetString(BSTR* result) override
    {
        if (!result) return E_POINTER;
        *result = nullptr;
        return S_OK;
    }
};

// The lists: each accepts its entries and drops them.
#define NULL_HOST_LIST(name, Interface, ...)        \
    class name final : public ListStub<Interface> { \
    public:                                         \
        using ListStub::ListStub;                   \
        NULL_HOST_ACCEPTS(Add, __VA_ARGS__)         \
    };
// Each line defines one list class. It gets an Add with the listed parameters, which drops its
// entry uncounted, and inherits ListStub's empty enumeration.
NULL_HOST_LIST(OutputStatusesStub, IDDOutputStatuses, IDDOutputStatus**)
NULL_HOST_LIST(ValuesStub, IDDValues, VARIANT*)
NULL_HOST_LIST(TransactionsStub, IDDTransactions, IDDTransaction**)
NULL_HOST_LIST(DataItemsStub, IDDDataItems, IDDDataItem**, LONG*, LONG*)
NULL_HOST_LIST(ResponseCodesStub, IDDResponseCodes, IDDResponseCode**)
NULL_HOST_LIST(MenuItemsStub, IDDMenuItems, IDDMenuItem**, LONG*, LONG*)
NULL_HOST_LIST(EditDisplayItemsStub, IDDEditDisplayItems, IDDEditDisplayItem**, LONG*, LONG*)
NULL_HOST_LIST(ArrayElementsStub, IDDArrayElements, IDDArrayElement**, LONG*, LONG*)
NULL_HOST_LIST(CollectionMembersStub, IDDCollectionMembers, IDDCollectionMember**)
NULL_HOST_LIST(VariableListStub, IDDVariableList, IDDReference**)
NULL_HOST_LIST(WriteAsOneMembersStub, IDDWriteAsOneMembers, IDDWriteAsOneMember**, LONG*, LONG*)
#undef NULL_HOST_LIST

// Makes the stubs of one class.
template <class StubClass>
class Factory final : public platform::Object<IClassFactory> {
public:
    // Holds Shared by reference so that each stub it makes binds to the host's slots.
    explicit Factory(const Shared& shared) : shared_(shared) {}

    // Every successful call makes a fresh stub; the factory itself keeps none of them.
    HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override
    {
        // *object is cleared first, so every failure after this check leaves the caller with null.
        if (!object) return E_POINTER;
        *object = nullptr;
        // Aggregation is refused before any stub is made.
        if (outer) return CLASS_E_NOAGGREGATION;
        return platform::make_object<StubClass>(shared_)->QueryInterface(riid, object);
    }
    // Locking requests are accepted and ignored.
    NULL_HOST_ACCEPTS(LockServer, BOOL)

private:
    const Shared& shared_;
};

}  // namespace

// Members are built in declaration order and destroyed in reverse. Shared comes first, so it
// exists before the stubs that refer to it and outlives them; model comes after items because it
// takes items.get().
struct Host::State {
    Shared shared;
    // The objects handed out; each lives as long as the host.
    ComPtr<ItemTable> items = platform::make_object<ItemTable>(shared);
    ComPtr<ReferenceList> command_list = platform::make_object<ReferenceList>(shared);
    ComPtr<ReferenceList> relation_list = platform::make_object<ReferenceList>(shared);
    ComPtr<ComponentModel> model = platform::make_object<ComponentModel>(shared, items.get());
    ComPtr<Kernel> kernel = platform::make_object<Kernel>(shared);
    // Keeps the one reference the host holds to each shared object, so the raw pointers in Shared
    // stay valid while the State lives.
    std::vector<ComPtr<IUnknown>> handed_out;
    // One cookie per successful registration; ~State revokes them.
    std::vector<DWORD> cookies;

    template <class StubClass, class I>
    void hand_out(I*& slot)
    {
        // slot only borrows the pointer; handed_out keeps the object alive with the host. The cast
        // goes through the slot's interface type I*.
        const auto object = platform::make_object<StubClass>(shared);
        slot = object.get();
        handed_out.emplace_back(static_cast<IUnknown*>(slot));
    }

    template <class StubClass>
    void register_class(REFCLSID clsid)
    {
        // Each class gets its own factory, bound to this State's Shared.
        const auto factory = platform::make_object<Factory<StubClass>>(shared);
        DWORD cookie = 0;
        // The throw happens inside the Host constructor, where state_ is already built. Its State
        // is therefore destroyed, and the destructor revokes the classes registered so far.
        if (FAILED(CoRegisterClassObject(clsid, static_cast<IClassFactory*>(factory.get()), &cookie)))
            throw std::runtime_error("the null host could not register its classes");
        cookies.push_back(cookie);
    }

    ~State()
    {
        // Registrations are revoked first, so no new stub can be made. Only after this body do the
        // members go, releasing handed_out and the other stubs and finally Shared.
        for (const DWORD cookie : cookies) CoRevokeClassObject(cookie);
    }
};

Host::Host() : state_(std::make_unique<State>())
{
    // The slots are filled before any class is registered, so a stub made through a factory never
    // finds an empty slot.
    State& s = *state_;
    // Each of the 23 Shared slots is filled once here. Some kinds, such as the item view, the
    // flags and the message log, are only handed out and never registered as classes.
    s.hand_out<ItemView>(s.shared.view);
    s.hand_out<ReferenceStub>(s.shared.reference);
    s.hand_out<VariableStub>(s.shared.variable);
    s.hand_out<FlagsStub<IDDClassFlags>>(s.shared.class_flags);
    s.hand_out<VarTypeStub>(s.shared.type);
    s.hand_out<EnumValueStub>(s.shared.enum_value);
    s.hand_out<StatusClassStub>(s.shared.status_class);
    s.hand_out<OutputStatusesStub>(s.shared.output_statuses);
    s.hand_out<ValuesStub>(s.shared.values);
    s.hand_out<TransactionsStub>(s.shared.transactions);
    s.hand_out<DataItemsStub>(s.shared.data_items);
    s.hand_out<ResponseCodesStub>(s.shared.response_codes);
    s.hand_out<MenuItemsStub>(s.shared.menu_items);
    s.hand_out<EditDisplayItemsStub>(s.shared.edit_display_items);
    s.hand_out<ArrayStub>(s.shared.array);
    s.hand_out<ArrayElementsStub>(s.shared.array_elements);
    s.hand_out<CollectionStub>(s.shared.collection);
    s.hand_out<CollectionMembersStub>(s.shared.collection_members);
    s.hand_out<VariableListStub>(s.shared.variable_list);
    s.hand_out<WriteAsOneMembersStub>(s.shared.write_as_one_members);
    s.hand_out<MethodStub>(s.shared.method);
    s.hand_out<FlagsStub<IDDMethodClassFlags>>(s.shared.method_class_flags);
    s.hand_out<MessageLog>(s.shared.message_log);

    // Each of these 36 classes can be created through the platform's class table. Kinds such as
    // commands, transactions and bit-enum values exist only through these factories, never as
    // shared objects.
    s.register_class<ReferenceStub>(CLSID_DDReference);
    s.register_class<ReferenceList>(CLSID_DDReferenceList);
    s.register_class<VariableStub>(CLSID_DDVariable);
    s.register_class<VarTypeStub>(CLSID_DDVarType);
    s.register_class<EnumValueStub>(CLSID_DDEnumValue);
    s.register_class<BitEnumValueStub>(CLSID_DDBitEnumValue);
    s.register_class<StatusClassStub>(CLSID_DDStatusClass);
    s.register_class<OutputStatusesStub>(CLSID_DDOutputStatuses);
    s.register_class<OutputStatusStub>(CLSID_DDOutputStatus);
    s.register_class<ValuesStub>(CLSID_DDValues);
    s.register_class<CommandStub>(CLSID_DDCommand);
    s.register_class<TransactionStub>(CLSID_DDTransaction);
    s.register_class<DataItemsStub>(CLSID_DDDataItems);
    s.register_class<DataItemStub>(CLSID_DDDataItem);
    s.register_class<ResponseCodesStub>(CLSID_DDResponseCodes);
    s.register_class<ResponseCodeStub>(CLSID_DDResponseCode);
    s.register_class<MenuStub>(CLSID_DDMenu);
    s.register_class<MenuItemsStub>(CLSID_DDMenuItems);
    s.register_class<MenuItemStub>(CLSID_DDMenuItem);
    s.register_class<EditDisplayStub>(CLSID_DDEditDisplay);
    s.register_class<EditDisplayItemsStub>(CLSID_DDEditDisplayItems);
    s.register_class<ReferenceEntryStub<IDDEditDisplayItem>>(CLSID_DDEditDisplayItem);
    s.register_class<ArrayStub>(CLSID_DDArray);
    s.register_class<ArrayElementsStub>(CLSID_DDArrayElements);
    s.register_class<ArrayElementStub>(CLSID_DDArrayElement);
    s.register_class<CollectionStub>(CLSID_DDCollection);
    s.register_class<CollectionMembersStub>(CLSID_DDCollectionMembers);
    s.register_class<CollectionMemberStub>(CLSID_DDCollectionMember);
    s.register_class<UnitRelationStub>(CLSID_DDUnitRelation);
    s.register_class<RefreshRelationStub>(CLSID_DDRefreshRelation);
    s.register_class<VariableListStub>(CLSID_DDVariableList);
    s.register_class<WriteAsOneRelationStub>(CLSID_DDWriteAsOneRelation);
    s.register_class<WriteAsOneMembersStub>(CLSID_DDWriteAsOneMembers);
    s.register_class<ReferenceEntryStub<IDDWriteAsOneMember>>(CLSID_DDWriteAsOneMember);
    s.register_class<MethodStub>(CLSID_DDMethod);
    s.register_class<CharArrayStub>(CLSID_DDCharArray);
}

// Defined here, where State is complete, so that unique_ptr can destroy it.
Host::~Host() = default;

IDDKernel* Host::kernel() const
{
    // The accessors return borrowed pointers without adding a reference; they are valid only while
    // the Host lives.
    return state_->kernel.get();
}
IDDComponentModel* Host::component_model() const
{
    return state_->model.get();
}
IDDReferenceList* Host::command_list() const
{
    return state_->command_list.get();
}
IDDReferenceList* Host::relation_list() const
{
    return state_->relation_list.get();
}

std::uint64_t Host::items_added() const
{
    // A running total over every Init call since the host was built.
    return state_->items->added;
}
std::uint64_t Host::references_listed() const
{
    // Sums the Adds made to the command list and the relation list.
    return state_->command_list->listed + state_->relation_list->listed;
}

}  // namespace nullhost

#undef NULL_HOST_ACCEPTS
#undef NULL_HOST_GIVES_NOTHING

// The host's classes: every object keeps what is set on it and gives back the
// very object last written; lists keep their order; keyed stores replace.
#pragma once

#include <optional>

#include "hostsim/internal.h"

namespace hostsim::detail {

// ---- references ------------------------------------------------------------------

class Reference : public Impl<IDDReference> {
public:
    // A default-made reference stays undefined, with kind -1, until Define is called; the named
    // constructor marks itself defined at once.
    Reference() : Impl("DDReference") {}
    // A reference the host makes for itself (abort-list entries).
    Reference(std::u16string_view name, DDItemKind kind);

    HRESULT Define(BSTR* Name, LONG* Kind) override;
    // Name and Kind return the stored fields whether or not the reference is defined, so an
    // undefined reference reports kind -1.
    HRESULT get_Name(BSTR* result) override { return get_text(*this, "Name", name, result); }
    HRESULT get_Kind(LONG* result) override { return get_number(*this, "Kind", kind, result); }

    // `DDReference#10 Variable "units_code"`, or `DDReference#10 undefined`.
    std::string summary() const;
    // Snapshots rely on this method to add nothing for an undefined reference.
    void describe(Node& node) const override;

    // These fields are public so summary, describe and read_reference can read them without going
    // through the call machinery.
    platform::Bstr name;
    // The value -1 is outside the named range that summary checks, so it prints as a numbered kind
    // if a reference is defined with it.
    LONG kind = -1;
    bool defined = false;
};

using ReferenceList = OrderedList<IDDReferenceList, IDDReference>;

// The name and kind a reference object names; false for a foreign or undefined reference.
bool read_reference(IUnknown* reference, std::u16string& name, LONG& kind);

// ---- registered items and their generic views -------------------------------------------

class ItemView;

// What every registered item has: its reference, its view, its build state.
class ItemBase {
public:
    // The kind is fixed at construction from ItemImpl's template argument and never changes, which
    // is what ItemView::typed compares against.
    explicit ItemBase(DDItemKind kind) : kind(kind) {}
    virtual ~ItemBase() = default;
    // Each item returns itself here, which gives the view both the COM identity to hold and the
    // dispatch pointer to hand out.
    virtual HostObject& object() = 0;

    // This goes through read_reference, so a foreign or undefined reference also gives an empty
    // name.
    std::u16string name() const;  // the reference's name, empty when none

    const DDItemKind kind;
    // This is set through putref_Reference and read by the view's get_Reference, so a change shows
    // through a view that already exists.
    ComPtr<IDDReference> reference;
    // The item does not own this pointer; only the ItemView constructor and destructor set and
    // clear it.
    ItemView* view = nullptr;  // the generic view while one lives
    bool built = false;
    bool building = false;
};

// The item's generic view: the same view while any reference to it lives.
ComPtr<IDDItem> view_of(ItemBase& item);

// ItemImpl combines the COM implementation with ItemBase. K supplies the item kind and the class
// name goes to Impl, so each item class needs only its own members.
template <class I, DDItemKind K>
class ItemImpl : public Impl<I>, public ItemBase {
public:
    explicit ItemImpl(std::string_view class_name) : Impl<I>(class_name), ItemBase(K) {}
    HostObject& object() override { return *this; }

    HRESULT putref_Reference(IDDReference* value) override { return set(*this, "Reference", value, reference); }
    // The out pointer is cleared first, so a caller sees null on every early return.
    HRESULT get_Item(IDDItem** result) override
    {
        if (!result) return E_POINTER;
        *result = nullptr;
        Call call(*this, "Item", Access::Get, true);
        if (call.failing()) return call.end_failing();
        // When the call is set to give nothing, it succeeds with no view, and the trace shows
        // "Nothing".
        if (call.give_nothing()) return call.end(S_OK, "Nothing");
        // The view is shared across calls through view_of, so two reads of Item give the same
        // object while either is still held.
        const ComPtr<IDDItem> v = view_of(*this);
        return give<IDDItem>(call, v.get(), v.get(), result);
    }
    // Reference always comes first in a snapshot, followed by whatever the item class adds in
    // describe_item. Item classes therefore override describe_item, not describe.
    void describe(Node& node) const override
    {
        add(node, "Reference", reference);
        describe_item(node);
    }

protected:
    // By default nothing is added, so an item class without its own override shows only its
    // Reference.
    virtual void describe_item(Node&) const {}
};

class ItemView : public Impl<IDDItem> {
public:
    explicit ItemView(ItemBase& item);
    ~ItemView() override;

    // The item's current reference is read on each call, not stored in the view.
    HRESULT get_Reference(IDDReference** result) override { return get(*this, "Reference", item_->reference, result); }
    HRESULT get_Variable(IDispatch** result) override { return typed("Variable", DDItemKind::Variable, result); }
    // The Array getter matches DDItemKind::ItemArray. Items of other kinds, such as commands or
    // menus, get null from all four typed getters.
    HRESULT get_Array(IDispatch** result) override { return typed("Array", DDItemKind::ItemArray, result); }
    HRESULT get_Collection(IDispatch** result) override { return typed("Collection", DDItemKind::Collection, result); }
    HRESULT get_Method(IDispatch** result) override { return typed("Method", DDItemKind::Method, result); }
    void describe(Node& node) const override;

    // The returned item is kept alive by owner_ for as long as this view lives.
    ItemBase& item() const { return *item_; }

private:
    // The item itself when it is of that kind, else nothing.
    HRESULT typed(std::string_view member, DDItemKind kind, IDispatch** result);

    ComPtr<IUnknown> owner_;  // keeps the item alive
    // This raw pointer is valid only because owner_ holds the same object.
    ItemBase* item_;
};

// ---- variables ---------------------------------------------------------------------

template <class I, std::size_t N>
class Flags : public Impl<I> {
public:
    // The class name is passed in because several aliases share this template and each needs its
    // own name.
    explicit Flags(std::string_view class_name) : Impl<I>(class_name) {}
    // The index arrives by pointer and is handed to let_flag together with the flag set sized by
    // N.
    HRESULT put_Flag(LONG* Index, VARIANT_BOOL value) override { return let_flag(*this, "Flag", Index, value, flags); }
    void describe(Node& node) const override { add(node, "Flag", flags); }
    // N fixes the number of flags: 13 for ClassFlags and 11 for MethodClassFlags.
    FlagSet flags{N};
};
using ClassFlags = Flags<IDDClassFlags, 13>;
using MethodClassFlags = Flags<IDDMethodClassFlags, 11>;

// Scalar settings are optionals, so a snapshot can tell a value that was never set from one set to
// zero. Per-index and per-key settings are held in maps.
class VarType : public Impl<IDDVarType> {
public:
    VarType() : Impl("DDVarType") {}
    HRESULT put_TypeCode(LONG* value) override { return let(*this, "TypeCode", value, type_code); }
    HRESULT put_Size(SHORT* value) override { return let(*this, "Size", value, size); }
    HRESULT put_ScalingFactor(VARIANT* value) override { return let(*this, "ScalingFactor", value, scaling_factor); }
    HRESULT put_DisplayFormat(BSTR* value) override { return let(*this, "DisplayFormat", value, display_format); }
    HRESULT put_EditFormat(BSTR* value) override { return let(*this, "EditFormat", value, edit_format); }
    HRESULT put_MinMaxUpperBound(SHORT* value) override
    {
        return let(*this, "MinMaxUpperBound", value, min_max_upper_bound);
    }
    HRESULT put_MinValue(LONG* Index, VARIANT* value) override
    {
        // Minimum and maximum values are stored by the caller's index in a std::map, so the
        // snapshot lists them in ascending index order whatever order they were set in.
        return let_at(*this, "MinValue", Index, value, min_values);
    }
    HRESULT put_MaxValue(LONG* Index, VARIANT* value) override
    {
        return let_at(*this, "MaxValue", Index, value, max_values);
    }
    HRESULT put_EnumUpperBound(LONG* value) override { return let(*this, "EnumUpperBound", value, enum_upper_bound); }
    HRESULT putref_Enumeration(LONG Value, IDDEnumValue** value) override
    {
        // Enumeration entries are keyed by their value and bit-enumeration entries by their mask,
        // each in its own map.
        return set_at(*this, "Enumeration", Value, value, enumeration);
    }
    HRESULT get_Enumeration(LONG Value, IDDEnumValue** result) override
    {
        // The read uses the same key, so it gives back the entry last stored under that value.
        return get_at(*this, "Enumeration", Value, enumeration, result);
    }
    HRESULT put_BitEnumUpperBound(LONG* value) override
    {
        return let(*this, "BitEnumUpperBound", value, bit_enum_upper_bound);
    }
    HRESULT putref_BitEnumeration(LONG Mask, IDDBitEnumValue** value) override
    {
        return set_at(*this, "BitEnumeration", Mask, value, bit_enumeration);
    }
    // The array is stored as IDispatch; get_IndexedArray asks it for IDDArray on each read.
    HRESULT putref_IndexedArray(IDispatch** value) override { return set(*this, "IndexedArray", value, indexed_array); }
    HRESULT get_IndexedArray(IDDArray** result) override;
    HRESULT putref_IndexValues(IDDValues** value) override { return set(*this, "IndexValues", value, index_values); }
    HRESULT get_IndexValues(IDDValues** result) override { return get(*this, "IndexValues", index_values, result); }
    void describe(Node& node) const override;

    std::optional<Int> type_code;
    std::optional<Short> size;
    std::optional<Var> scaling_factor;
    std::optional<Text> display_format, edit_format;
    std::optional<Short> min_max_upper_bound;
    std::map<LONG, Var> min_values, max_values;
    std::optional<Int> enum_upper_bound;
    std::map<LONG, ComPtr<IDDEnumValue>> enumeration;
    std::optional<Int> bit_enum_upper_bound;
    std::map<LONG, ComPtr<IDDBitEnumValue>> bit_enumeration;
    ComPtr<IDispatch> indexed_array;
    ComPtr<IDDValues> index_values;
};

class Variable : public ItemImpl<IDDVariable, DDItemKind::Variable> {
public:
    Variable() : ItemImpl("DDVariable") {}
    // Label, Help and ConstantUnit take BSTR by value, unlike VarType's setters, which take
    // pointers.
    HRESULT put_Label(BSTR value) override { return let(*this, "Label", value, label); }
    HRESULT put_Help(BSTR value) override { return let(*this, "Help", value, help); }
    // Class has a getter only; callers change the flags through the object it returns.
    HRESULT get_Class(IDDClassFlags** result) override { return get(*this, "Class", class_flags, result); }
    // Handling has two flag slots, addressed by the index the caller passes.
    HRESULT put_Handling(LONG* Index, VARIANT_BOOL value) override
    {
        return let_flag(*this, "Handling", Index, value, handling);
    }
    // Value is read with get_Value, which copies the stored variant out.
    HRESULT get_Value(VARIANT* result) override;
    HRESULT put_ConstantUnit(BSTR value) override { return let(*this, "ConstantUnit", value, constant_unit); }
    HRESULT get_Type(IDDVarType** result) override { return get(*this, "Type", type, result); }
    // A new type replaces the one made with the variable.
    HRESULT putref_Type(IDDVarType* value) override { return set(*this, "Type", value, type); }
    HRESULT putref_EditActions(IDDReferenceList* value) override
    {
        return set(*this, "EditActions", value, edit_actions);
    }

    // Made with the variable, numbered right after it: the type, then the class flags.
    ComPtr<IDDVarType> type = make<IDDVarType, VarType>();
    // Members are made in declaration order, so the type must stay declared before the flags for
    // the numbering described above to hold.
    ComPtr<IDDClassFlags> class_flags = make<IDDClassFlags, ClassFlags>("DDClassFlags");
    std::optional<Text> label, help, constant_unit;
    FlagSet handling{2};
    // The variant that get_Value copies out and that the snapshot traces.
    platform::Variant value;
    // Edit actions stay null until set; the snapshot then shows the member with no list.
    ComPtr<IDDReferenceList> edit_actions;

protected:
    void describe_item(Node& node) const override;
};

class EnumValue : public Impl<IDDEnumValue> {
public:
    EnumValue() : Impl("DDEnumValue") {}
    // this->value names the member, because the parameter has the same name.
    HRESULT put_Value(LONG value) override { return let(*this, "Value", value, this->value); }
    HRESULT put_Description(BSTR value) override { return let(*this, "Description", value, description); }
    HRESULT get_Description(BSTR* result) override;
    HRESULT put_Help(BSTR value) override { return let(*this, "Help", value, help); }
    void describe(Node& node) const override;

    // The value stays unset until put_Value is called, so a snapshot can tell it apart from zero.
    std::optional<Int> value;
    std::optional<Text> description, help;
};

class BitEnumValue : public Impl<IDDBitEnumValue> {
public:
    BitEnumValue() : Impl("DDBitEnumValue") {}
    HRESULT put_Value(LONG value) override { return let(*this, "Value", value, this->value); }
    HRESULT put_Description(BSTR value) override { return let(*this, "Description", value, description); }
    HRESULT put_Help(BSTR value) override { return let(*this, "Help", value, help); }
    HRESULT putref_Actions(IDDReference* value) override { return set(*this, "Actions", value, actions); }
    HRESULT putref_FunctionalClass(IDDClassFlags* value) override
    {
        return set(*this, "FunctionalClass", value, functional_class);
    }
    HRESULT putref_StatusClass(IDDStatusClass* value) override
    {
        return set(*this, "StatusClass", value, status_class);
    }
    HRESULT get_StatusClass(IDDStatusClass** result) override
    {
        return get(*this, "StatusClass", status_class, result);
    }
    void describe(Node& node) const override;

    // The references to actions, functional class and status class stay null until they are set.
    std::optional<Int> value;
    std::optional<Text> description, help;
    ComPtr<IDDReference> actions;
    ComPtr<IDDClassFlags> functional_class;
    ComPtr<IDDStatusClass> status_class;
};

class StatusClass : public Impl<IDDStatusClass> {
public:
    StatusClass() : Impl("DDStatusClass") {}
    HRESULT put_Flag(LONG* Index, VARIANT_BOOL value) override { return let_flag(*this, "Flag", Index, value, flags); }
    HRESULT putref_OutputStatuses(IDDOutputStatuses* value) override
    {
        return set(*this, "OutputStatuses", value, output_statuses);
    }
    HRESULT get_OutputStatuses(IDDOutputStatuses** result) override
    {
        return get(*this, "OutputStatuses", output_statuses, result);
    }
    void describe(Node& node) const override;

    // The status class has 18 flag slots.
    FlagSet flags{18};
    ComPtr<IDDOutputStatuses> output_statuses;
};

using OutputStatuses = AppendList<IDDOutputStatuses, IDDOutputStatus>;

class OutputStatus : public Impl<IDDOutputStatus> {
public:
    OutputStatus() : Impl("DDOutputStatus") {}
    HRESULT put_Kind(LONG value) override { return let(*this, "Kind", value, kind); }
    HRESULT put_Flag(LONG* Index, VARIANT_BOOL value) override { return let_flag(*this, "Flag", Index, value, flags); }
    void describe(Node& node) const override;

    std::optional<Int> kind;
    // An output status has two flag slots.
    FlagSet flags{2};
};

class Values : public Impl<IDDValues> {
public:
    Values() : Impl("DDValues") {}
    HRESULT Add(VARIANT* Item) override;
    void describe(Node& node) const override;

    // Add only appends; nothing here removes entries.
    std::vector<Var> items;
};

// ---- commands ------------------------------------------------------------------------

using Transactions = AppendList<IDDTransactions, IDDTransaction>;

class Command : public ItemImpl<IDDCommand, DDItemKind::Command> {
public:
    Command() : ItemImpl("DDCommand") {}
    HRESULT put_Number(LONG value) override { return let(*this, "Number", value, number); }
    HRESULT get_Transactions(IDDTransactions** result) override
    {
        return get(*this, "Transactions", transactions, result);
    }
    HRESULT putref_ResponseCodes(IDDResponseCodes* value) override
    {
        return set(*this, "ResponseCodes", value, response_codes);
    }
    HRESULT get_ResponseCodes(IDDResponseCodes** result) override
    {
        return get(*this, "ResponseCodes", response_codes, result);
    }
    HRESULT put_Operation(LONG value) override { return let(*this, "Operation", value, operation); }

    // A command starts with its own empty transaction list, which callers reach through
    // get_Transactions.
    ComPtr<IDDTransactions> transactions = make<IDDTransactions, Transactions>("DDTransactions");
    // Number and operation stay unset until written, so a snapshot can tell them apart from zero.
    std::optional<Int> number, operation;
    ComPtr<IDDResponseCodes> response_codes;

protected:
    void describe_item(Node& node) const override;
};

class Transaction : public Impl<IDDTransaction> {
public:
    Transaction() : Impl("DDTransaction") {}
    HRESULT put_Number(LONG value) override { return let(*this, "Number", value, number); }
    HRESULT putref_Request(IDDDataItems* value) override { return set(*this, "Request", value, request); }
    HRESULT get_Request(IDDDataItems** result) override { return get(*this, "Request", request, result); }
    HRESULT putref_Reply(IDDDataItems* value) override { return set(*this, "Reply", value, reply); }
    HRESULT get_Reply(IDDDataItems** result) override { return get(*this, "Reply", reply, result); }
    void describe(Node& node) const override;

    std::optional<Int> number;
    // The request and reply lists stay null until set.
    ComPtr<IDDDataItems> request, reply;
};

using DataItems = OrderedList<IDDDataItems, IDDDataItem>;

class DataItem : public Impl<IDDDataItem> {
public:
    DataItem() : Impl("DDDataItem") {}
    HRESULT put_Mask(LONG value) override { return let(*this, "Mask", value, mask); }
    HRESULT put_IsIndex(VARIANT_BOOL value) override { return let(*this, "IsIndex", value, is_index); }
    HRESULT put_IsInfo(VARIANT_BOOL value) override { return let(*this, "IsInfo", value, is_info); }
    HRESULT put_ItemType(LONG value) override { return let(*this, "ItemType", value, item_type); }
    // Constant takes its VARIANT by value, unlike Values::Add, which takes a pointer.
    HRESULT put_Constant(VARIANT value) override { return let(*this, "Constant", value, constant); }
    HRESULT putref_Reference(IDDReference* value) override { return set(*this, "Reference", value, reference); }
    void describe(Node& node) const override;

    std::optional<Int> mask;
    // The two flags are optional, so an unset flag is distinct from VARIANT_FALSE.
    std::optional<Flag> is_index, is_info;
    std::optional<Int> item_type;
    std::optional<Var> constant;
    ComPtr<IDDReference> reference;
};

using ResponseCodes = AppendList<IDDResponseCodes, IDDResponseCode>;

class ResponseCode : public Impl<IDDResponseCode> {
public:
    ResponseCode() : Impl("DDResponseCode") {}
    HRESULT put_Value(LONG value) override { return let(*this, "Value", value, this->value); }
    HRESULT put_Description(BSTR value) override { return let(*this, "Description", value, description); }
    HRESULT put_Help(BSTR value) override { return let(*this, "Help", value, help); }
    HRESULT put_Type(LONG value) override { return let(*this, "Type", value, type); }
    void describe(Node& node) const override;

    // Value and type stay unset until written, so the snapshot shows only what was set.
    std::optional<Int> value, type;
    std::optional<Text> description, help;
};

// ---- menus and edit display ----------------------------------------------------------------

class Menu : public ItemImpl<IDDMenu, DDItemKind::Menu> {
public:
    Menu() : ItemImpl("DDMenu") {}
    HRESULT put_Label(BSTR value) override { return let(*this, "Label", value, label); }
    HRESULT putref_Items(IDDMenuItems* value) override { return set(*this, "Items", value, items); }
    HRESULT get_Items(IDDMenuItems** result) override { return get(*this, "Items", items, result); }

    std::optional<Text> label;
    // The menu's item list is null until set.
    ComPtr<IDDMenuItems> items;

protected:
    void describe_item(Node& node) const override;
};

using MenuItems = OrderedList<IDDMenuItems, IDDMenuItem>;

class MenuItem : public Impl<IDDMenuItem> {
public:
    MenuItem() : Impl("DDMenuItem") {}
    HRESULT putref_Reference(IDDReference* value) override { return set(*this, "Reference", value, reference); }
    HRESULT put_Qualifier(LONG* Index, VARIANT_BOOL value) override
    {
        return let_flag(*this, "Qualifier", Index, value, qualifiers);
    }
    void describe(Node& node) const override;

    ComPtr<IDDReference> reference;
    // A menu item has two qualifier slots.
    FlagSet qualifiers{2};
};

class EditDisplay : public ItemImpl<IDDEditDisplay, DDItemKind::EditDisplay> {
public:
    EditDisplay() : ItemImpl("DDEditDisplay") {}
    HRESULT put_Label(BSTR value) override { return let(*this, "Label", value, label); }
    HRESULT putref_EditItems(IDDEditDisplayItems* value) override { return set(*this, "EditItems", value, edit_items); }
    HRESULT get_EditItems(IDDEditDisplayItems** result) override { return get(*this, "EditItems", edit_items, result); }
    HRESULT putref_DisplayItems(IDDEditDisplayItems* value) override
    {
        return set(*this, "DisplayItems", value, display_items);
    }
    HRESULT get_DisplayItems(IDDEditDisplayItems** result) override
    {
        return get(*this, "DisplayItems", display_items, result);
    }

    std::optional<Text> label;
    // Edit items and display items are separate lists, each null until set.
    ComPtr<IDDEditDisplayItems> edit_items, display_items;

protected:
    void describe_item(Node& node) const override;
};

using EditDisplayItems = OrderedList<IDDEditDisplayItems, IDDEditDisplayItem>;

// The entries that hold only a reference.
template <class I>
class ReferenceHolder : public Impl<I> {
public:
    // The class name comes from the constructor because two aliases share this template, which is
    // why made passes the name.
    explicit ReferenceHolder(std::string_view class_name) : Impl<I>(class_name) {}
    HRESULT putref_Reference(IDDReference* value) override { return set(*this, "Reference", value, reference); }
    void describe(Node& node) const override { add(node, "Reference", reference); }
    ComPtr<IDDReference> reference;
};
using EditDisplayItem = ReferenceHolder<IDDEditDisplayItem>;
using WriteAsOneMember = ReferenceHolder<IDDWriteAsOneMember>;

// ---- grouping items ------------------------------------------------------------------------------

class Array : public ItemImpl<IDDArray, DDItemKind::ItemArray> {
public:
    Array() : ItemImpl("DDArray") {}
    HRESULT put_Help(BSTR value) override { return let(*this, "Help", value, help); }
    HRESULT putref_Elements(IDDArrayElements* value) override { return set(*this, "Elements", value, elements); }
    HRESULT get_Elements(IDDArrayElements** result) override { return get(*this, "Elements", elements, result); }

    // Help stays unset until put_Help is called.
    std::optional<Text> help;
    // A new array starts with an empty element list, as every list of a new
    // object does; the array's builder replaces it with its own.
    ComPtr<IDDArrayElements> elements =
        make<IDDArrayElements, OrderedList<IDDArrayElements, IDDArrayElement>>("DDArrayElements");

protected:
    void describe_item(Node& node) const override;
};

using ArrayElements = OrderedList<IDDArrayElements, IDDArrayElement>;

class ArrayElement : public Impl<IDDArrayElement> {
public:
    ArrayElement() : Impl("DDArrayElement") {}
    HRESULT put_Index(SHORT value) override { return let(*this, "Index", value, index); }
    // An unset index reads back as 0, which cannot be told apart from an index set to 0.
    HRESULT get_Index(SHORT* result) override
    {
        return get_number(*this, "Index", index ? index->v : SHORT(0), result);
    }
    HRESULT putref_Reference(IDDReference* value) override { return set(*this, "Reference", value, reference); }
    HRESULT put_Description(BSTR value) override { return let(*this, "Description", value, description); }
    HRESULT put_Help(BSTR value) override { return let(*this, "Help", value, help); }
    void describe(Node& node) const override;

    // The index is optional, so the snapshot shows whether it was ever set.
    std::optional<Short> index;
    ComPtr<IDDReference> reference;
    std::optional<Text> description, help;
};

class Collection : public ItemImpl<IDDCollection, DDItemKind::Collection> {
public:
    Collection() : ItemImpl("DDCollection") {}
    HRESULT put_Label(BSTR value) override { return let(*this, "Label", value, label); }
    HRESULT put_Help(BSTR value) override { return let(*this, "Help", value, help); }
    HRESULT putref_Members(IDDCollectionMembers* value) override { return set(*this, "Members", value, members); }
    HRESULT get_Members(IDDCollectionMembers** result) override { return get(*this, "Members", members, result); }

    std::optional<Text> label, help;
    // The member list stays null until set.
    ComPtr<IDDCollectionMembers> members;

protected:
    void describe_item(Node& node) const override;
};

using CollectionMembers = AppendList<IDDCollectionMembers, IDDCollectionMember>;

class CollectionMember : public Impl<IDDCollectionMember> {
public:
    CollectionMember() : Impl("DDCollectionMember") {}
    HRESULT put_Name(BSTR value) override { return let(*this, "Name", value, name); }
    HRESULT putref_Reference(IDDReference* value) override { return set(*this, "Reference", value, reference); }
    HRESULT put_Description(BSTR value) override { return let(*this, "Description", value, description); }
    HRESULT put_Help(BSTR value) override { return let(*this, "Help", value, help); }
    void describe(Node& node) const override;

    // Name, description and help stay unset until written.
    std::optional<Text> name, description, help;
    ComPtr<IDDReference> reference;
};

using VariableList = AppendList<IDDVariableList, IDDReference>;

class UnitRelation : public ItemImpl<IDDUnitRelation, DDItemKind::UnitRelation> {
public:
    UnitRelation() : ItemImpl("DDUnitRelation") {}
    // Unit takes a pointer to an interface pointer, unlike the other reference setters, which take
    // the pointer itself.
    HRESULT putref_Unit(IDDReference** value) override { return set(*this, "Unit", value, unit); }
    HRESULT putref_Variables(IDDVariableList* value) override { return set(*this, "Variables", value, variables); }
    HRESULT get_Variables(IDDVariableList** result) override { return get(*this, "Variables", variables, result); }

    ComPtr<IDDReference> unit;
    ComPtr<IDDVariableList> variables;

protected:
    void describe_item(Node& node) const override;
};

class RefreshRelation : public ItemImpl<IDDRefreshRelation, DDItemKind::RefreshRelation> {
public:
    RefreshRelation() : ItemImpl("DDRefreshRelation") {}
    HRESULT putref_RefreshedVariables(IDDVariableList* value) override
    {
        return set(*this, "RefreshedVariables", value, refreshed);
    }
    HRESULT get_RefreshedVariables(IDDVariableList** result) override
    {
        return get(*this, "RefreshedVariables", refreshed, result);
    }
    HRESULT putref_TriggerVariables(IDDVariableList* value) override
    {
        return set(*this, "TriggerVariables", value, trigger);
    }
    HRESULT get_TriggerVariables(IDDVariableList** result) override
    {
        return get(*this, "TriggerVariables", trigger, result);
    }

    // The refreshed and trigger lists are separate and each stays null until set.
    ComPtr<IDDVariableList> refreshed, trigger;

protected:
    void describe_item(Node& node) const override;
};

class WriteAsOneRelation : public ItemImpl<IDDWriteAsOneRelation, DDItemKind::WriteAsOneRelation> {
public:
    WriteAsOneRelation() : ItemImpl("DDWriteAsOneRelation") {}
    HRESULT putref_Members(IDDWriteAsOneMembers* value) override { return set(*this, "Members", value, members); }
    HRESULT get_Members(IDDWriteAsOneMembers** result) override { return get(*this, "Members", members, result); }

    // The member list stays null until set.
    ComPtr<IDDWriteAsOneMembers> members;

protected:
    void describe_item(Node& node) const override;
};

using WriteAsOneMembers = OrderedList<IDDWriteAsOneMembers, IDDWriteAsOneMember>;

// ---- methods --------------------------------------------------------------------------------

class Method : public ItemImpl<IDDMethod, DDItemKind::Method> {
public:
    Method() : ItemImpl("DDMethod") {}
    HRESULT put_Label(BSTR value) override { return let(*this, "Label", value, label); }
    HRESULT put_Help(BSTR value) override { return let(*this, "Help", value, help); }
    HRESULT get_Class(IDDMethodClassFlags** result) override { return get(*this, "Class", class_flags, result); }

    // The method's class flags are made with it and have 11 slots.
    ComPtr<IDDMethodClassFlags> class_flags = make<IDDMethodClassFlags, MethodClassFlags>("DDMethodClassFlags");
    std::optional<Text> label, help;

protected:
    void describe_item(Node& node) const override;
};

class CharArray : public Impl<IDDCharArray> {
public:
    // A new char array has no bytes, so SetSize must come before SetString for any text to be
    // kept.
    CharArray() : Impl("DDCharArray") {}
    HRESULT SetSize(LONG* Length) override;
    HRESULT GetByte(LONG* Index, BYTE* result) override;
    HRESULT SetString(BSTR* Text) override;
    HRESULT GetString(BSTR* result) override;
    void describe(Node& node) const override;

    // The content up to the first zero byte, one character per byte.
    std::u16string text() const;

    // The fixed-size buffer: SetSize zero-fills it, and SetString overwrites it without changing
    // its length.
    std::vector<BYTE> bytes;
};

// ---- the host's class objects ------------------------------------------------------------------

// Makes a new object of the named host class, or null for a name that is none.
ComPtr<IUnknown> create_host_object(std::string_view class_name);

}  // namespace hostsim::detail

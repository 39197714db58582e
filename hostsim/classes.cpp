// Host classes: the members that do more than store, and every snapshot.
#include "hostsim/classes.h"

#include "hostsim/state.h"

namespace hostsim::detail {

// ---- references --------------------------------------------------------------------

Reference::Reference(std::u16string_view name, DDItemKind kind)
    : Impl("DDReference"), name(name), kind(to_code(kind)), defined(true)
{
}

// Both pointers must be non-null, or E_POINTER returns before any call is recorded. The name, kind
// and defined flag are written only after the failing check passes, so a failing call leaves an
// undefined reference undefined and a defined one unchanged.
HRESULT Reference::Define(BSTR* Name, LONG* Kind)
{
    if (!Name || !Kind) return E_POINTER;
    // The lambda gives the call an empty first string and the formatted name and kind as its
    // arguments, so the recorded call shows what the caller passed even when it then fails.
    Call call(*this, "Define", Access::Call, false, [&] {
        return std::pair{std::string(), args(text_arg(*Name), int_arg(*Kind))};
    });
    if (call.failing()) return call.end_failing();
    name = copy(*Name);
    kind = *Kind;
    // Define may be called again on a defined reference; each call overwrites name and kind, and
    // the later values win.
    defined = true;
    return call.end();
}

// Any kind code, not only a known one, is accepted by Define, so summary has to format values
// outside the enum as well as named kinds.
std::string Reference::summary() const
{
    // The defined flag alone decides this branch; the kind is not looked at, so an undefined
    // reference prints the same whatever kind it holds.
    if (!defined) return label() + " undefined";
    // Every code from 0 up to Collection's code is treated as a named kind, so this check depends
    // on Collection being the highest code and the codes in between having names. For example,
    // kind -1 set through Define fails the test and prints as "kind -1".
    const bool known = kind >= 0 && kind <= to_code(DDItemKind::Collection);
    const std::string kind_text = known ? std::string(kind_name(DDItemKind(kind))) : "kind " + int_arg(kind);
    return label() + " " + kind_text + " " + text_arg(name.get());
}

void Reference::describe(Node& node) const
{
    // An undefined reference adds no children, so its node has neither Name nor Kind.
    if (!defined) return;
    add(node, "Name", leaf(text_arg(name.get())));
    add(node, "Kind", leaf(int_arg(kind)));
}

bool read_reference(IUnknown* reference, std::u16string& name, LONG& kind)
{
    // host_cast gives null for an object that is not this host's Reference, and that case returns
    // false like an undefined one.
    const Reference* r = host_cast<Reference>(reference);
    // On a false return, name and kind are left as the caller had them, so callers must start them
    // with their own defaults.
    if (!r || !r->defined) return false;
    name = std::u16string(r->name.view());
    kind = r->kind;
    return true;
}

// ---- items and views ------------------------------------------------------------------

std::u16string ItemBase::name() const
{
    // n starts empty and read_reference leaves it untouched on failure, so a null, foreign or
    // undefined reference gives an empty name. The success flag and the kind are ignored here.
    std::u16string n;
    LONG k = 0;
    read_reference(reference.get(), n, k);
    return n;
}

ComPtr<IDDItem> view_of(ItemBase& item)
{
    // While a view is alive, the item points at it and the same view is returned, so every caller
    // sees one IDDItem per item. Once the last reference to that view goes, its destructor clears
    // the pointer and the next call makes a new one.
    if (item.view) return ComPtr<IDDItem>(item.view);
    return make<IDDItem, ItemView>(item);
}

// owner_ holds the item's own IUnknown, so the item cannot be destroyed while this view exists.
// Registering this view in item_->view is what lets view_of hand it out again.
ItemView::ItemView(ItemBase& item) : Impl("DDItem"), owner_(item.object().unknown()), item_(&item)
{
    item_->view = this;
}

ItemView::~ItemView()
{
    // Without this reset, view_of would return a pointer to a destroyed view. The item is still
    // alive here because owner_ is released only after the destructor body runs.
    item_->view = nullptr;
}

HRESULT ItemView::typed(std::string_view member, DDItemKind kind, IDispatch** result)
{
    // The out pointer is cleared before the call, so a caller sees null on every early return.
    if (!result) return E_POINTER;
    *result = nullptr;
    Call call(*this, member, Access::Get, true);
    if (call.failing()) return call.end_failing();
    // The item is returned only when its kind matches the one asked for; otherwise a null object
    // goes to give. For example, the view of a Variable answers Variable with the item and Array,
    // Collection and Method with null.
    IDispatch* object = item_->kind == kind ? item_->object().dispatch() : nullptr;
    return give<IDispatch>(call, object, object, result);
}

void ItemView::describe(Node& node) const
{
    add(node, "Reference", item_->reference);
    // The item's own description is nested under "Item", while the view lists the item's reference
    // at its own level.
    add(node, "Item", describe_nested(item_->object().unknown()));
}

// ---- variables ----------------------------------------------------------------------------

HRESULT Variable::get_Value(VARIANT* result)
{
    if (!result) return E_POINTER;
    Call call(*this, "Value", Access::Get, false);
    if (call.failing()) return call.end_failing();
    // VariantCopy clears the destination before copying, so the caller's out variant must first be
    // set to a valid empty state.
    VariantInit(result);
    const HRESULT hr = VariantCopy(result, &value);
    // The HRESULT from VariantCopy is passed on as the call's result, and the stored value is
    // traced even if the copy failed.
    return call.end(hr, variant_arg(value));
}

void Variable::describe_item(Node& node) const
{
    add(node, "Label", label);
    add(node, "Help", help);
    add(node, "Class", class_flags);
    add(node, "Handling", handling);
    add(node, "Value", leaf(variant_arg(value)));
    add(node, "ConstantUnit", constant_unit);
    add(node, "Type", type);
    add(node, "EditActions", edit_actions);
}

HRESULT VarType::get_IndexedArray(IDDArray** result)
{
    if (!result) return E_POINTER;
    *result = nullptr;
    Call call(*this, "IndexedArray", Access::Get, true);
    if (call.failing()) return call.end_failing();
    ComPtr<IDDArray> array;
    // indexed_array is stored as IDispatch and is asked for IDDArray here. An unset field passes
    // null on, but a stored object that lacks IDDArray ends the call with E_NOINTERFACE.
    if (indexed_array && FAILED(indexed_array.query(array))) return call.end(E_NOINTERFACE);
    return give<IDDArray>(call, array.get(), array.get(), result);
}

void VarType::describe(Node& node) const
{
    add(node, "TypeCode", type_code);
    add(node, "Size", size);
    add(node, "ScalingFactor", scaling_factor);
    add(node, "DisplayFormat", display_format);
    add(node, "EditFormat", edit_format);
    add(node, "MinMaxUpperBound", min_max_upper_bound);
    add(node, "MinValue", min_values);
    add(node, "MaxValue", max_values);
    add(node, "EnumUpperBound", enum_upper_bound);
    add(node, "Enumeration", enumeration);
    add(node, "BitEnumUpperBound", bit_enum_upper_bound);
    add(node, "BitEnumeration", bit_enumeration);
    add(node, "IndexedArray", indexed_array);
    add(node, "IndexValues", index_values);
}

HRESULT EnumValue::get_Description(BSTR* result)
{
    // An unset description passes a default-constructed Bstr rather than failing.
    return get_text(*this, "Description", description ? description->v : platform::Bstr(), result);
}

void EnumValue::describe(Node& node) const
{
    add(node, "Value", value);
    add(node, "Description", description);
    add(node, "Help", help);
}

void BitEnumValue::describe(Node& node) const
{
    add(node, "Value", value);
    add(node, "Description", description);
    add(node, "Help", help);
    add(node, "Actions", actions);
    add(node, "FunctionalClass", functional_class);
    add(node, "StatusClass", status_class);
}

void StatusClass::describe(Node& node) const
{
    add(node, "Flag", flags);
    add(node, "OutputStatuses", output_statuses);
}

void OutputStatus::describe(Node& node) const
{
    add(node, "Kind", kind);
    add(node, "Flag", flags);
}

HRESULT Values::Add(VARIANT* Item)
{
    if (!Item) return E_POINTER;
    Var value;
    // The VARIANT is converted before the Call is built, so the trace lambda can format the
    // converted value; on a failing call it is dropped and items is unchanged.
    assign(value, *Item);
    Call call(*this, "Add", Access::Call, false, [&] { return std::pair{std::string(), value.trace()}; });
    if (call.failing()) return call.end_failing();
    // Every add is appended, duplicates included, so items keeps the order of the Add calls.
    items.push_back(std::move(value));
    return call.end();
}

void Values::describe(Node& node) const
{
    // Marking the node as a list makes its children positional, named "[0]", "[1]" and so on in
    // insertion order.
    node.list = true;
    for (std::size_t i = 0; i < items.size(); ++i) add(node, "[" + std::to_string(i) + "]", leaf(items[i].trace()));
}

// ---- commands ---------------------------------------------------------------------------------

void Command::describe_item(Node& node) const
{
    add(node, "Number", number);
    add(node, "Operation", operation);
    add(node, "Transactions", transactions);
    add(node, "ResponseCodes", response_codes);
}

void Transaction::describe(Node& node) const
{
    add(node, "Number", number);
    add(node, "Request", request);
    add(node, "Reply", reply);
}

void DataItem::describe(Node& node) const
{
    add(node, "ItemType", item_type);
    add(node, "Constant", constant);
    add(node, "Mask", mask);
    add(node, "IsInfo", is_info);
    add(node, "IsIndex", is_index);
    add(node, "Reference", reference);
}

void ResponseCode::describe(Node& node) const
{
    add(node, "Value", value);
    add(node, "Type", type);
    add(node, "Description", description);
    add(node, "Help", help);
}

// ---- menus and edit display ----------------------------------------------------------------------

void Menu::describe_item(Node& node) const
{
    add(node, "Label", label);
    add(node, "Items", items);
}

void MenuItem::describe(Node& node) const
{
    add(node, "Reference", reference, true);
    add(node, "Qualifier", qualifiers);
}

void EditDisplay::describe_item(Node& node) const
{
    add(node, "Label", label);
    add(node, "EditItems", edit_items);
    add(node, "DisplayItems", display_items);
}

// ---- grouping items ---------------------------------------------------------------------------------

void Array::describe_item(Node& node) const
{
    add(node, "Help", help);
    add(node, "Elements", elements);
}

void ArrayElement::describe(Node& node) const
{
    add(node, "Index", index);
    add(node, "Reference", reference, true);
    add(node, "Description", description);
    add(node, "Help", help);
}

void Collection::describe_item(Node& node) const
{
    add(node, "Label", label);
    add(node, "Help", help);
    add(node, "Members", members);
}

void CollectionMember::describe(Node& node) const
{
    add(node, "Name", name);
    add(node, "Reference", reference);
    add(node, "Description", description);
    add(node, "Help", help);
}

void UnitRelation::describe_item(Node& node) const
{
    add(node, "Unit", unit);
    add(node, "Variables", variables);
}

void RefreshRelation::describe_item(Node& node) const
{
    add(node, "RefreshedVariables", refreshed);
    add(node, "TriggerVariables", trigger);
}

void WriteAsOneRelation::describe_item(Node& node) const
{
    add(node, "Members", members);
}

// ---- methods ------------------------------------------------------------------------------------------

void Method::describe_item(Node& node) const
{
    add(node, "Label", label);
    add(node, "Help", help);
    add(node, "Class", class_flags);
}

HRESULT CharArray::SetSize(LONG* Length)
{
    if (!Length) return E_POINTER;
    Call call(*this, "SetSize", Access::Call, false, [&] { return std::pair{std::string(), int_arg(*Length)}; });
    if (call.failing()) return call.end_failing();
    // A negative length is rejected only after the call is recorded, so the attempt still shows in
    // the trace.
    if (*Length < 0) return call.end(E_INVALIDARG);
    // Resizing discards the old content: every byte becomes zero. SetSize(3) leaves {0,0,0};
    // SetSize(0) leaves an empty array, in which SetString stores nothing and GetByte rejects
    // every index.
    bytes.assign(std::size_t(*Length), 0);
    return call.end();
}

HRESULT CharArray::GetByte(LONG* Index, BYTE* result)
{
    if (!Index || !result) return E_POINTER;
    Call call(*this, "GetByte", Access::Call, false, [&] { return std::pair{std::string(), int_arg(*Index)}; });
    if (call.failing()) return call.end_failing();
    // Valid indexes run from 0 to size-1: with 4 bytes, 0 through 3 are read and 4 or -1 give
    // DISP_E_BADINDEX.
    if (*Index < 0 || std::size_t(*Index) >= bytes.size()) return call.end(DISP_E_BADINDEX);
    *result = bytes[std::size_t(*Index)];
    return call.end(S_OK, int_arg(*result));
}

HRESULT CharArray::SetString(BSTR* Text)
{
    if (!Text) return E_POINTER;
    Call call(*this, "SetString", Access::Call, false, [&] { return std::pair{std::string(), text_arg(*Text)}; });
    if (call.failing()) return call.end_failing();
    // One byte per character, cut at the array's size; what is left stays zero.
    const std::u16string_view text = view(*Text);
    std::fill(bytes.begin(), bytes.end(), BYTE(0));
    // Copying stops at whichever is shorter. With 4 bytes, "AB" gives 'A','B',0,0 and text()
    // returns "AB"; "ABCDEF" gives "ABCD" with no zero byte, and text() returns all four.
    for (std::size_t i = 0; i < text.size() && i < bytes.size(); ++i)
        bytes[i] = text[i] < 0x100 ? BYTE(text[i]) : BYTE('?');
    return call.end();
}

std::u16string CharArray::text() const
{
    std::u16string out;
    for (const BYTE b : bytes) {
        // The first zero byte ends the text, so bytes after it never show in GetString or the
        // snapshot.
        if (b == 0) break;
        out += char16_t(b);
    }
    return out;
}

HRESULT CharArray::GetString(BSTR* result)
{
    if (!result) return E_POINTER;
    *result = nullptr;
    // The string is built from the bytes before the call helper runs, so it reflects the content
    // at the moment of the call.
    const platform::Bstr content(text());
    return get_text(*this, "GetString", content, result);
}

void CharArray::describe(Node& node) const
{
    // Size is the full byte count, which can be larger than the length of String when a zero byte
    // ends the text early.
    add(node, "Size", leaf(int_arg(long(bytes.size()))));
    add(node, "String", leaf(json_quote(text())));
}

// ---- creation by class name ---------------------------------------------------------------------------

namespace {

template <class T>
ComPtr<IUnknown> made(std::string_view class_name)
{
    // if constexpr chooses the constructor at compile time, so every table entry has the same
    // function-pointer type whatever constructors T has.
    if constexpr (std::is_constructible_v<T, std::string_view>)
        return make<IUnknown, T>(class_name);  // lists and holders carry their class name
    else
        return make<IUnknown, T>();
}

using Maker = ComPtr<IUnknown> (*)(std::string_view);
// Each host class name maps to the function that makes it. A class missing from this table cannot
// be created by name.
constexpr std::pair<std::string_view, Maker> makers[] = {
    {"DDReference", &made<Reference>},
    {"DDReferenceList", &made<ReferenceList>},
    {"DDVariable", &made<Variable>},
    {"DDVarType", &made<VarType>},
    {"DDEnumValue", &made<EnumValue>},
    {"DDBitEnumValue", &made<BitEnumValue>},
    {"DDStatusClass", &made<StatusClass>},
    {"DDOutputStatuses", &made<OutputStatuses>},
    {"DDOutputStatus", &made<OutputStatus>},
    {"DDValues", &made<Values>},
    {"DDCommand", &made<Command>},
    {"DDTransaction", &made<Transaction>},
    {"DDDataItems", &made<DataItems>},
    {"DDDataItem", &made<DataItem>},
    {"DDResponseCodes", &made<ResponseCodes>},
    {"DDResponseCode", &made<ResponseCode>},
    {"DDMenu", &made<Menu>},
    {"DDMenuItems", &made<MenuItems>},
    {"DDMenuItem", &made<MenuItem>},
    {"DDEditDisplay", &made<EditDisplay>},
    {"DDEditDisplayItems", &made<EditDisplayItems>},
    {"DDEditDisplayItem", &made<EditDisplayItem>},
    {"DDArray", &made<Array>},
    {"DDArrayElements", &made<ArrayElements>},
    {"DDArrayElement", &made<ArrayElement>},
    {"DDCollection", &made<Collection>},
    {"DDCollectionMembers", &made<CollectionMembers>},
    {"DDCollectionMember", &made<CollectionMember>},
    {"DDUnitRelation", &made<UnitRelation>},
    {"DDRefreshRelation", &made<RefreshRelation>},
    {"DDVariableList", &made<VariableList>},
    {"DDWriteAsOneRelation", &made<WriteAsOneRelation>},
    {"DDWriteAsOneMembers", &made<WriteAsOneMembers>},
    {"DDWriteAsOneMember", &made<WriteAsOneMember>},
    {"DDMethod", &made<Method>},
    {"DDCharArray", &made<CharArray>},
};

}  // namespace

ComPtr<IUnknown> create_host_object(std::string_view class_name)
{
    // Names are compared exactly, case included, and the first matching entry is used.
    for (const auto& [name, maker] : makers)
        if (name == class_name) return maker(class_name);
    // An unknown name gives an empty pointer rather than an error code.
    return {};
}

}  // namespace hostsim::detail

// The variable recipe engine. Every write to the type, the class set or a
// bit's status class re-reads its holder first: the host decides which object
// a variable or bit holds at each moment, and a fresh type or status class
// must be the one written to.
#include "frame/variable_recipe.h"

#include <algorithm>
#include <limits>

#include "frame/host_calls.h"
#include "frame/references.h"
#include "frame/resets.h"
#include "host/codes.h"

namespace pelmora {

using platform::Bstr;
using platform::Variant;

// Holds the kernel, the component model and the host's variable slot for one build. Every step
// reads the variable through obj_ again, so if the host has placed a different variable in the
// slot between steps, that variable is the one written to. A recipe is created inside
// build_variable after the null check and is destroyed when that call returns.
class VariableRecipe {
public:
    VariableRecipe(IDDKernel* kernel, IDDComponentModel* component_model, IDDVariable** obj)
        : kernel_(kernel), component_model_(component_model), obj_(obj)
    {
    }

    IDDVariable* variable() const { return *obj_; }

    // Each call is a new host read and is never cached, so two calls may return two different
    // objects.
    ComPtr<IDDVarType> type() const { return get<IDDVarType>(variable(), &IDDVariable::get_Type); }
    ComPtr<IDDClassFlags> class_flags() const { return get<IDDClassFlags>(variable(), &IDDVariable::get_Class); }

    void label(const char16_t* text) { check(variable()->put_Label(Bstr(text).get())); }
    void help(const char16_t* text) { check(variable()->put_Help(Bstr(text).get())); }
    void constant_unit(const char16_t* text) { check(variable()->put_ConstantUnit(Bstr(text).get())); }

    // Clears all 13 class flags, then sets each listed flag to True. For example, classes({Sensor,
    // Hart}) writes Flag(0..12) = False, then Flag(0) = True and Flag(7) = True. An empty list
    // leaves every flag False.
    void classes(std::initializer_list<ClassFlag> flags)
    {
        ComPtr<IDDClassFlags> set = class_flags();
        // ResetClassFlags needs a pointer to a pointer: set keeps the object alive while raw lends
        // its address.
        IDDClassFlags* raw = set.get();
        ResetClassFlags(kernel_, component_model_, &raw);
        for (ClassFlag flag : flags) {
            LONG index = flag;
            check(class_flags()->put_Flag(&index, VARIANT_TRUE));
        }
    }

    // Sets one direction to True and leaves the other alone. handling and handling_when reach this
    // only after ResetHandling has cleared both directions.
    void set_handling(DDHandlingFlag flag)
    {
        LONG index = static_cast<LONG>(flag);
        check(variable()->put_Handling(&index, VARIANT_TRUE));
    }

    void handling(Handling h)
    {
        ResetHandling(kernel_, component_model_, obj_);
        write_handling(h);
    }

    void handling_when(const char16_t* other, std::int16_t value)
    {
        // Both directions are cleared before the other variable is resolved, so if resolving it or
        // reading its value fails, this variable is left with neither Read nor Write.
        ResetHandling(kernel_, component_model_, obj_);
        ComPtr<IDDVariable> resolved =
            as<IDDVariable>(resolve(&IDDKernel::ResolveVariable, other, DDItemKind::Variable));
        Variant current;
        check(resolved->get_Value(&current));
        Variant wanted{SHORT{value}};
        // Only a number, or no value (counted as 0), can equal the wanted one: a
        // text, even one that spells the number, or a null value never enables writing.
        const bool equal = is_number_or_empty(current) && VarCmp(&current, &wanted) == VARCMP_EQ;
        // For example, with value 1: if the other variable holds VT_I4 1, the result is ReadWrite;
        // if it holds the text "1" or the number 2, the result is Read.
        write_handling(equal ? Handling::ReadWrite : Handling::Read);
    }

    // Step 5: the type object, type code and (but for Float) size.
    void begin_type(DDVarTypeCode code, std::optional<std::int16_t> size)
    {
        // Only Float and Integer get a newly created type object. Every other code, Unsigned
        // included, writes its code and size onto whatever type the variable already holds.
        if (code == DDVarTypeCode::Float || code == DDVarTypeCode::Integer) {
            ComPtr<IDDVarType> fresh = create<IDDVarType>(CLSID_DDVarType);
            check(variable()->putref_Type(fresh.get()));
        }
        LONG type_code = static_cast<LONG>(code);
        // type() reads the type again here, so after putref_Type it returns the object just
        // created.
        check(type()->put_TypeCode(&type_code));
        // floating passes no size, so a Float type never has Size written; every other typed step
        // passes one.
        if (size) {
            SHORT bytes = *size;
            check(type()->put_Size(&bytes));
        }
    }

    // The defaults are written first: scaling 1 as a 16-bit integer, both formats %G, and a
    // min/max bound of 0. Any given field then overwrites its default, and a given scaling is
    // written as a double.
    void arithmetic(const Arithmetic& a)
    {
        write_scaling(Variant{SHORT{1}});
        write_display_format(u"%G");
        write_edit_format(u"%G");
        SHORT upper_bound = 0;
        // A bound of 0 matches the single min/max slot, index 0, that write_limit writes.
        check(type()->put_MinMaxUpperBound(&upper_bound));
        if (a.min) write_limit(&IDDVarType::put_MinValue, *a.min);
        if (a.max) write_limit(&IDDVarType::put_MaxValue, *a.max);
        if (a.display_format) write_display_format(a.display_format);
        if (a.edit_format) write_edit_format(a.edit_format);
        if (a.scaling) write_scaling(Variant{*a.scaling});
    }

    void enumerations(std::span<const EnumEntry> entries)
    {
        // The bound is the largest entry value and is never below 0: values 0, 1 and 5 give 5, and
        // an empty table gives 0.
        LONG bound = largest(entries, &EnumEntry::value);
        check(type()->put_EnumUpperBound(&bound));
        for (const EnumEntry& e : entries) {
            ComPtr<IDDEnumValue> value = create<IDDEnumValue>(CLSID_DDEnumValue);
            check(value->put_Value(e.value));
            write_description(value.get(), e.text, e.borrowed_from, e.value);
            // The empty help for a borrowed entry is forced here and is not read from the entry's
            // help field.
            check(value->put_Help(Bstr(e.borrowed_from ? u"" : e.help).get()));
            IDDEnumValue* raw = value.get();
            check(type()->putref_Enumeration(e.value, &raw));
        }
    }

    void bits(std::span<const BitEntry> bits)
    {
        // The bound is the largest mask, so masks 0x01 and 0x40 give 64.
        LONG bound = largest(bits, &BitEntry::mask);
        check(type()->put_BitEnumUpperBound(&bound));
        for (const BitEntry& b : bits) {
            ComPtr<IDDBitEnumValue> value = create<IDDBitEnumValue>(CLSID_DDBitEnumValue);
            check(value->put_Value(b.mask));
            // The mask is also the value looked up in a borrowed code table, so that table needs
            // an enumeration stored under the mask's value.
            write_description(value.get(), b.text, b.borrowed_from, b.mask);
            check(value->put_Help(Bstr(b.borrowed_from ? u"" : b.help).get()));
            // Actions and functional class are always set to null; only the status class depends
            // on the entry.
            check(value->putref_Actions(nullptr));
            check(value->putref_FunctionalClass(nullptr));
            if (b.has_status_class)
                status_class(value.get(), b.status);
            else
                check(value->putref_StatusClass(nullptr));
            IDDBitEnumValue* raw = value.get();
            check(type()->putref_BitEnumeration(b.mask, &raw));
        }
    }

    // The order matters. IndexedArray is set from the resolved array's item view, then IndexValues
    // is set to an empty list. Only then is IndexedArray read back so its elements can be walked,
    // adding each element's Index to that list. For example, elements with indices 1, 2 and 4 add
    // 1, 2 and 4.
    void index_values(const char16_t* item_array)
    {
        ComPtr<IDDArray> array = as<IDDArray>(resolve(&IDDKernel::ResolveArray, item_array, DDItemKind::ItemArray));
        ComPtr<IDDItem> item = get<IDDItem>(array.get(), &IDDArray::get_Item);
        ComPtr<IDDVarType> holder = type();
        ComPtr<IDispatch> view = get<IDispatch>(item.get(), &IDDItem::get_Array);
        IDispatch* raw_view = view.get();
        check(holder->putref_IndexedArray(&raw_view));

        holder = type();
        ComPtr<IDDValues> fresh = create<IDDValues>(CLSID_DDValues);
        IDDValues* raw_values = fresh.get();
        check(holder->putref_IndexValues(&raw_values));

        ComPtr<IDDArray> indexed = get<IDDArray>(type().get(), &IDDVarType::get_IndexedArray);
        ComPtr<IDDArrayElements> elements = get<IDDArrayElements>(indexed.get(), &IDDArray::get_Elements);
        for_each_listed<IDDArrayElement>(elements.get(), [&](const ComPtr<IDDArrayElement>& element) {
            // The values list is read from the type again for each element instead of reusing
            // fresh.
            ComPtr<IDDValues> values = get<IDDValues>(type().get(), &IDDVarType::get_IndexValues);
            SHORT index = 0;
            check(element->get_Index(&index));
            Variant item_index{index};
            check(values->Add(&item_index));
        });
    }

    // Builds a new list holding this one method and attaches it. A second call attaches another
    // one-entry list instead of adding to the first.
    void edit_actions(const char16_t* method)
    {
        ComPtr<IDDReferenceList> list = create<IDDReferenceList>(CLSID_DDReferenceList);
        ComPtr<IDDReference> reference = define_reference(method, DDItemKind::Method);
        IDDReference* raw = reference.get();
        LONG before = 1, after = 0;
        check(list->Add(&raw, &before, &after));
        check(variable()->putref_EditActions(list.get()));
    }

private:
    static bool is_number_or_empty(const VARIANT& v)
    {
        // VT_BYREF is masked off, so a number passed by reference also counts. Types not listed,
        // such as VT_CY, VT_DATE, VT_I8 or VT_BSTR, give false.
        switch (v.vt & ~VT_BYREF) {
            case VT_EMPTY:
            case VT_I2:
            case VT_I4:
            case VT_UI1:
            case VT_R4:
            case VT_R8:
            case VT_BOOL:
                return true;
            default:
                return false;
        }
    }

    void write_handling(Handling h)
    {
        switch (h) {
            case Handling::Read:
                set_handling(DDHandlingFlag::Read);
                break;
            case Handling::Write:
                set_handling(DDHandlingFlag::Write);
                break;
            case Handling::ReadWrite:
                set_handling(DDHandlingFlag::Read);
                set_handling(DDHandlingFlag::Write);
                break;
        }
    }

    // Each call defines a new reference from the name and kind, then asks the kernel through the
    // given member, such as ResolveVariable or ResolveArray. The result comes back as IDispatch
    // for the caller to narrow.
    ComPtr<IDispatch> resolve(HRESULT (IDDKernel::*resolver)(IDDReference**, IDispatch**), const char16_t* name,
                              DDItemKind kind)
    {
        ComPtr<IDDReference> reference = define_reference(name, kind);
        IDDReference* raw = reference.get();
        return get<IDispatch>(need(ComPtr<IDDKernel>(kernel_)).get(), resolver, &raw);
    }

    // Own text, or the Description of the code table's entry with the same value.
    template <class Entry>
    void write_description(Entry* target, const char16_t* own, const char16_t* code_table, LONG value)
    {
        // With no code table, the entry's own text is written; when a table is named, the own text
        // is ignored.
        if (!code_table) {
            check(target->put_Description(Bstr(own).get()));
            return;
        }
        // The lookup goes from the table variable to its Item, then to that item's Variable view,
        // then to the view's Type, and finally to the Enumeration stored under value. That
        // enumeration's Description is copied as is.
        ComPtr<IDDVariable> table =
            as<IDDVariable>(resolve(&IDDKernel::ResolveVariable, code_table, DDItemKind::Variable));
        ComPtr<IDDItem> item = get<IDDItem>(table.get(), &IDDVariable::get_Item);
        ComPtr<IDDVariable> view = as<IDDVariable>(get<IDispatch>(item.get(), &IDDItem::get_Variable));
        ComPtr<IDDVarType> table_type = get<IDDVarType>(view.get(), &IDDVariable::get_Type);
        ComPtr<IDDEnumValue> lent = get<IDDEnumValue>(table_type.get(), &IDDVarType::get_Enumeration, value);
        Bstr text;
        check(lent->get_Description(text.put()));
        check(target->put_Description(text.get()));
    }

    // Writes a new status class, reads it back and gives it a new, empty output list. It then sets
    // the flags and appends the outputs in description order, up to 8 flags and 2 outputs, the
    // sizes of the StatusClass arrays.
    void status_class(IDDBitEnumValue* bit, const StatusClass& status)
    {
        ComPtr<IDDStatusClass> fresh = create<IDDStatusClass>(CLSID_DDStatusClass);
        check(bit->putref_StatusClass(fresh.get()));
        ComPtr<IDDStatusClass> holder = get<IDDStatusClass>(bit, &IDDBitEnumValue::get_StatusClass);
        ComPtr<IDDOutputStatuses> outputs = create<IDDOutputStatuses>(CLSID_DDOutputStatuses);
        check(holder->putref_OutputStatuses(outputs.get()));
        for (std::uint8_t i = 0; i < status.flag_count; ++i) {
            LONG index = status.flags[i];
            check(get<IDDStatusClass>(bit, &IDDBitEnumValue::get_StatusClass)->put_Flag(&index, VARIANT_TRUE));
        }
        for (std::uint8_t i = 0; i < status.output_count; ++i) {
            const OutputStatus& o = status.outputs[i];
            ComPtr<IDDOutputStatus> output = create<IDDOutputStatus>(CLSID_DDOutputStatus);
            check(output->put_Kind(o.kind));
            LONG manual = static_cast<LONG>(DDOutputFlag::Manual), bad = static_cast<LONG>(DDOutputFlag::Bad);
            // Manual and Bad are both written on every output, False included, so each new output
            // has both flags set explicitly.
            check(output->put_Flag(&manual, o.manual ? VARIANT_TRUE : VARIANT_FALSE));
            check(output->put_Flag(&bad, o.bad ? VARIANT_TRUE : VARIANT_FALSE));
            ComPtr<IDDStatusClass> current = get<IDDStatusClass>(bit, &IDDBitEnumValue::get_StatusClass);
            ComPtr<IDDOutputStatuses> list = get<IDDOutputStatuses>(current.get(), &IDDStatusClass::get_OutputStatuses);
            IDDOutputStatus* raw = output.get();
            check(list->Add(&raw));
        }
    }

    void write_scaling(Variant factor) { check(type()->put_ScalingFactor(&factor)); }
    void write_display_format(const char16_t* format)
    {
        Bstr text(format);
        check(type()->put_DisplayFormat(text.ref()));
    }
    void write_edit_format(const char16_t* format)
    {
        Bstr text(format);
        check(type()->put_EditFormat(text.ref()));
    }
    void write_limit(HRESULT (IDDVarType::*writer)(LONG*, VARIANT*), std::int32_t limit)
    {
        // Limits travel as 16-bit integers when they fit, else as 32-bit ones.
        const bool fits = limit >= std::numeric_limits<SHORT>::min() && limit <= std::numeric_limits<SHORT>::max();
        // For example, 100 and -32768 are sent as 16-bit values, while 40000 and -40000 are sent
        // as 32-bit values.
        Variant value = fits ? Variant{static_cast<SHORT>(limit)} : Variant{LONG{limit}};
        LONG index = 0;
        check((type().get()->*writer)(&index, &value));
    }

    template <class Entry>
    static LONG largest(std::span<const Entry> entries, std::int32_t Entry::*field)
    {
        // Starting at 0 is what makes an empty table, or one with only negative values, give a
        // bound of 0.
        LONG bound = 0;
        for (const Entry& e : entries) bound = std::max<LONG>(bound, e.*field);
        return bound;
    }

    // These are stored as raw pointers for the length of one build_variable call.
    IDDKernel* kernel_;
    IDDComponentModel* component_model_;
    IDDVariable** obj_;
};

// Steps keep no state of their own, so calling a step twice repeats its host calls.
void VariableSteps::label(const char16_t* text)
{
    recipe_.label(text);
}
void VariableSteps::help(const char16_t* text)
{
    recipe_.help(text);
}
void VariableSteps::classes(std::initializer_list<ClassFlag> flags)
{
    recipe_.classes(flags);
}
void VariableSteps::handling(Handling h)
{
    recipe_.handling(h);
}
void VariableSteps::handling_when(const char16_t* variable, std::int16_t value)
{
    recipe_.handling_when(variable, value);
}
void VariableSteps::constant_unit(const char16_t* text)
{
    recipe_.constant_unit(text);
}

void VariableSteps::floating(const Arithmetic& a)
{
    recipe_.begin_type(DDVarTypeCode::Float, std::nullopt);
    recipe_.arithmetic(a);
}
void VariableSteps::integer(std::int16_t size, const Arithmetic& a)
{
    recipe_.begin_type(DDVarTypeCode::Integer, size);
    recipe_.arithmetic(a);
}
// Shares the arithmetic defaults and overrides with floating and integer, but keeps the variable's
// existing type object.
void VariableSteps::unsigned_integer(std::int16_t size, const Arithmetic& a)
{
    recipe_.begin_type(DDVarTypeCode::Unsigned, size);
    recipe_.arithmetic(a);
}
void VariableSteps::enumerated(std::int16_t size, std::span<const EnumEntry> entries)
{
    recipe_.begin_type(DDVarTypeCode::Enumerated, size);
    recipe_.enumerations(entries);
}
void VariableSteps::bit_enumerated(std::int16_t size, std::span<const BitEntry> bits)
{
    recipe_.begin_type(DDVarTypeCode::BitEnumerated, size);
    recipe_.bits(bits);
}
void VariableSteps::index(std::int16_t size, const char16_t* item_array)
{
    recipe_.begin_type(DDVarTypeCode::Index, size);
    recipe_.index_values(item_array);
}
// ascii, packed_ascii and date write only the type code and size; no further type detail follows.
void VariableSteps::ascii(std::int16_t size)
{
    recipe_.begin_type(DDVarTypeCode::Ascii, size);
}
void VariableSteps::packed_ascii(std::int16_t size)
{
    recipe_.begin_type(DDVarTypeCode::PackedAscii, size);
}
void VariableSteps::date(std::int16_t size)
{
    recipe_.begin_type(DDVarTypeCode::Date, size);
}
void VariableSteps::edit_actions(const char16_t* method)
{
    recipe_.edit_actions(method);
}

HRESULT build_variable(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj,
                       VariableDescription describe)
{
    return guarded([&] {
        // The slot is rejected here, before a recipe exists, because every step dereferences it
        // without checking.
        if (!Obj || !*Obj) throw HostFailure{missing_object_status};
        VariableRecipe recipe(Kernel, ComponentModel, Obj);
        VariableSteps steps(recipe);
        // Steps run in the order the description calls them, and a throw from any step skips the
        // steps after it.
        describe(steps);
    });
}

}  // namespace pelmora

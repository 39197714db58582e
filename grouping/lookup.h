// The array-and-collection lookup: from an item array, through one of its
// elements and, where a member is named, the member of the collection that
// element designates, to the found item's own reference.
//
// Every item that reaches the dynamic variables or a transmitter variable by
// path (the standard commands, the menus, the edit display, the item array
// dynamic_variables, the write-as-one relation, the standard method bodies)
// describes its path as a constant Lookup and runs it at every build. Nothing
// is cached: each run asks the host afresh, so the result follows the current
// values of the index variables.
//
// A path that does not resolve is not a failure: the lookup writes exactly one
// reference-error message to the component model's message log and gives no
// object. A host call that fails, or an object the host must give and does
// not (the array at the head of a builder's path, its generic view, an index
// variable, the array view of the array or the collection view of the
// element, both passed on untyped), ends the operation through HostFailure
// like any other host call, without a message. Run it inside the builder's
// guarded(...) block.
//
// How each caller states its path and what it does with a failed one:
//
//   Standard commands: PV.DIGITAL_VALUE of command 1; the data item is added
//   either way, with no object as its reference after a failure:
//       constexpr Lookup pv_digital_value{u"dynamic_variables", at(1), u"DIGITAL_VALUE", a_variable,
//                                         {universal_library, 668, 132}};
//       check(item->putref_Reference(look_up(Kernel, ComponentModel, pv_digital_value).get()));
//   Command 33 takes the element from an index variable:
//       Lookup{u"transmitter_variables", at_value_of(u"transmitter_variable_code_1"), u"DIGITAL_UNITS",
//              a_variable, {common_practice_library, line, column}}
//
//   Menus (primary-variable entries): the entry is added either way, with no
//   reference after a failure:
//       Lookup{u"dynamic_variables", at(1), u"DIGITAL_VALUE", menu_entry_kinds, {device_source, 5275, 30}}
//       check(entry->putref_Reference(look_up(Kernel, ComponentModel, path).get()));
//
//   Edit display rerange: edit items accept edit_item_kinds, display items
//   variables; an entry is inserted either way, as for the menus:
//       Lookup{u"dynamic_variables", at(1), u"DIGITAL_UNITS", edit_item_kinds, {device_source, 6651, 30}}
//       Lookup{u"dynamic_variables", at(1), u"UPPER_SENSOR_LIMIT", variables, {device_source, 6656, 30}}
//
//   dynamic_variables (element step only, no kind test): the element is added
//   either way; its Reference is not set at all after a failure:
//       Lookup{u"tertiary_variables", at_value_of(u"tertiary_variable_code"), nullptr, any_kind,
//              {device_source, 1215, 31}}
//       if (auto found = look_up(Kernel, ComponentModel, path)) check(element->putref_Reference(found.get()));
//
//   range_wao: a member whose path fails is left out, nothing is created for it:
//       Lookup{u"dynamic_variables", at(1), u"LOWER_RANGE_VALUE", variables, {device_source, 6640, 27}}
//       auto found = look_up(Kernel, ComponentModel, path);
//       if (!found) continue;
//
//   Standard method bodies: the array at the head is tested too and given to
//   ArrayElement as resolved; a missing array or element ends the lookup
//   without a message; the element must be a collection (refused at its own
//   position); the service receives the member's item name, or "!Nothing!":
//       constexpr Lookup analog_value{u"dynamic_variables", at(1), u"ANALOG_VALUE", variables,
//                                     {common_practice_2_library, 435, 69},
//                                     ArrayHead::Tested, collections, {common_practice_2_library, 435, 63}};
//       std::u16string name = look_up_name(Kernel, ComponentModel, analog_value);
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "host/interfaces.h"
#include "platform/comptr.h"

namespace pelmora {

// ---- message positions ----------------------------------------------------------

// The description sources a path can stand in. The library paths hold two
// backslash characters between their parts, as the host shows them.
inline constexpr std::u16string_view device_source = u"K419E0201.ddl";
inline constexpr std::u16string_view universal_library = u"00\\\\02\\\\0501\\\\UNIV5.DDL";
inline constexpr std::u16string_view common_practice_library = u"00\\\\03\\\\0701\\\\COMMON7.DDL";
inline constexpr std::u16string_view common_practice_2_library = u"00\\\\03\\\\0702\\\\CMN7_2.DDL";

// Where a path stands in its source.
struct SourcePosition {
    std::u16string_view source;
    int line = 0;
    int column = 0;
};

// One reference-error message: the source, ":", the line right-aligned in
// four characters, ",", the column right-aligned in three, ": " and the text.
//   reference_error({universal_library, 668, 132}, evaluates_to_nothing)
//     == u"00\\\\02\\\\0501\\\\UNIV5.DDL: 668,132: reference evaluates to Nothing"
std::u16string reference_error(const SourcePosition& at, std::u16string_view text);

// The text for an element or member that the host does not give.
inline constexpr std::u16string_view evaluates_to_nothing = u"reference evaluates to Nothing";

// ---- accepted kinds -------------------------------------------------------------

// The kinds a found item may have, with the text that refuses any other.
// No kinds: no test at all.
struct AcceptedKinds {
    std::uint32_t kinds = 0;  // bit (1 << kind code) per accepted DDItemKind
    std::u16string_view refusal;

    constexpr bool tests() const { return kinds != 0; }
    constexpr bool accepts(LONG kind) const { return kind >= 0 && kind < 32 && (kinds >> kind & 1u) != 0; }
};

constexpr AcceptedKinds accepted(std::initializer_list<DDItemKind> kinds, std::u16string_view refusal)
{
    AcceptedKinds a{0, refusal};
    for (DDItemKind k : kinds) a.kinds |= 1u << to_code(k);
    return a;
}

inline constexpr AcceptedKinds any_kind{};
// The standard commands' data items.
inline constexpr AcceptedKinds a_variable = accepted({DDItemKind::Variable}, u"reference must evaluate to variable");
// range_wao, the edit display's display items, the method bodies' member step.
inline constexpr AcceptedKinds variables = accepted({DDItemKind::Variable}, u"reference must evaluate to variables");
// The method bodies' element step.
inline constexpr AcceptedKinds collections =
    accepted({DDItemKind::Collection}, u"reference must evaluate to collections");
// Menu entries (the text ends in a blank).
inline constexpr AcceptedKinds menu_entry_kinds =
    accepted({DDItemKind::Variable, DDItemKind::Menu, DDItemKind::EditDisplay, DDItemKind::Method},
             u"reference must evaluate to variables, menus, edit displays, or methods ");
// The edit display's edit items.
inline constexpr AcceptedKinds edit_item_kinds =
    accepted({DDItemKind::Variable, DDItemKind::WriteAsOneRelation},
             u"reference must evaluate to variables or write as one relations");

// ---- the path ---------------------------------------------------------------------

// The element index: a constant, handed over as a 16-bit integer, or the
// current value of an index variable, handed over unchanged.
struct ElementIndex {
    std::int16_t constant = 0;
    const char16_t* variable = nullptr;
};
constexpr ElementIndex at(std::int16_t index)
{
    return {index, nullptr};
}
constexpr ElementIndex at_value_of(const char16_t* index_variable)
{
    return {0, index_variable};
}

// How the array at the head of the path is used.
enum class ArrayHead {
    // Item builders: IDDArray.Item, then IDDItem.Array goes to ArrayElement.
    // The array must be there (else the build fails); a missing element
    // writes "reference evaluates to Nothing".
    Viewed,
    // Method bodies: the resolved array itself goes to ArrayElement. A
    // missing array or element ends the lookup without a message.
    Tested,
};

struct Lookup {
    const char16_t* array;             // item array at the head, resolved as ItemArray
    ElementIndex index;                //
    const char16_t* member = nullptr;  // collection member; none: the element step only
    AcceptedKinds accepts = any_kind;  // test of the found item's kind
    SourcePosition at;                 // position of the messages (of the member step where it has its own)
    ArrayHead head = ArrayHead::Viewed;
    // Method bodies only: the element's kind is tested before its member is
    // taken, with the refusal written at the element's own position.
    AcceptedKinds element_accepts = any_kind;
    SourcePosition element_at{};
};

// Runs the path: the found item's own reference, or no object when the path
// does not resolve (after writing its one message, if any).
ComPtr<IDDReference> look_up(IDDKernel* kernel, IDDComponentModel* component_model, const Lookup& path);

// What a method body hands a service in place of a variable that no path reaches.
inline constexpr std::u16string_view nothing_name = u"!Nothing!";

// Runs the path and gives the found item's name (IDDReference.Name), or "!Nothing!".
std::u16string look_up_name(IDDKernel* kernel, IDDComponentModel* component_model, const Lookup& path);

}  // namespace pelmora

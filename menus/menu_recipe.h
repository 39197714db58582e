// The menu recipe: how a menu's or the edit display's description becomes
// host calls. A description is a label and a constant table of entries in
// list order; one engine makes every host call.
//
//   constexpr MenuEntry flow_units_config_entries[] = {
//       variable(u"flow_units", DisplayValue),
//       menu(u"special_units"),
//   };
//
//   HRESULT ComputeMenuAttrs_flow_units_config(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
//   {
//       return build_menu(Kernel, ComponentModel, Obj, u"Flow Units", flow_units_config_entries);
//   }
//
// A primary-variable entry names a member of the collection at element 1 of
// `dynamic_variables` and its source position; it is looked up at every
// build, and a lookup that finds nothing writes its reference-error message
// and leaves the entry without a reference.
#pragma once

#include <cstdint>
#include <span>

#include "grouping/lookup.h"
#include "host/codes.h"
#include "host/interfaces.h"

namespace pelmora {
// Inline: the short entry names stay apart from other recipes' helpers.
inline namespace menu_recipe {

// The qualifiers an entry has; each one it has is set True, DisplayValue first.
enum MenuQualifiers : std::uint8_t {
    NoQualifier = 0,
    DisplayValue = 1 << 0,
    ReadOnly = 1 << 1,
};
constexpr MenuQualifiers operator|(MenuQualifiers a, MenuQualifiers b)
{
    return static_cast<MenuQualifiers>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

// `dynamic_variables[1].member`, written at `line`, `column` of the device's own source.
constexpr Lookup primary_variable_member(const char16_t* member, AcceptedKinds accepts, int line, int column)
{
    return {u"dynamic_variables", at(1), member, accepts, {device_source, line, column}};
}

struct MenuEntry {
    const char16_t* name;  // the item named; none for a primary-variable entry
    DDItemKind kind;
    MenuQualifiers qualifiers;
    Lookup path;  // of a primary-variable entry
};

constexpr MenuEntry variable(const char16_t* name, MenuQualifiers qualifiers = NoQualifier)
{
    return {name, DDItemKind::Variable, qualifiers, {}};
}
constexpr MenuEntry menu(const char16_t* name, MenuQualifiers qualifiers = NoQualifier)
{
    return {name, DDItemKind::Menu, qualifiers, {}};
}
constexpr MenuEntry edit_display(const char16_t* name, MenuQualifiers qualifiers = NoQualifier)
{
    return {name, DDItemKind::EditDisplay, qualifiers, {}};
}
constexpr MenuEntry method(const char16_t* name, MenuQualifiers qualifiers = NoQualifier)
{
    return {name, DDItemKind::Method, qualifiers, {}};
}
// `dynamic_variables[1].member`: a variable, menu, edit display or method.
constexpr MenuEntry primary_variable(const char16_t* member, int line, int column, MenuQualifiers qualifiers)
{
    return {nullptr, DDItemKind::Variable, qualifiers, primary_variable_member(member, menu_entry_kinds, line, column)};
}

// Sets the label, gives the menu a fresh entry list and appends every entry
// in table order. Returns the status of the first failed host call, or S_OK;
// what was set before a failure stays.
HRESULT build_menu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj, const char16_t* label,
                   std::span<const MenuEntry> entries);

// An entry of an edit display's list: a named item, or a member of the
// primary variable's collection with the kinds the list accepts.
struct EditDisplayEntry {
    const char16_t* name;  // none for a looked-up entry
    DDItemKind kind;
    Lookup path;
};

constexpr EditDisplayEntry named(const char16_t* name, DDItemKind kind)
{
    return {name, kind, {}};
}
constexpr EditDisplayEntry primary_variable(const char16_t* member, AcceptedKinds accepts, int line, int column)
{
    return {nullptr, DDItemKind::Variable, primary_variable_member(member, accepts, line, column)};
}

// Sets the label, then gives the edit display a fresh edit-item list and a
// fresh display-item list, each filled from its last entry to its first with
// every entry inserted at the front, so that each list ends in table order.
HRESULT build_edit_display(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDEditDisplay** Obj,
                           const char16_t* label, std::span<const EditDisplayEntry> edit_items,
                           std::span<const EditDisplayEntry> display_items);

}  // namespace menu_recipe
}  // namespace pelmora

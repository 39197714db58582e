// The grouping recipes: how the description's item arrays, collections and
// relations become host calls. Each item is a constant table next to its
// builder, handed whole to the engine of its kind:
//
//   constexpr RelationVariables pv_governed[] = {u"flow_value", u"flow_upper_range_value", ...};
//   HRESULT ComputeUnitSpecifier_pv_unit_relation(IDDKernel*, IDDComponentModel*, IDDUnitRelation** Obj)
//   {
//       return build_unit_relation(Obj, u"flow_units", pv_governed);
//   }
//
// Every engine gives its item fresh lists before filling them, so a second
// build replaces the first instead of adding to it. A failed host call ends
// the build with its status; what was set before it stays on the object.
#pragma once

#include <cstdint>
#include <span>

#include "grouping/lookup.h"
#include "host/interfaces.h"

namespace pelmora {

// ---- item arrays -------------------------------------------------------------------

// One element: its index, what it designates (an item named directly, or the
// element that a lookup finds at every build), its description and help.
struct ElementDescription {
    std::int16_t index;
    const char16_t* item;  // null when found by `path`
    DDItemKind kind;
    Lookup path;
    const char16_t* description;
    const char16_t* help;
};
constexpr ElementDescription element(std::int16_t index, const char16_t* item, DDItemKind kind,
                                     const char16_t* description, const char16_t* help)
{
    return {index, item, kind, Lookup{}, description, help};
}
// After a failed lookup the element is still added, without a reference.
constexpr ElementDescription found_element(std::int16_t index, const Lookup& path, const char16_t* description,
                                           const char16_t* help)
{
    return {index, nullptr, DDItemKind::Variable, path, description, help};
}

// Help, then a new element list filled in table order.
HRESULT build_array(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDArray** Obj, const char16_t* help,
                    std::span<const ElementDescription> elements);

// ---- collections --------------------------------------------------------------------

// One member: its name, the variable it names, its description and help ("" where it has none).
struct MemberDescription {
    const char16_t* name;
    const char16_t* variable;
    const char16_t* description;
    const char16_t* help;
};

// Label, help, then a new member list filled in table order.
HRESULT build_collection(IDDCollection** Obj, const char16_t* label, const char16_t* help,
                         std::span<const MemberDescription> members);

// ---- relations -----------------------------------------------------------------------

// The variables a relation names, in order.
using RelationVariables = const char16_t*;

// The units variable, then a new list of the variables it governs.
HRESULT build_unit_relation(IDDUnitRelation** Obj, const char16_t* unit, std::span<const RelationVariables> governed);

// A new list of the refreshed variables, filled, then one of the trigger variables.
HRESULT build_refresh_relation(IDDRefreshRelation** Obj, std::span<const RelationVariables> refreshed,
                               std::span<const RelationVariables> triggers);

// A new member list, then one member for each path that finds its variable, in
// order; a path that does not resolve is left out (its lookup wrote why).
HRESULT build_write_as_one(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDWriteAsOneRelation** Obj,
                           std::span<const Lookup> members);

}  // namespace pelmora

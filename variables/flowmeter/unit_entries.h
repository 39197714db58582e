// Unit entries of the flowmeter's units variables. Most take their text from
// the HART engineering-unit table, by unit code; the few with texts of their
// own write them as ordinary entries.
#pragma once

#include <cstdint>

#include "frame/variable_recipe.h"

namespace pelmora {

inline constexpr const char16_t* units_code_table = u"units_code";

// An entry whose text is that of the engineering-unit table's entry `code`.
constexpr EnumEntry unit_from_table(std::int32_t code)
{
    return borrowed(code, units_code_table);
}

// Percent alone: the unit of the verification deviations.
inline constexpr EnumEntry percent_unit_entries[] = {unit_from_table(57)};

}  // namespace pelmora

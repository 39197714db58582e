// The totalizer unit list: the volume, mass and length units a total (and the
// pulse scaling) can be counted in, ending with the special unit 253. The
// order is the device's own, not ascending. The liquid barrel carries its own
// texts; every other entry borrows its text from the HART unit table.
#pragma once

#include <span>

#include "frame/variable_recipe.h"
#include "variables/flowmeter/unit_entries.h"

namespace pelmora {

inline constexpr EnumEntry totalizer_units[] = {
    entry(124, u"bbl(liq)|fr|bbl(liq)|de|bbl(fl.)|kt|.b.bbl(liq).e.",
          u"Liquid barrel.|fr|Baril liquide|de|Barrel flüssig|kt|ekitai bareru."),
    unit_from_table(46),
    unit_from_table(112),
    unit_from_table(43),
    unit_from_table(44),
    unit_from_table(40),
    unit_from_table(42),
    unit_from_table(61),
    unit_from_table(41),
    unit_from_table(45),
    unit_from_table(62),
    unit_from_table(63),
    unit_from_table(64),
    unit_from_table(253),
};

// The list without the special unit: the base units a special unit is converted from.
inline constexpr std::span<const EnumEntry> totalizer_units_without_special =
    std::span(totalizer_units).first(std::size(totalizer_units) - 1);

}  // namespace pelmora

// The totalizer unit list: the volume, mass and length units a total (and the
// pulse scaling) can be counted in, ending with the special unit 253. The
// order is the device's own, not ascending. The liquid barrel carries its own
// texts; every other entry borrows its text from the HART unit table.
#pragma once

#include <span>

#include "frame/variable_recipe.h"

namespace pelmora {

inline constexpr EnumEntry totalizer_units[] = {
    entry(124, u"bbl(liq)|fr|bbl(liq)|de|bbl(fl.)|kt|.b.bbl(liq).e.",
          u"Liquid barrel.|fr|Baril liquide|de|Barrel flüssig|kt|ekitai bareru."),
    borrowed(46, u"units_code"),
    borrowed(112, u"units_code"),
    borrowed(43, u"units_code"),
    borrowed(44, u"units_code"),
    borrowed(40, u"units_code"),
    borrowed(42, u"units_code"),
    borrowed(61, u"units_code"),
    borrowed(41, u"units_code"),
    borrowed(45, u"units_code"),
    borrowed(62, u"units_code"),
    borrowed(63, u"units_code"),
    borrowed(64, u"units_code"),
    borrowed(253, u"units_code"),
};

// The list without the special unit: the base units a special unit is converted from.
inline constexpr std::span<const EnumEntry> totalizer_units_without_special =
    std::span(totalizer_units).first(std::size(totalizer_units) - 1);

}  // namespace pelmora

// What the variables of the meter verification and its checks have in common:
// they report, so the host only reads them; a check's outcome has the same
// three entries everywhere, and its measurements are floats that set only
// their display format.
#pragma once

#include "frame/variable_recipe.h"

namespace pelmora {

inline constexpr EnumEntry verification_result_entries[] = {
    entry(0, u"Not Run"),
    entry(1, u"Pass"),
    entry(2, u"Fail"),
};

inline void describe_verification_result(VariableSteps& v, const char16_t* label, const char16_t* help)
{
    v.label(label);
    v.help(help);
    v.classes({Device});
    v.handling(Handling::Read);
    v.enumerated(1, verification_result_entries);
}

inline void describe_verification_reading(VariableSteps& v, const char16_t* label, const char16_t* help,
                                          const char16_t* display_format)
{
    v.label(label);
    v.help(help);
    v.classes({Device});
    v.handling(Handling::Read);
    v.floating({.display_format = display_format});
}

}  // namespace pelmora

// What the standard commands share: positions in the standard library
// sources, the paths to the dynamic and transmitter variables, and the
// response codes that recur.
#pragma once

#include <cstdint>

#include "commands/command_recipe.h"

namespace pelmora::standard_commands {

constexpr SourcePosition universal(int line, int column)
{
    return {universal_library, line, column};
}
constexpr SourcePosition common_practice(int line, int column)
{
    return {common_practice_library, line, column};
}

// MEMBER of the dynamic variable at `index` (1 primary, 2 secondary, 3 third, 4 fourth).
constexpr DataItem dynamic_variable(std::int16_t index, const char16_t* member, SourcePosition position)
{
    return looked_up_item({u"dynamic_variables", at(index), member, a_variable, position});
}
constexpr DataItem pv(const char16_t* member, SourcePosition position)
{
    return dynamic_variable(1, member, position);
}
constexpr DataItem sv(const char16_t* member, SourcePosition position)
{
    return dynamic_variable(2, member, position);
}
constexpr DataItem tv(const char16_t* member, SourcePosition position)
{
    return dynamic_variable(3, member, position);
}
constexpr DataItem qv(const char16_t* member, SourcePosition position)
{
    return dynamic_variable(4, member, position);
}

// MEMBER of the transmitter variable that the current value of `code_variable` selects.
constexpr DataItem transmitter_variable(const char16_t* code_variable, const char16_t* member, SourcePosition position)
{
    return looked_up_item({u"transmitter_variables", at_value_of(code_variable), member, a_variable, position});
}

using enum DDResponseCodeType;

inline constexpr ResponseCode success{0, SUCCESS, u"No specific error"};
inline constexpr ResponseCode invalid_selection{2, DATA_ENTRY_ERROR, u"Invalid selection"};
inline constexpr ResponseCode too_high{3, DATA_ENTRY_ERROR, u"Value was too high"};
inline constexpr ResponseCode too_low{4, DATA_ENTRY_ERROR, u"Value was too low"};
inline constexpr ResponseCode too_few_bytes{5, MISC_ERROR, u"Too few data bytes received"};
inline constexpr ResponseCode device_error{6, MISC_ERROR, u"Field device specific error"};
inline constexpr ResponseCode write_protected{7, MODE_ERROR, u"In write protect mode"};
inline constexpr ResponseCode update_fail{8, MISC_WARNING, u"Update fail"};
inline constexpr ResponseCode in_multidrop{11, MODE_ERROR, u"In multidrop mode"};
inline constexpr ResponseCode access_restricted{16, MODE_ERROR, u"Access restricted"};

// The codes of the plain reads.
inline constexpr ResponseCode read_codes[] = {success, device_error, access_restricted};
// The codes of the reads whose values may be stale.
inline constexpr ResponseCode update_codes[] = {success, device_error, update_fail, access_restricted};
// The codes of the plain writes.
inline constexpr ResponseCode write_codes[] = {success, too_few_bytes, device_error, write_protected,
                                               access_restricted};
// The codes of the writes of a selection.
inline constexpr ResponseCode selection_codes[] = {success,      invalid_selection, too_few_bytes,
                                                   device_error, write_protected,   access_restricted};

}  // namespace pelmora::standard_commands

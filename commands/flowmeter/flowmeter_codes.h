// The response codes of the flowmeter's own commands, and the sets of them
// that recur. A code's text and type belong to each command: code 6 is the
// transmitter's own error here, and some commands give a code another type.
#pragma once

#include "commands/command_recipe.h"
#include "commands/standard/standard_items.h"

namespace pelmora::flowmeter_commands {

using enum DDResponseCodeType;

// The codes whose text and type are those of the standard commands.
using standard_commands::access_restricted;
using standard_commands::invalid_selection;
using standard_commands::success;
using standard_commands::too_few_bytes;
using standard_commands::too_high;
using standard_commands::too_low;
using standard_commands::write_protected;

inline constexpr ResponseCode transmitter_error{6, MISC_ERROR, u"Transmitter Specific Error"};
inline constexpr ResponseCode feature_not_available{17, MODE_ERROR, u"Feature Not Available"};

// Types and texts that single commands give their codes.
inline constexpr ResponseCode too_few_bytes_entry{5, DATA_ENTRY_ERROR, u"Too few data bytes received"};
inline constexpr ResponseCode write_protected_misc{7, MISC_ERROR, u"In write protect mode"};
inline constexpr ResponseCode nearest_value{8, DATA_ENTRY_WARNING, u"Set to nearest possible value"};
inline constexpr ResponseCode invalid_special_cal{10, MODE_ERROR, u"Invalid Configuration for Special Cal."};
inline constexpr ResponseCode index_not_used{6, DATA_ENTRY_ERROR, u"Index not used."};

// Every read but the read of a parameter by index.
inline constexpr ResponseCode read_codes[] = {success, transmitter_error};
// Writes of a selection.
inline constexpr ResponseCode selection_codes[] = {success, invalid_selection, too_few_bytes, transmitter_error,
                                                   write_protected};
// Writes of a value with limits.
inline constexpr ResponseCode limit_codes[] = {success,       too_high,          too_low,
                                               too_few_bytes, transmitter_error, write_protected};
// Writes of a selection and a value with limits.
inline constexpr ResponseCode selection_and_limit_codes[] = {success,       invalid_selection, too_high,       too_low,
                                                             too_few_bytes, transmitter_error, write_protected};

}  // namespace pelmora::flowmeter_commands

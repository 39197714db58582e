// The device's own HART identity codes, shared by the code tables and the
// identity variables that report them.
#pragma once

#include <cstdint>

namespace pelmora {

// Vantorell's entry in the manufacturer identification table.
inline constexpr std::int32_t vantorell_manufacturer_code = 47;

// The K419E's device type; also its model code in Vantorell's model table.
inline constexpr std::int32_t k419e_device_type_code = 45;

}  // namespace pelmora

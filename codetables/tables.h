// The entry lists of the sixteen HART code tables, as their builders hand
// them to the host. Exposed so that their contents can be checked without one.
#pragma once

#include <span>
#include <string_view>

#include "frame/variable_recipe.h"

namespace pelmora {

std::span<const EnumEntry> unique_device_type_code_entries();
std::span<const EnumEntry> vantorell_model_code_entries();
std::span<const EnumEntry> vantorell_analytical_model_code_entries();
std::span<const EnumEntry> dorvik_model_code_entries();
std::span<const EnumEntry> tallis_model_code_entries();
std::span<const EnumEntry> units_code_entries();
std::span<const EnumEntry> transfer_function_code_entries();
std::span<const EnumEntry> material_code_entries();
std::span<const EnumEntry> alarm_selection_code_entries();
std::span<const EnumEntry> write_protect_code_entries();
std::span<const EnumEntry> company_identification_code_entries();
std::span<const EnumEntry> burst_mode_control_code_entries();
std::span<const EnumEntry> physical_signaling_codes_entries();
std::span<const EnumEntry> flag_assignment_entries();
std::span<const EnumEntry> operating_mode_code_entries();
std::span<const EnumEntry> analog_output_numbers_code_entries();

struct CodeTable {
    std::string_view name;  // the variable's item name
    std::span<const EnumEntry> entries;
};

// All sixteen, in the order the catalogue registers them.
std::span<const CodeTable> code_tables();

}  // namespace pelmora

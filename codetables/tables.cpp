/*
 * Pairs each code table's item name with the span its entries builder returns, and keeps the
 * sixteen pairs in one static array that code_tables hands out as a read-only span.
 */
#include "codetables/tables.h"

#include <array>

namespace pelmora {

std::span<const CodeTable> code_tables()
{
    // The array is built once, on the first call. A function-local static is initialized
    // thread-safely, and later calls reuse the same array, so spans handed out earlier never go
    // stale.
    static const std::array<CodeTable, 16> tables{{
        {"unique_device_type_code", unique_device_type_code_entries()},
        {"vantorell_model_code", vantorell_model_code_entries()},
        {"vantorell_analytical_model_code", vantorell_analytical_model_code_entries()},
        {"dorvik_model_code", dorvik_model_code_entries()},
        {"tallis_model_code", tallis_model_code_entries()},
        {"units_code", units_code_entries()},
        {"transfer_function_code", transfer_function_code_entries()},
        {"material_code", material_code_entries()},
        {"alarm_selection_code", alarm_selection_code_entries()},
        {"write_protect_code", write_protect_code_entries()},
        {"company_identification_code", company_identification_code_entries()},
        {"burst_mode_control_code", burst_mode_control_code_entries()},
        {"physical_signaling_codes", physical_signaling_codes_entries()},
        {"flag_assignment", flag_assignment_entries()},
        {"operating_mode_code", operating_mode_code_entries()},
        {"analog_output_numbers_code", analog_output_numbers_code_entries()},
    }};
    // The array converts to a span over static storage, and nothing is copied.
    return tables;
}

}  // namespace pelmora

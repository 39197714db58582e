// The common-practice HART commands: transmitter variables, damping, range,
// EEPROM, fixed current, self test, reset, zero, units, current trims,
// additional status, sensor serial number, variable assignments, preambles,
// burst mode and all dynamic variables.
#include "commands/command_recipe.h"
#include "commands/standard/standard_items.h"
#include "frame/builders.h"

namespace pelmora {

using namespace standard_commands;
using enum DDCommandOperation;

namespace {

// Codes 0, 3, 4, 5, 6, 7 and 16, for a write of a bounded number. Unlike selection_codes it
// answers a bad value with too high or too low rather than with invalid selection. Only command 59
// uses this table.
constexpr ResponseCode value_codes[] = {success,      too_high,        too_low,          too_few_bytes,
                                        device_error, write_protected, access_restricted};

// Each code variable chooses the transmitter variable whose units and value follow it.
constexpr DataItem transmitter_variables_request[] = {
    variable_item(u"transmitter_variable_code_1").info().index(),
    variable_item(u"transmitter_variable_code_2").info().index(),
    variable_item(u"transmitter_variable_code_3").info().index(),
    variable_item(u"transmitter_variable_code_4").info().index(),
};
constexpr DataItem transmitter_variables_reply[] = {
    variable_item(u"transmitter_variable_code_1"),
    transmitter_variable(u"transmitter_variable_code_1", u"DIGITAL_UNITS", common_practice(95, 76)),
    transmitter_variable(u"transmitter_variable_code_1", u"DIGITAL_VALUE", common_practice(96, 76)),
    variable_item(u"transmitter_variable_code_2"),
    transmitter_variable(u"transmitter_variable_code_2", u"DIGITAL_UNITS", common_practice(98, 76)),
    transmitter_variable(u"transmitter_variable_code_2", u"DIGITAL_VALUE", common_practice(99, 76)),
    variable_item(u"transmitter_variable_code_3"),
    transmitter_variable(u"transmitter_variable_code_3", u"DIGITAL_UNITS", common_practice(101, 76)),
    transmitter_variable(u"transmitter_variable_code_3", u"DIGITAL_VALUE", common_practice(102, 76)),
    variable_item(u"transmitter_variable_code_4"),
    transmitter_variable(u"transmitter_variable_code_4", u"DIGITAL_UNITS", common_practice(104, 76)),
    transmitter_variable(u"transmitter_variable_code_4", u"DIGITAL_VALUE", common_practice(105, 76)),
};
// Here an invalid code is no data-entry error.
constexpr ResponseCode transmitter_variables_codes[] = {
    success, {2, MISC_ERROR, u"Invalid selection"}, too_few_bytes, device_error, update_fail, access_restricted,
};

constexpr DataItem damping_request[] = {pv(u"DAMPING_VALUE", common_practice(130, 48))};
constexpr DataItem damping_reply[] = {pv(u"DAMPING_VALUE", common_practice(135, 78))};
// Here code 8 is a data-entry warning that the value was set to the nearest possible one, while in
// update_codes 8 is update_fail. A code number means something only within its own command's
// table, so each command carries its own list.
constexpr ResponseCode damping_codes[] = {
    success,
    too_high,
    too_low,
    too_few_bytes,
    device_error,
    write_protected,
    {8, DATA_ENTRY_WARNING, u"Set to nearest possible value"},
    access_restricted,
};

// The range units come first and are marked .info(). The upper range value precedes the lower one,
// and the reply keeps the same order.
constexpr DataItem range_values_request[] = {
    pv(u"RANGE_UNITS", common_practice(162, 48)).info(),
    pv(u"UPPER_RANGE_VALUE", common_practice(162, 90)),
    pv(u"LOWER_RANGE_VALUE", common_practice(162, 132)),
};
constexpr DataItem range_values_reply[] = {
    pv(u"RANGE_UNITS", common_practice(168, 48)).info(),
    pv(u"UPPER_RANGE_VALUE", common_practice(168, 90)),
    pv(u"LOWER_RANGE_VALUE", common_practice(168, 132)),
};
// Codes 9 to 13 tell which end of the range was rejected, while 14 is only a warning. A span that
// is too small is therefore typed as a warning and not as an error, unlike 9 to 13.
constexpr ResponseCode range_values_codes[] = {
    success,
    invalid_selection,
    too_few_bytes,
    device_error,
    write_protected,
    {9, DATA_ENTRY_ERROR, u"Lower range value too high"},
    {10, DATA_ENTRY_ERROR, u"Lower range value too low"},
    {11, DATA_ENTRY_ERROR, u"Upper range value too high"},
    {12, DATA_ENTRY_ERROR, u"Upper range value too low"},
    {13, DATA_ENTRY_ERROR, u"Lower range value and upper range value out of limits"},
    {14, DATA_ENTRY_WARNING, u"Span too small"},
    access_restricted,
};

// Command 38 sends and returns no data, so no entry or byte-count codes appear; the table holds
// only 0, 6, 7 and 16.
constexpr ResponseCode reset_flag_codes[] = {success, device_error, write_protected, access_restricted};

// One array serves as both request and reply, so command 39's reply carries the same eeprom_select
// variable that was sent.
constexpr DataItem eeprom_select[] = {variable_item(u"eeprom_select")};

constexpr DataItem fixed_current_request[] = {pv(u"ANALOG_VALUE", common_practice(331, 48))};
constexpr DataItem fixed_current_reply[] = {pv(u"ANALOG_VALUE", common_practice(335, 78))};
// Holds the value-range codes of a write, plus code 11, which refuses fixed current while the
// device is in multidrop mode.
constexpr ResponseCode fixed_current_codes[] = {
    success, too_high, too_low, too_few_bytes, device_error, write_protected, in_multidrop, access_restricted,
};

// Setting zero sends no data, so too_few_bytes is absent. Codes 9 and 10 report that the applied
// process is out of range for a zero.
constexpr ResponseCode zero_codes[] = {
    success,
    device_error,
    write_protected,
    {9, PROCESS_ERROR, u"Applied process too high"},
    {10, PROCESS_ERROR, u"Applied process too low"},
    access_restricted,
};

// Written with selection_codes, so a unit the device rejects comes back as code 2, invalid
// selection, rather than as too high or too low.
constexpr DataItem units_request[] = {pv(u"DIGITAL_UNITS", common_practice(440, 48))};
constexpr DataItem units_reply[] = {pv(u"DIGITAL_UNITS", common_practice(445, 78))};

// The zero and gain trims both carry the primary variable's analog value and share dac_trim_codes.
// Only their source positions differ: 470 and 475 for zero, 503 and 508 for gain.
constexpr DataItem dac_zero_request[] = {pv(u"ANALOG_VALUE", common_practice(470, 48))};
constexpr DataItem dac_zero_reply[] = {pv(u"ANALOG_VALUE", common_practice(475, 78))};
constexpr DataItem dac_gain_request[] = {pv(u"ANALOG_VALUE", common_practice(503, 48))};
constexpr DataItem dac_gain_reply[] = {pv(u"ANALOG_VALUE", common_practice(508, 78))};
// Code 9 reports that the device is not in fixed current mode, the mode that command 40 enters and
// exits. Code 11 refuses a trim in multidrop mode.
constexpr ResponseCode dac_trim_codes[] = {
    success,
    too_high,
    too_low,
    too_few_bytes,
    device_error,
    write_protected,
    {9, MODE_ERROR, u"Not in fixed current mode"},
    in_multidrop,
    access_restricted,
};

// Five device-specific status variables in fixed order. Command 48 sets no request, so only this
// reply carries data.
constexpr DataItem additional_status_reply[] = {
    variable_item(u"xmtr_specific_status_0"), variable_item(u"xmtr_specific_status_1"),
    variable_item(u"xmtr_specific_status_2"), variable_item(u"xmtr_specific_status_3"),
    variable_item(u"xmtr_specific_status_4"),
};
// Code 8 here reads "Update In progress", a different text from update_fail although it has the
// same number and the same warning type.
constexpr ResponseCode additional_status_codes[] = {
    success,
    device_error,
    {8, MISC_WARNING, u"Update In progress"},
    access_restricted,
};

// Command 49 writes these with write_codes, so there are no range or selection codes; only byte
// count, device error, write protection and access can fail.
constexpr DataItem sensor_serial_number_request[] = {pv(u"SENSOR_SERIAL_NUMBER", common_practice(1215, 48))};
constexpr DataItem sensor_serial_number_reply[] = {pv(u"SENSOR_SERIAL_NUMBER", common_practice(1220, 78))};

// The primary and secondary variables are fixed as transmitter variables 0 and 1.
constexpr DataItem variable_assignments[] = {
    constant_item(0),
    constant_item(1),
    variable_item(u"tertiary_variable_code"),
    variable_item(u"fourth_variable_code"),
};

// One array serves as request and reply for command 59; a value out of bounds draws value_codes'
// too high or too low.
constexpr DataItem response_preambles[] = {variable_item(u"response_preambles")};
// One array serves as request and reply for command 108, checked with selection_codes.
constexpr DataItem burst_command_number[] = {variable_item(u"burst_command_number")};
// One array serves as request and reply for command 109, checked with selection_codes.
constexpr DataItem burst_mode_select[] = {variable_item(u"burst_mode_select")};

constexpr DataItem all_dynamic_variables_reply[] = {
    pv(u"DIGITAL_UNITS", common_practice(2385, 48)), pv(u"DIGITAL_VALUE", common_practice(2385, 86)),
    sv(u"DIGITAL_UNITS", common_practice(2386, 48)), sv(u"DIGITAL_VALUE", common_practice(2386, 86)),
    tv(u"DIGITAL_UNITS", common_practice(2387, 48)), tv(u"DIGITAL_VALUE", common_practice(2387, 86)),
    qv(u"DIGITAL_UNITS", common_practice(2388, 49)), qv(u"DIGITAL_VALUE", common_practice(2388, 88)),
};

}  // namespace

// A read that still has a request, because the reply's units and values are looked up through the
// four codes the request carries.
HRESULT ComputeCmdAttrs_read_transmitter_variables(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                   IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj,
                         {.number = 33,
                          .operation = READ,
                          .request = transmitter_variables_request,
                          .reply = transmitter_variables_reply,
                          .response_codes = transmitter_variables_codes});
}

// Command 34 accepts code 8 as a warning, so a reply that succeeded may carry a damping value
// other than the one sent.
HRESULT ComputeCmdAttrs_write_pv_damping_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj,
                         {.number = 34,
                          .operation = WRITE,
                          .request = damping_request,
                          .reply = damping_reply,
                          .response_codes = damping_codes});
}

// Command 35 writes the primary variable's range units and both range values in one request.
HRESULT ComputeCmdAttrs_write_pv_range_values(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj,
                         {.number = 35,
                          .operation = WRITE,
                          .request = range_values_request,
                          .reply = range_values_reply,
                          .response_codes = range_values_codes});
}

// No request or reply is given, so both members keep the recipe's default and only the code list
// is set.
HRESULT ComputeCmdAttrs_reset_configuration_change_flag(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                        IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj,
                         {.number = 38, .operation = COMMAND, .response_codes = reset_flag_codes});
}

// Typed as COMMAND rather than WRITE, although its reply echoes the request exactly as the writes
// do.
HRESULT ComputeCmdAttrs_eeprom_control(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj,
                         {.number = 39,
                          .operation = COMMAND,
                          .request = eeprom_select,
                          .reply = eeprom_select,
                          .response_codes = selection_codes});
}

// The request and reply arrays differ only by source position, so the reply reports the analog
// value the device applied.
HRESULT ComputeCmdAttrs_enter_exit_fixed_pv_current_mode(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                         IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj,
                         {.number = 40,
                          .operation = COMMAND,
                          .request = fixed_current_request,
                          .reply = fixed_current_reply,
                          .response_codes = fixed_current_codes});
}

HRESULT ComputeCmdAttrs_perform_transmitter_self_test(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                      IDDCommand** Obj)
{
    // No data either way; only codes 0, 6 and 16 are listed for the self test.
    return build_command(Kernel, ComponentModel, Obj,
                         {.number = 41, .operation = COMMAND, .response_codes = read_codes});
}

HRESULT ComputeCmdAttrs_perform_master_reset(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    // Shares read_codes with command 41, so a reset reports only success, device error or access
    // restricted.
    return build_command(Kernel, ComponentModel, Obj,
                         {.number = 42, .operation = COMMAND, .response_codes = read_codes});
}

HRESULT ComputeCmdAttrs_set_pv_zero(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    // No data either way; the outcome is carried only by zero_codes.
    return build_command(Kernel, ComponentModel, Obj,
                         {.number = 43, .operation = COMMAND, .response_codes = zero_codes});
}

HRESULT ComputeCmdAttrs_write_pv_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    // Selection_codes apply, so an unknown unit is an invalid selection.
    return build_command(Kernel, ComponentModel, Obj,
                         {.number = 44,
                          .operation = WRITE,
                          .request = units_request,
                          .reply = units_reply,
                          .response_codes = selection_codes});
}

HRESULT ComputeCmdAttrs_trim_pv_current_dac_zero(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    // Zero and gain trims differ only in number and arrays; both depend on fixed current mode, as
    // code 9 reports.
    return build_command(Kernel, ComponentModel, Obj,
                         {.number = 45,
                          .operation = COMMAND,
                          .request = dac_zero_request,
                          .reply = dac_zero_reply,
                          .response_codes = dac_trim_codes});
}

HRESULT ComputeCmdAttrs_trim_pv_current_dac_gain(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    // Built the same way as command 45 apart from the number and the arrays.
    return build_command(Kernel, ComponentModel, Obj,
                         {.number = 46,
                          .operation = COMMAND,
                          .request = dac_gain_request,
                          .reply = dac_gain_reply,
                          .response_codes = dac_trim_codes});
}

HRESULT ComputeCmdAttrs_read_additional_transmitter_status(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                           IDDCommand** Obj)
{
    // A read with no request; its reply is the five status variables.
    return build_command(
        Kernel, ComponentModel, Obj,
        {.number = 48, .operation = READ, .reply = additional_status_reply, .response_codes = additional_status_codes});
}

HRESULT ComputeCmdAttrs_write_pv_sensor_serial_number(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                      IDDCommand** Obj)
{
    // Request and reply use different arrays that name the same serial number member.
    return build_command(Kernel, ComponentModel, Obj,
                         {.number = 49,
                          .operation = WRITE,
                          .request = sensor_serial_number_request,
                          .reply = sensor_serial_number_reply,
                          .response_codes = write_codes});
}

HRESULT ComputeCmdAttrs_read_transmitter_variable_assignments(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                              IDDCommand** Obj)
{
    // Command 50 returns the assignment array, including the two constants, as its reply.
    return build_command(
        Kernel, ComponentModel, Obj,
        {.number = 50, .operation = READ, .reply = variable_assignments, .response_codes = read_codes});
}

HRESULT ComputeCmdAttrs_write_transmitter_variable_assignments(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                               IDDCommand** Obj)
{
    // The same array is request and reply, so the two constants are sent along with the tertiary
    // and fourth codes.
    return build_command(Kernel, ComponentModel, Obj,
                         {.number = 51,
                          .operation = WRITE,
                          .request = variable_assignments,
                          .reply = variable_assignments,
                          .response_codes = selection_codes});
}

HRESULT ComputeCmdAttrs_write_number_of_response_preambles(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                           IDDCommand** Obj)
{
    // Checked with value_codes, the one list in this file with bounds but no selection code.
    return build_command(Kernel, ComponentModel, Obj,
                         {.number = 59,
                          .operation = WRITE,
                          .request = response_preambles,
                          .reply = response_preambles,
                          .response_codes = value_codes});
}

HRESULT ComputeCmdAttrs_write_burst_command_number(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                   IDDCommand** Obj)
{
    // The command number is written as a selection, so a number the device rejects draws code 2.
    return build_command(Kernel, ComponentModel, Obj,
                         {.number = 108,
                          .operation = WRITE,
                          .request = burst_command_number,
                          .reply = burst_command_number,
                          .response_codes = selection_codes});
}

HRESULT ComputeCmdAttrs_burst_mode_control(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    // Built the same way as command 108 apart from its number and variable.
    return build_command(Kernel, ComponentModel, Obj,
                         {.number = 109,
                          .operation = WRITE,
                          .request = burst_mode_select,
                          .reply = burst_mode_select,
                          .response_codes = selection_codes});
}

HRESULT ComputeCmdAttrs_read_all_dynamic_variables(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                   IDDCommand** Obj)
{
    // Read with update_codes, so code 8 warns that the values may not be up to date.
    return build_command(
        Kernel, ComponentModel, Obj,
        {.number = 110, .operation = READ, .reply = all_dynamic_variables_reply, .response_codes = update_codes});
}

}  // namespace pelmora

// The pulse output test, totalizer control, digital trim and universal trim.
#include "commands/command_recipe.h"
#include "commands/flowmeter/flowmeter_codes.h"
#include "frame/builders.h"

namespace pelmora {

using namespace flowmeter_commands;
using enum DDCommandOperation;

namespace {

// A data block is named by the command that writes it; the read of the same
// values replies with that block.
constexpr DataItem fixed_frequency_mode_cmd_data[] = {
    variable_item(u"pulse_output_test"),
};

constexpr DataItem totalizer_control_data[] = {
    variable_item(u"total_control"),
};

// Totalizer control's own set. Unlike selection_codes it has no write_protected, so that condition
// gets no listed text for command 146.
constexpr ResponseCode totalizer_control_codes[] = {success, invalid_selection, too_few_bytes, transmitter_error};

// invalid_special_cal is code 10 and sits last, which keeps the list ascending.
constexpr ResponseCode transmitter_calibrate_codes[] = {success, transmitter_error, write_protected,
                                                        invalid_special_cal};

// Wire order is auto_trim_resistance, flow_units, auto_trim_value, and the write echoes the same
// three.
constexpr DataItem transmitter_u_trim_data[] = {
    variable_item(u"auto_trim_resistance"),
    variable_item(u"flow_units"),
    variable_item(u"auto_trim_value"),
};

// Command 145 writes one limited value, so it takes limit_codes, which include too_high and
// too_low.
constexpr CommandDescription fixed_frequency_mode_cmd{.number = 145,
                                                      .operation = WRITE,
                                                      .request = fixed_frequency_mode_cmd_data,
                                                      .reply = fixed_frequency_mode_cmd_data,
                                                      .response_codes = limit_codes};
constexpr CommandDescription totalizer_control{.number = 146,
                                               .operation = WRITE,
                                               .request = totalizer_control_data,
                                               .reply = totalizer_control_data,
                                               .response_codes = totalizer_control_codes};
// COMMAND 147 has an empty request and an empty reply. The engine still sets both lists, so the
// reply holds only the engine's response_code and device_status.
constexpr CommandDescription transmitter_calibrate{
    .number = 147, .operation = COMMAND, .request = {}, .reply = {}, .response_codes = transmitter_calibrate_codes};
// Write 168 uses selection_and_limit_codes, and flow_units sits between the two trim values.
constexpr CommandDescription transmitter_u_trim{.number = 168,
                                                .operation = WRITE,
                                                .request = transmitter_u_trim_data,
                                                .reply = transmitter_u_trim_data,
                                                .response_codes = selection_and_limit_codes};

}  // namespace

// Each routine forwards its description and returns build_command's status: S_OK, or the first
// failed host call.
HRESULT ComputeCmdAttrs_fixed_frequency_mode_cmd(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, fixed_frequency_mode_cmd);
}

HRESULT ComputeCmdAttrs_totalizer_control(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, totalizer_control);
}

// For 147 the engine's calls still run in full: transaction 0, the empty request and reply lists,
// then the four codes.
HRESULT ComputeCmdAttrs_transmitter_calibrate(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, transmitter_calibrate);
}

HRESULT ComputeCmdAttrs_transmitter_u_trim(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, transmitter_u_trim);
}

}  // namespace pelmora

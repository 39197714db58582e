// The setup block: coil drive frequency, pulse output factor and width, low-flow cutoff and line size.
#include "commands/command_recipe.h"
#include "commands/flowmeter/flowmeter_codes.h"
#include "frame/builders.h"

namespace pelmora {

using namespace flowmeter_commands;
using enum DDCommandOperation;

namespace {

// A data block is named by the command that writes it; the read of the same
// values replies with that block.
constexpr DataItem read_static_data_setup_reply[] = {
    variable_item(u"coil_drive_frequency"),
    variable_item(u"pulse_scaling_units"),
    variable_item(u"pulse_scaling"),
    variable_item(u"pulse_width_value"),
    variable_item(u"low_flow_cutoff"),
    variable_item(u"flow_tube_size"),
    variable_item(u"signal_processing_status"),
    variable_item(u"signal_processing_samples"),
    variable_item(u"signal_processing_percent"),
    variable_item(u"signal_processing_limit"),
};

// Each write below carries only its own part of the setup values. Read 131 is the only command in
// this file that returns all ten at once.
constexpr DataItem write_coil_drive_frequency_data[] = {
    variable_item(u"coil_drive_frequency"),
};

// Units come before the scaling value in this block. Command 135 writes both of them together.
constexpr DataItem write_pulse_output_factor_data[] = {
    variable_item(u"pulse_scaling_units"),
    variable_item(u"pulse_scaling"),
};

constexpr DataItem write_pulse_width_data[] = {
    variable_item(u"pulse_width_value"),
};

// Pulse width reports write protection with write_protected_misc, where write_line_size_codes
// below uses write_protected.
constexpr ResponseCode write_pulse_width_codes[] = {success,       too_high,          too_low,
                                                    too_few_bytes, transmitter_error, write_protected_misc};

constexpr DataItem write_low_flow_cutoff_data[] = {
    variable_item(u"low_flow_cutoff"),
};

// Line size travels as flow_tube_size, the same variable that read 131 returns sixth.
constexpr DataItem write_line_size_data[] = {
    variable_item(u"flow_tube_size"),
};

// Seven codes: the pulse-width list with write_protected in place of write_protected_misc, plus
// nearest_value.
constexpr ResponseCode write_line_size_codes[] = {success,           too_high,        too_low,      too_few_bytes,
                                                  transmitter_error, write_protected, nearest_value};

// Read 131 replies with its own ten-item block rather than a write's block. Items one to six are
// the values written by commands 134 to 138. The last four are the values written one at a time by
// commands 139 to 142 in the signal processing commands.
constexpr CommandDescription read_static_data_setup{.number = 131,
                                                    .operation = READ,
                                                    .request = {},
                                                    .reply = read_static_data_setup_reply,
                                                    .response_codes = read_codes};
// Coil drive frequency is checked with the shared selection_codes.
constexpr CommandDescription write_coil_drive_frequency{.number = 134,
                                                        .operation = WRITE,
                                                        .request = write_coil_drive_frequency_data,
                                                        .reply = write_coil_drive_frequency_data,
                                                        .response_codes = selection_codes};
// Command 135 sends units and scaling in one frame, so its single code list,
// selection_and_limit_codes, answers for both values at once.
constexpr CommandDescription write_pulse_output_factor{.number = 135,
                                                       .operation = WRITE,
                                                       .request = write_pulse_output_factor_data,
                                                       .reply = write_pulse_output_factor_data,
                                                       .response_codes = selection_and_limit_codes};
// Pulse width is written alone and answers with the six codes of write_pulse_width_codes.
constexpr CommandDescription write_pulse_width{.number = 136,
                                               .operation = WRITE,
                                               .request = write_pulse_width_data,
                                               .reply = write_pulse_width_data,
                                               .response_codes = write_pulse_width_codes};
constexpr CommandDescription write_low_flow_cutoff{.number = 137,
                                                   .operation = WRITE,
                                                   .request = write_low_flow_cutoff_data,
                                                   .reply = write_low_flow_cutoff_data,
                                                   .response_codes = limit_codes};
constexpr CommandDescription write_line_size{.number = 138,
                                             .operation = WRITE,
                                             .request = write_line_size_data,
                                             .reply = write_line_size_data,
                                             .response_codes = write_line_size_codes};

}  // namespace

// Each function below passes one fixed description to build_command and returns its HRESULT as is.
// They differ only in the description they choose.
HRESULT ComputeCmdAttrs_read_static_data_setup(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, read_static_data_setup);
}

HRESULT ComputeCmdAttrs_write_coil_drive_frequency(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                   IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, write_coil_drive_frequency);
}

HRESULT ComputeCmdAttrs_write_pulse_output_factor(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                  IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, write_pulse_output_factor);
}

HRESULT ComputeCmdAttrs_write_pulse_width(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, write_pulse_width);
}

HRESULT ComputeCmdAttrs_write_low_flow_cutoff(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, write_low_flow_cutoff);
}

// Builds command 138, whose reply echoes flow_tube_size back into the same variable.
HRESULT ComputeCmdAttrs_write_line_size(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, write_line_size);
}

}  // namespace pelmora

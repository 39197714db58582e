// Empty pipe, analog standard and reverse flow modes.
#include "commands/command_recipe.h"
#include "commands/flowmeter/flowmeter_codes.h"
#include "frame/builders.h"

namespace pelmora {

using namespace flowmeter_commands;
using enum DDCommandOperation;

namespace {

// A data block is named by the command that writes it; the read of the same
// values replies with that block.
constexpr DataItem write_empty_pipe_mode_data[] = {
    variable_item(u"empty_pipe_mode"),
};

// A one-item block for commands 173 and 174, so the reply after response_code and device_status is
// the single analog_standard_mode variable.
constexpr DataItem write_analog_standard_mode_data[] = {
    variable_item(u"analog_standard_mode"),
};

// Shared by 176 and 177, so the read and the write echo always name the same variable.
constexpr DataItem write_reverse_flow_data[] = {
    variable_item(u"reverse_flow_mode"),
};

// Command 169 has an empty request, and the engine still sets that empty list before the reply, as
// it does for every description.
constexpr CommandDescription read_empty_pipe_mode{
    .number = 169, .operation = READ, .request = {}, .reply = write_empty_pipe_mode_data, .response_codes = read_codes};
// Write 170 sends and gets back the same one item. selection_codes answer a choice the device
// rejects with invalid_selection.
constexpr CommandDescription write_empty_pipe_mode{.number = 170,
                                                   .operation = WRITE,
                                                   .request = write_empty_pipe_mode_data,
                                                   .reply = write_empty_pipe_mode_data,
                                                   .response_codes = selection_codes};
// Read 173 uses read_codes, which are success and transmitter_error only, so any other reply code
// has no listed text.
constexpr CommandDescription read_analog_standard_mode{.number = 173,
                                                       .operation = READ,
                                                       .request = {},
                                                       .reply = write_analog_standard_mode_data,
                                                       .response_codes = read_codes};
// Writes 170, 174 and 177 all use selection_codes, so a change to that shared set in
// flowmeter_codes.h alters every write in this file.
constexpr CommandDescription write_analog_standard_mode{.number = 174,
                                                        .operation = WRITE,
                                                        .request = write_analog_standard_mode_data,
                                                        .reply = write_analog_standard_mode_data,
                                                        .response_codes = selection_codes};
// Read 176 replies with write 177's block, and its request stays empty.
constexpr CommandDescription read_reverse_flow{
    .number = 176, .operation = READ, .request = {}, .reply = write_reverse_flow_data, .response_codes = read_codes};
constexpr CommandDescription write_reverse_flow{.number = 177,
                                                .operation = WRITE,
                                                .request = write_reverse_flow_data,
                                                .reply = write_reverse_flow_data,
                                                .response_codes = selection_codes};

}  // namespace

// Each routine forwards one description. build_command makes all the host calls and returns the
// first failing status, or S_OK.
HRESULT ComputeCmdAttrs_read_empty_pipe_mode(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, read_empty_pipe_mode);
}

HRESULT ComputeCmdAttrs_write_empty_pipe_mode(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, write_empty_pipe_mode);
}

// Nothing is checked here: Kernel, ComponentModel and Obj go to build_command as they were given.
HRESULT ComputeCmdAttrs_read_analog_standard_mode(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                  IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, read_analog_standard_mode);
}

HRESULT ComputeCmdAttrs_write_analog_standard_mode(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                   IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, write_analog_standard_mode);
}

HRESULT ComputeCmdAttrs_read_reverse_flow(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, read_reverse_flow);
}

HRESULT ComputeCmdAttrs_write_reverse_flow(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    // For command 177, whatever build_command attached before a failure stays on *Obj.
    return build_command(Kernel, ComponentModel, Obj, write_reverse_flow);
}

}  // namespace pelmora

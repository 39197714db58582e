// Alarm and saturation levels, diagnostic handling, totalizer units and process density.
#include "commands/command_recipe.h"
#include "commands/flowmeter/flowmeter_codes.h"
#include "frame/builders.h"

namespace pelmora {

using namespace flowmeter_commands;
using enum DDCommandOperation;

namespace {

// A data block is named by the command that writes it; the read of the same
// values replies with that block.
constexpr DataItem flow_read_ieee_alarm_and_saturation_levels_reply[] = {
    variable_item(u"high_alarm_level"),
    variable_item(u"low_alarm_level"),
    variable_item(u"high_saturation_level"),
    variable_item(u"low_saturation_level"),
};

// Shared by read 181 as its reply and by write 182 as both request and reply, so editing it
// changes all three lists at once. On the wire that reply is response_code, device_status,
// diagnostic_hand_0, diagnostic_hand_1. build_command adds items from the last, so
// diagnostic_hand_1 is added first with Add(item, 1, 0).
constexpr DataItem write_diagnostic_handling_data[] = {
    variable_item(u"diagnostic_hand_0"),
    variable_item(u"diagnostic_hand_1"),
};

// A single-item block used by both 184 and 185, so their reply after the two engine-added bytes
// holds only gross_total_units.
constexpr DataItem write_totalizer_units_data[] = {
    variable_item(u"gross_total_units"),
};

// Order is wire order: density_units travels before density_value, and swapping the two would swap
// what the host reads at each position.
constexpr DataItem write_process_density_data[] = {
    variable_item(u"density_units"),
    variable_item(u"density_value"),
};

// Command 175 sends nothing, but .request = {} still makes the engine set an empty request list
// before it builds the four-level reply.
constexpr CommandDescription flow_read_ieee_alarm_and_saturation_levels{
    .number = 175,
    .operation = READ,
    .request = {},
    .reply = flow_read_ieee_alarm_and_saturation_levels_reply,
    .response_codes = read_codes};
// Read 181 uses the write's block, so the reply of 181 and the echo of 182 name the same two
// variables in the same order.
constexpr CommandDescription read_diagnostic_handling{.number = 181,
                                                      .operation = READ,
                                                      .request = {},
                                                      .reply = write_diagnostic_handling_data,
                                                      .response_codes = read_codes};
// selection_codes stays ascending (success, invalid_selection, too_few_bytes, transmitter_error,
// write_protected), as a description requires, so a new code must be placed by its value, not
// appended.
constexpr CommandDescription write_diagnostic_handling{.number = 182,
                                                       .operation = WRITE,
                                                       .request = write_diagnostic_handling_data,
                                                       .reply = write_diagnostic_handling_data,
                                                       .response_codes = selection_codes};
constexpr CommandDescription read_totalizer_units{
    .number = 184, .operation = READ, .request = {}, .reply = write_totalizer_units_data, .response_codes = read_codes};
constexpr CommandDescription write_totalizer_units{.number = 185,
                                                   .operation = WRITE,
                                                   .request = write_totalizer_units_data,
                                                   .reply = write_totalizer_units_data,
                                                   .response_codes = selection_codes};
constexpr CommandDescription read_process_density{
    .number = 186, .operation = READ, .request = {}, .reply = write_process_density_data, .response_codes = read_codes};
// Takes the widest set, selection codes plus too_high and too_low, which fits a block that pairs a
// unit selection with a value.
constexpr CommandDescription write_process_density{.number = 187,
                                                   .operation = WRITE,
                                                   .request = write_process_density_data,
                                                   .reply = write_process_density_data,
                                                   .response_codes = selection_and_limit_codes};

}  // namespace

HRESULT ComputeCmdAttrs_flow_read_ieee_alarm_and_saturation_levels(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                                   IDDCommand** Obj)
{
    // Each routine here only passes its constant description to build_command and returns that
    // status unchanged. A failure partway leaves the earlier attachments on *Obj.
    return build_command(Kernel, ComponentModel, Obj, flow_read_ieee_alarm_and_saturation_levels);
}

HRESULT ComputeCmdAttrs_read_diagnostic_handling(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, read_diagnostic_handling);
}

HRESULT ComputeCmdAttrs_write_diagnostic_handling(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                  IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, write_diagnostic_handling);
}

HRESULT ComputeCmdAttrs_read_totalizer_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, read_totalizer_units);
}

HRESULT ComputeCmdAttrs_write_totalizer_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, write_totalizer_units);
}

HRESULT ComputeCmdAttrs_read_process_density(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, read_process_density);
}

HRESULT ComputeCmdAttrs_write_process_density(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    // Command 187's status, S_OK or the first failed host call, reaches the caller as it is.
    return build_command(Kernel, ComponentModel, Obj, write_process_density);
}

}  // namespace pelmora

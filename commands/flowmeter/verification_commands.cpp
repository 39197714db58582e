// The empty pipe trigger and the meter verification: start, results and criteria.
#include "commands/command_recipe.h"
#include "commands/flowmeter/flowmeter_codes.h"
#include "frame/builders.h"

namespace pelmora {

using namespace flowmeter_commands;
using enum DDCommandOperation;

namespace {

// A data block is named by the command that writes it; the read of the same
// values replies with that block.
constexpr DataItem write_ep_trigger_data[] = {
    variable_item(u"ep_trigger_counts"),
    variable_item(u"ep_set_level_value"),
};

// Starting verification sends the test scope and the input condition together, and the reply
// echoes the same two items.
constexpr DataItem start_flowmeter_verif_data[] = {
    variable_item(u"meter_verif_test_scope"),
    variable_item(u"meter_verif_test_cond_in"),
};

// Start uses too_few_bytes rather than too_few_bytes_entry. It lists access_restricted and has no
// write protection code.
constexpr ResponseCode start_flowmeter_verif_codes[] = {success, invalid_selection, too_few_bytes, transmitter_error,
                                                        access_restricted};

// The first item, meter_verif_test_cond_out, is a separate variable from meter_verif_test_cond_in,
// which command 192 sends. The condition sent and the condition reported are therefore stored
// apart.
constexpr DataItem read_verif_test_results_reply[] = {
    variable_item(u"meter_verif_test_cond_out"),
    variable_item(u"meter_verif_criteria"),
    variable_item(u"meter_verif_result"),
    variable_item(u"coil_resist_result"),
    variable_item(u"coil_induct_result"),
    variable_item(u"elect_resist_result"),
    variable_item(u"int_sim_result"),
    variable_item(u"ao_fb_result"),
};

// The units item comes first, then five test values indexed 0 to 4, all returned by read 194 in
// this order.
constexpr DataItem read_analog_fb_test_values_reply[] = {
    variable_item(u"ao_fb_units"),       variable_item(u"ao_fb_tst_value_0"), variable_item(u"ao_fb_tst_value_1"),
    variable_item(u"ao_fb_tst_value_2"), variable_item(u"ao_fb_tst_value_3"), variable_item(u"ao_fb_tst_value_4"),
};

// Read 189 and write 190 share the two-item trigger block, so trigger counts and set level are
// always read and written as a pair.
constexpr CommandDescription read_ep_trigger{
    .number = 189, .operation = READ, .request = {}, .reply = write_ep_trigger_data, .response_codes = read_codes};
constexpr CommandDescription write_ep_trigger{.number = 190,
                                              .operation = WRITE,
                                              .request = write_ep_trigger_data,
                                              .reply = write_ep_trigger_data,
                                              .response_codes = limit_codes};
// Although command 192 starts a test, it is described as a WRITE with a request block and an echo.
// It is not a COMMAND like recall 201 in the signature commands.
constexpr CommandDescription start_flowmeter_verif{.number = 192,
                                                   .operation = WRITE,
                                                   .request = start_flowmeter_verif_data,
                                                   .reply = start_flowmeter_verif_data,
                                                   .response_codes = start_flowmeter_verif_codes};
// The results are only read; no description in this file has them in its request.
constexpr CommandDescription read_verif_test_results{.number = 193,
                                                     .operation = READ,
                                                     .request = {},
                                                     .reply = read_verif_test_results_reply,
                                                     .response_codes = read_codes};
// The feedback test, command 211 in the verification data commands, carries no data of its own, so
// its values are read here through command 194.
constexpr CommandDescription read_analog_fb_test_values{.number = 194,
                                                        .operation = READ,
                                                        .request = {},
                                                        .reply = read_analog_fb_test_values_reply,
                                                        .response_codes = read_codes};

}  // namespace

// Each builder hands its description to build_command and returns the HRESULT as is.
HRESULT ComputeCmdAttrs_read_ep_trigger(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, read_ep_trigger);
}

HRESULT ComputeCmdAttrs_write_ep_trigger(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, write_ep_trigger);
}

HRESULT ComputeCmdAttrs_start_flowmeter_verif(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, start_flowmeter_verif);
}

HRESULT ComputeCmdAttrs_read_verif_test_results(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, read_verif_test_results);
}

HRESULT ComputeCmdAttrs_read_analog_fb_test_values(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                   IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, read_analog_fb_test_values);
}

}  // namespace pelmora

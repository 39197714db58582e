// Verification test data and the analog feedback test.
#include "commands/command_recipe.h"
#include "commands/flowmeter/flowmeter_codes.h"
#include "frame/builders.h"

namespace pelmora {

using namespace flowmeter_commands;
using enum DDCommandOperation;

namespace {

// Each units item comes before the values named after it: int_sim_value_units before int_sim_value
// and int_sim_ref_value, and int_flow_sim_dev_units before int_flow_sim_dev_value.
constexpr DataItem read_verification_test_data_reply[] = {
    variable_item(u"int_sim_value_units"),    variable_item(u"int_sim_value"),
    variable_item(u"int_sim_ref_value"),      variable_item(u"int_flow_sim_dev_units"),
    variable_item(u"int_flow_sim_dev_value"),
};

// The feedback test lists only three codes. It sends no data, so none of the selection, limit or
// byte-count codes appear.
constexpr ResponseCode start_analog_fdback_test_codes[] = {success, transmitter_error, access_restricted};

// Eight items, each units item followed by its value. Coil inductance also carries a deviation
// with its own units; the two resistances do not.
constexpr DataItem read_verification_test_tube_data_reply[] = {
    variable_item(u"coil_induct_units"),           variable_item(u"coil_induct_value"),
    variable_item(u"coil_induct_deviation_units"), variable_item(u"coil_induct_deviation"),
    variable_item(u"coil_resist_units"),           variable_item(u"coil_resist_value"),
    variable_item(u"elect_resist_units"),          variable_item(u"elect_resist_value"),
};

constexpr CommandDescription read_verification_test_data{.number = 210,
                                                         .operation = READ,
                                                         .request = {},
                                                         .reply = read_verification_test_data_reply,
                                                         .response_codes = read_codes};
// Command 211 is a WRITE with an empty request and an empty reply, so its only result is the
// response code. Its feedback values are read through command 194 in the verification commands.
constexpr CommandDescription start_analog_fdback_test{
    .number = 211, .operation = WRITE, .request = {}, .reply = {}, .response_codes = start_analog_fdback_test_codes};
// Read 212 has an empty request and uses only read_codes, like read 210.
constexpr CommandDescription read_verification_test_tube_data{.number = 212,
                                                              .operation = READ,
                                                              .request = {},
                                                              .reply = read_verification_test_tube_data_reply,
                                                              .response_codes = read_codes};

}  // namespace

// Each builder passes its description to build_command and returns the HRESULT unchanged.
HRESULT ComputeCmdAttrs_read_verification_test_data(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                    IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, read_verification_test_data);
}

HRESULT ComputeCmdAttrs_start_analog_fdback_test(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, start_analog_fdback_test);
}

HRESULT ComputeCmdAttrs_read_verification_test_tube_data(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                         IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, read_verification_test_tube_data);
}

}  // namespace pelmora

// Special units: the base volume and time units, the conversion number and the two unit texts of the user-defined flow
// unit.
#include "commands/command_recipe.h"
#include "commands/flowmeter/flowmeter_codes.h"
#include "frame/builders.h"

namespace pelmora {

using namespace flowmeter_commands;
using enum DDCommandOperation;

namespace {

// A data block is named by the command that writes it; the read of the same
// values replies with that block.
constexpr DataItem write_static_data_special_units_data[] = {
    variable_item(u"special_base_vol_unit"),    variable_item(u"special_base_time_units"),
    variable_item(u"special_unit_conv_number"), variable_item(u"special_flow_rate_unit"),
    variable_item(u"special_vol_unit"),
};

constexpr CommandDescription read_static_data_special_units{.number = 130,
                                                            .operation = READ,
                                                            .request = {},
                                                            .reply = write_static_data_special_units_data,
                                                            .response_codes = read_codes};
constexpr CommandDescription write_static_data_special_units{.number = 133,
                                                             .operation = WRITE,
                                                             .request = write_static_data_special_units_data,
                                                             .reply = write_static_data_special_units_data,
                                                             .response_codes = selection_and_limit_codes};

}  // namespace

HRESULT ComputeCmdAttrs_read_static_data_special_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                       IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, read_static_data_special_units);
}

HRESULT ComputeCmdAttrs_write_static_data_special_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                        IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, write_static_data_special_units);
}

}  // namespace pelmora

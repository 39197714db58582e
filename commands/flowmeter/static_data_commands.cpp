// Flow tube static data: the flange, meter installation, liner and electrode block with the flow tube tag, and the flow
// tube calibration number.
#include "commands/command_recipe.h"
#include "commands/flowmeter/flowmeter_codes.h"
#include "frame/builders.h"

namespace pelmora {

using namespace flowmeter_commands;
using enum DDCommandOperation;

namespace {

// A data block is named by the command that writes it; the read of the same
// values replies with that block.
constexpr DataItem flow_write_static_data_material_data[] = {
    variable_item(u"vtl_flow_flange_type"),
    variable_item(u"vtl_flow_flange_material"),
    constant_item(250),
    variable_item(u"vtl_flow_meter_installation"),
    variable_item(u"liner_material"),
    variable_item(u"electrode_type"),
    variable_item(u"electrode_material"),
    variable_item(u"flow_tube_tag"),
};

// The calibration number has its own block, separate from the material block. Commands 132 and 143
// therefore read and write it without touching the flange, liner or electrode values.
constexpr DataItem write_flow_tube_calibration_number_data[] = {
    variable_item(u"flow_tube_calibration_number"),
};

// Read 128 decodes with the same eight-entry block that write 129 sends, including the fixed entry
// constant_item(250) in third place. Every variable after that entry keeps its position only while
// the constant stays third.
constexpr CommandDescription flow_read_static_data_material{.number = 128,
                                                            .operation = READ,
                                                            .request = {},
                                                            .reply = flow_write_static_data_material_data,
                                                            .response_codes = read_codes};
// Write 129 sends all eight entries, tag included, in one frame, and it is checked with
// selection_codes.
constexpr CommandDescription flow_write_static_data_material{.number = 129,
                                                             .operation = WRITE,
                                                             .request = flow_write_static_data_material_data,
                                                             .reply = flow_write_static_data_material_data,
                                                             .response_codes = selection_codes};
// The calibration number is read by command 132 but written by command 143. Their numbers are not
// next to each other the way 128 and 129 are.
constexpr CommandDescription read_flow_tube_calibration_number{.number = 132,
                                                               .operation = READ,
                                                               .request = {},
                                                               .reply = write_flow_tube_calibration_number_data,
                                                               .response_codes = read_codes};
// Write 143 uses limit_codes instead of the selection_codes of the material write, and it echoes
// the number back in its reply.
constexpr CommandDescription write_flow_tube_calibration_number{.number = 143,
                                                                .operation = WRITE,
                                                                .request = write_flow_tube_calibration_number_data,
                                                                .reply = write_flow_tube_calibration_number_data,
                                                                .response_codes = limit_codes};

}  // namespace

// Each builder passes one description to build_command and returns its HRESULT untouched; nothing
// here validates the arguments.
HRESULT ComputeCmdAttrs_flow_read_static_data_material(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                       IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, flow_read_static_data_material);
}

HRESULT ComputeCmdAttrs_flow_write_static_data_material(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                        IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, flow_write_static_data_material);
}

// Builds read 132, whose reply is the one-item calibration block.
HRESULT ComputeCmdAttrs_read_flow_tube_calibration_number(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                          IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, read_flow_tube_calibration_number);
}

HRESULT ComputeCmdAttrs_write_flow_tube_calibration_number(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                           IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, write_flow_tube_calibration_number);
}

}  // namespace pelmora

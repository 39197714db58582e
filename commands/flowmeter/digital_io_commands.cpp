// The options of the two digital inputs and outputs.
#include "commands/command_recipe.h"
#include "commands/flowmeter/flowmeter_codes.h"
#include "frame/builders.h"

namespace pelmora {

using namespace flowmeter_commands;
using enum DDCommandOperation;

namespace {

// A data block is named by the command that writes it; the read of the same
// values replies with that block.
constexpr DataItem write_dig_io_1_options_data[] = {
    variable_item(u"dio_ctrl_1"),
    variable_item(u"dio_input_option_1"),
    variable_item(u"dio_output_option_1"),
};

// Five codes in ascending value, ending with feature_not_available (17, MODE_ERROR). Unlike
// selection_codes there is no too_few_bytes entry, so that condition has no listed text for this
// write.
constexpr ResponseCode write_dig_io_1_options_codes[] = {success, invalid_selection, transmitter_error, write_protected,
                                                         feature_not_available};

// Mirrors the first channel's block item for item. dio_ctrl_2 leads, so it is the first data byte
// after device_status.
constexpr DataItem write_dig_io_2_options_data[] = {
    variable_item(u"dio_ctrl_2"),
    variable_item(u"dio_input_option_2"),
    variable_item(u"dio_output_option_2"),
};

// Same content as the first channel's set but a separate array, so one channel's codes can change
// without touching the other's.
constexpr ResponseCode write_dig_io_2_options_codes[] = {success, invalid_selection, transmitter_error, write_protected,
                                                         feature_not_available};

// Read 206 replies with write 207's block, so both commands decode the same three variables in the
// same order.
constexpr CommandDescription read_dig_io_1_options{.number = 206,
                                                   .operation = READ,
                                                   .request = {},
                                                   .reply = write_dig_io_1_options_data,
                                                   .response_codes = read_codes};
constexpr CommandDescription write_dig_io_1_options{.number = 207,
                                                    .operation = WRITE,
                                                    .request = write_dig_io_1_options_data,
                                                    .reply = write_dig_io_1_options_data,
                                                    .response_codes = write_dig_io_1_options_codes};
// Read 208 takes read_codes, which every read in this file shares, rather than its channel's own
// set.
constexpr CommandDescription read_dig_io_2_options{.number = 208,
                                                   .operation = READ,
                                                   .request = {},
                                                   .reply = write_dig_io_2_options_data,
                                                   .response_codes = read_codes};
// Write 209 echoes its request in its reply, as 207 does for the first channel.
constexpr CommandDescription write_dig_io_2_options{.number = 209,
                                                    .operation = WRITE,
                                                    .request = write_dig_io_2_options_data,
                                                    .reply = write_dig_io_2_options_data,
                                                    .response_codes = write_dig_io_2_options_codes};

}  // namespace

// These four routines forward to build_command, and the channel is chosen only by which
// description is passed.
HRESULT ComputeCmdAttrs_read_dig_io_1_options(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, read_dig_io_1_options);
}

HRESULT ComputeCmdAttrs_write_dig_io_1_options(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, write_dig_io_1_options);
}

HRESULT ComputeCmdAttrs_read_dig_io_2_options(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, read_dig_io_2_options);
}

// The status of command 209's build is returned unchanged.
HRESULT ComputeCmdAttrs_write_dig_io_2_options(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, write_dig_io_2_options);
}

}  // namespace pelmora

// Operating mode and the read of one parameter by its index.
#include "commands/command_recipe.h"
#include "commands/flowmeter/flowmeter_codes.h"
#include "frame/builders.h"

namespace pelmora {

using namespace flowmeter_commands;
using enum DDCommandOperation;

namespace {

// A data block is named by the command that writes it; the read of the same
// values replies with that block.
constexpr DataItem write_operate_mode_data[] = {
    variable_item(u"operate_mode"),
};

// Request of 166: final_assembly_number followed by the constant byte 103.
constexpr DataItem read_parameter_by_index_request[] = {
    variable_item(u"final_assembly_number"),
    constant_item(103),
};

// The reply first echoes both request items, then carries dio_available and three constant zero
// bytes. After response_code and device_status the order is final_assembly_number, 103,
// dio_available, 0, 0, 0, so dio_available is the third data item.
constexpr DataItem read_parameter_by_index_reply[] = {
    variable_item(u"final_assembly_number"),
    constant_item(103),
    variable_item(u"dio_available"),
    constant_item(0),
    constant_item(0),
    constant_item(0),
};

// Code 6 here is index_not_used (DATA_ENTRY_ERROR), not transmitter_error, which is why this read
// does not take read_codes.
constexpr ResponseCode read_parameter_by_index_codes[] = {success, index_not_used};

// Read 152 replies with write 153's one-item block.
constexpr CommandDescription read_operate_mode{
    .number = 152, .operation = READ, .request = {}, .reply = write_operate_mode_data, .response_codes = read_codes};
constexpr CommandDescription write_operate_mode{.number = 153,
                                                .operation = WRITE,
                                                .request = write_operate_mode_data,
                                                .reply = write_operate_mode_data,
                                                .response_codes = selection_codes};
// The only read in this file with a non-empty request, and its request and reply are different
// blocks.
constexpr CommandDescription read_parameter_by_index{.number = 166,
                                                     .operation = READ,
                                                     .request = read_parameter_by_index_request,
                                                     .reply = read_parameter_by_index_reply,
                                                     .response_codes = read_parameter_by_index_codes};

}  // namespace

HRESULT ComputeCmdAttrs_read_operate_mode(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, read_operate_mode);
}

HRESULT ComputeCmdAttrs_write_operate_mode(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, write_operate_mode);
}

// Forwards command 166. build_command fills the reply list from its last constant zero back to
// final_assembly_number.
HRESULT ComputeCmdAttrs_read_parameter_by_index(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, read_parameter_by_index);
}

}  // namespace pelmora

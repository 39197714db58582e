// Pulse output mode and the local operator interface.
#include "commands/command_recipe.h"
#include "commands/flowmeter/flowmeter_codes.h"
#include "frame/builders.h"

namespace pelmora {

using namespace flowmeter_commands;
using enum DDCommandOperation;

namespace {

// A data block is named by the command that writes it; the read of the same
// values replies with that block.
constexpr DataItem write_po_mode_data[] = {
    variable_item(u"po_mode"),
};

// Codes a po_mode write can answer with. Each entry is a ResponseCode, whose consteval constructor
// has already tied it to one whole text in response_texts while compiling.
constexpr ResponseCode write_po_mode_codes[] = {success, invalid_selection, too_few_bytes_entry, transmitter_error,
                                                write_protected};

// Write 198 sends all four display settings as one block, so it cannot set a single setting alone.
constexpr DataItem write_loi_parameters_data[] = {
    variable_item(u"loi_lang"),
    variable_item(u"loi_display_lock"),
    variable_item(u"loi_flow_display"),
    variable_item(u"loi_tot_display"),
};

// Holds the same five codes, in the same order, as write_po_mode_codes.
constexpr ResponseCode write_loi_parameters_codes[] = {success, invalid_selection, too_few_bytes_entry,
                                                       transmitter_error, write_protected};

// Read 195 has an empty request and decodes its reply with the block that write 196 sends. Because
// both point at write_po_mode_data, any item added there changes both commands at once.
constexpr CommandDescription read_po_mode{
    .number = 195, .operation = READ, .request = {}, .reply = write_po_mode_data, .response_codes = read_codes};
constexpr CommandDescription write_po_mode{.number = 196,
                                           .operation = WRITE,
                                           .request = write_po_mode_data,
                                           .reply = write_po_mode_data,
                                           .response_codes = write_po_mode_codes};
constexpr CommandDescription read_loi_parameters{
    .number = 197, .operation = READ, .request = {}, .reply = write_loi_parameters_data, .response_codes = read_codes};
// Request and reply are the same four-item block, so the echoed settings decode into the same
// variables in the same order.
constexpr CommandDescription write_loi_parameters{.number = 198,
                                                  .operation = WRITE,
                                                  .request = write_loi_parameters_data,
                                                  .reply = write_loi_parameters_data,
                                                  .response_codes = write_loi_parameters_codes};

}  // namespace

// Each of the four functions below passes one fixed description to build_command and returns its
// HRESULT unchanged. None of them checks its arguments.
HRESULT ComputeCmdAttrs_read_po_mode(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, read_po_mode);
}

HRESULT ComputeCmdAttrs_write_po_mode(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, write_po_mode);
}

HRESULT ComputeCmdAttrs_read_loi_parameters(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, read_loi_parameters);
}

HRESULT ComputeCmdAttrs_write_loi_parameters(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, write_loi_parameters);
}

}  // namespace pelmora

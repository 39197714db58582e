// Signal processing: the mode, the number of samples, the percent rate and the time limit.
#include "commands/command_recipe.h"
#include "commands/flowmeter/flowmeter_codes.h"
#include "frame/builders.h"

namespace pelmora {

using namespace flowmeter_commands;
using enum DDCommandOperation;

namespace {

// A data block is named by the command that writes it; the read of the same
// values replies with that block.
constexpr DataItem write_signal_processing_control_data[] = {
    variable_item(u"signal_processing_status"),
};

// Each signal processing value has its own one-item block, so each write changes exactly one
// variable. Read 131 in the setup commands is where all four come back together.
constexpr DataItem write_signal_processing_samples_data[] = {
    variable_item(u"signal_processing_samples"),
};

constexpr DataItem write_signal_processing_percent_data[] = {
    variable_item(u"signal_processing_percent"),
};

constexpr DataItem write_signal_processing_limit_data[] = {
    variable_item(u"signal_processing_limit"),
};

// Command 139 is checked with selection_codes, while commands 140 to 142 share limit_codes.
constexpr CommandDescription write_signal_processing_control{.number = 139,
                                                             .operation = WRITE,
                                                             .request = write_signal_processing_control_data,
                                                             .reply = write_signal_processing_control_data,
                                                             .response_codes = selection_codes};
// None of these four values has a read in this file. They are read back through command 131, whose
// reply lists them in the order status, samples, percent, limit.
constexpr CommandDescription write_signal_processing_samples{.number = 140,
                                                             .operation = WRITE,
                                                             .request = write_signal_processing_samples_data,
                                                             .reply = write_signal_processing_samples_data,
                                                             .response_codes = limit_codes};
// Percent is written by command 141 and comes back as the ninth item of read 131's reply.
constexpr CommandDescription write_signal_processing_percent{.number = 141,
                                                             .operation = WRITE,
                                                             .request = write_signal_processing_percent_data,
                                                             .reply = write_signal_processing_percent_data,
                                                             .response_codes = limit_codes};
// Request and reply are the same one-item block, so the echoed limit decodes straight into
// signal_processing_limit.
constexpr CommandDescription write_signal_processing_limit{.number = 142,
                                                           .operation = WRITE,
                                                           .request = write_signal_processing_limit_data,
                                                           .reply = write_signal_processing_limit_data,
                                                           .response_codes = limit_codes};

}  // namespace

// The four builders differ only in the description they pass to build_command, and each returns
// its HRESULT unchanged.
HRESULT ComputeCmdAttrs_write_signal_processing_control(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                        IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, write_signal_processing_control);
}

// Builds command 140. The samples count written here is read back as the eighth item of command
// 131.
HRESULT ComputeCmdAttrs_write_signal_processing_samples(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                        IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, write_signal_processing_samples);
}

HRESULT ComputeCmdAttrs_write_signal_processing_percent(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                        IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, write_signal_processing_percent);
}

HRESULT ComputeCmdAttrs_write_signal_processing_limit(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                      IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, write_signal_processing_limit);
}

}  // namespace pelmora

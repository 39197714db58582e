// Flow tube signatures, their recall, and the verification criteria.
#include "commands/command_recipe.h"
#include "commands/flowmeter/flowmeter_codes.h"
#include "frame/builders.h"

namespace pelmora {

using namespace flowmeter_commands;
using enum DDCommandOperation;

namespace {

// A data block is named by the command that writes it; the read of the same
// values replies with that block.
constexpr DataItem read_fingerprint_values_reply[] = {
    variable_item(u"coil_resist_fingerprint"),
    variable_item(u"coil_induct_fingerprint"),
    variable_item(u"elect_resist_fingerprint"),
};

// Recall lists no selection, limit or byte-count codes, which fits its empty request.
constexpr ResponseCode recall_fingerprint_values_codes[] = {success, transmitter_error, write_protected};

// Refingerprinting sends one value, fingerprint_select, and gets that same item back in the reply.
constexpr DataItem refingerprint_flowtube_data[] = {
    variable_item(u"fingerprint_select"),
};

// Besides a bad selection or write protection, the refingerprint reply can also report
// access_restricted.
constexpr ResponseCode refingerprint_flowtube_codes[] = {success,           invalid_selection, too_few_bytes_entry,
                                                         transmitter_error, write_protected,   access_restricted};

// The three verification limits travel as one block. Read 204 decodes its reply with it, and write
// 205 sends it and gets it echoed, so all three are always written together.
constexpr DataItem write_verif_criteria_data[] = {
    variable_item(u"meter_verif_no_flow_lim"),
    variable_item(u"meter_verif_flowing_lim"),
    variable_item(u"meter_verif_ep_lim"),
};

// Criteria writes can also answer feature_not_available, which no other code list defined in this
// file includes.
constexpr ResponseCode write_verif_criteria_codes[] = {
    success, too_high, too_low, too_few_bytes_entry, transmitter_error, write_protected, feature_not_available};

// The three fingerprint values are only read in this file; no description here has them in its
// request.
constexpr CommandDescription read_fingerprint_values{.number = 199,
                                                     .operation = READ,
                                                     .request = {},
                                                     .reply = read_fingerprint_values_reply,
                                                     .response_codes = read_codes};
// Recall 201 is a COMMAND with an empty request and an empty reply, so its only result is the
// response code.
constexpr CommandDescription recall_fingerprint_values{
    .number = 201, .operation = COMMAND, .request = {}, .reply = {}, .response_codes = recall_fingerprint_values_codes};
constexpr CommandDescription refingerprint_flowtube{.number = 203,
                                                    .operation = WRITE,
                                                    .request = refingerprint_flowtube_data,
                                                    .reply = refingerprint_flowtube_data,
                                                    .response_codes = refingerprint_flowtube_codes};
constexpr CommandDescription read_verif_criteria{
    .number = 204, .operation = READ, .request = {}, .reply = write_verif_criteria_data, .response_codes = read_codes};
constexpr CommandDescription write_verif_criteria{.number = 205,
                                                  .operation = WRITE,
                                                  .request = write_verif_criteria_data,
                                                  .reply = write_verif_criteria_data,
                                                  .response_codes = write_verif_criteria_codes};

}  // namespace

// Each builder hands its description to build_command and returns its HRESULT unchanged.
HRESULT ComputeCmdAttrs_read_fingerprint_values(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, read_fingerprint_values);
}

HRESULT ComputeCmdAttrs_recall_fingerprint_values(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                  IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, recall_fingerprint_values);
}

HRESULT ComputeCmdAttrs_refingerprint_flowtube(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, refingerprint_flowtube);
}

HRESULT ComputeCmdAttrs_read_verif_criteria(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, read_verif_criteria);
}

HRESULT ComputeCmdAttrs_write_verif_criteria(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj, write_verif_criteria);
}

}  // namespace pelmora

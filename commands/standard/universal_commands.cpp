// The universal HART commands: identity, the primary and dynamic variables,
// polling address, message, tag, descriptor, date, the primary variable's
// sensor and output information, and the final assembly number.
#include "commands/command_recipe.h"
#include "commands/standard/standard_items.h"
#include "frame/builders.h"

namespace pelmora {

using namespace standard_commands;
using enum DDCommandOperation;

namespace {

// The identity the device gives in commands 0 and 11.
constexpr DataItem identity[] = {
    constant_item(254),
    variable_item(u"manufacturer_id"),
    variable_item(u"device_type"),
    variable_item(u"request_preambles"),
    variable_item(u"universal_revision"),
    variable_item(u"transmitter_revision"),
    variable_item(u"software_revision"),
    variable_item(u"hardware_revision").masked(0xF8),
    variable_item(u"physical_signaling_code").masked(0x07),
    variable_item(u"device_flags"),
    variable_item(u"device_id"),
};
// Only command 11 uses this table. Since it sends a tag, too_few_bytes is added to the read codes.
constexpr ResponseCode identity_with_tag_codes[] = {success, too_few_bytes, device_error, access_restricted};

constexpr DataItem pv_reply[] = {
    pv(u"DIGITAL_UNITS", universal(668, 94)),
    pv(u"DIGITAL_VALUE", universal(668, 132)),
};

// The analog value, then the percent of range, both of the primary variable.
constexpr DataItem pv_current_and_percent_range_reply[] = {
    pv(u"ANALOG_VALUE", universal(694, 94)),
    pv(u"PERCENT_RANGE", universal(694, 131)),
};

constexpr DataItem dynamic_variables_and_pv_current_reply[] = {
    pv(u"ANALOG_VALUE", universal(721, 64)),   pv(u"DIGITAL_UNITS", universal(722, 64)),
    pv(u"DIGITAL_VALUE", universal(722, 102)), sv(u"DIGITAL_UNITS", universal(723, 64)),
    sv(u"DIGITAL_VALUE", universal(723, 102)), tv(u"DIGITAL_UNITS", universal(724, 64)),
    tv(u"DIGITAL_VALUE", universal(724, 102)), qv(u"DIGITAL_UNITS", universal(725, 65)),
    qv(u"DIGITAL_VALUE", universal(725, 104)),
};

// One array serves as request and reply for command 6, checked with selection_codes.
constexpr DataItem polling_address[] = {variable_item(u"polling_address")};

// Command 11's request holds only the tag; its reply is the shared identity array.
constexpr DataItem tag[] = {variable_item(u"tag")};
// Shared by command 12 as its reply and by command 17 as both request and reply.
constexpr DataItem message[] = {variable_item(u"message")};
// Tag, descriptor and date in that order, shared by commands 13 and 18, so reordering changes
// both.
constexpr DataItem tag_descriptor_date[] = {variable_item(u"tag"), variable_item(u"descriptor"),
                                            variable_item(u"date")};
// Shared by command 16 as its reply and by command 19 as both request and reply.
constexpr DataItem final_assembly_number[] = {variable_item(u"final_assembly_number")};

constexpr DataItem pv_sensor_info_reply[] = {
    pv(u"SENSOR_SERIAL_NUMBER", universal(929, 64)), pv(u"SENSOR_UNITS", universal(929, 109)),
    pv(u"UPPER_SENSOR_LIMIT", universal(930, 64)),   pv(u"LOWER_SENSOR_LIMIT", universal(930, 107)),
    pv(u"MINIMUM_SPAN", universal(931, 64)),
};

// Six members of the primary variable followed by two plain variables, write_protect and
// private_label_distributor, which are not looked up through dynamic_variables.
constexpr DataItem pv_output_info_reply[] = {
    pv(u"ALARM_CODE", universal(998, 64)),
    pv(u"TRANSFER_FUNCTION", universal(998, 99)),
    pv(u"RANGE_UNITS", universal(999, 64)),
    pv(u"UPPER_RANGE_VALUE", universal(999, 100)),
    pv(u"LOWER_RANGE_VALUE", universal(999, 142)),
    pv(u"DAMPING_VALUE", universal(1000, 64)),
    variable_item(u"write_protect"),
    variable_item(u"private_label_distributor"),
};

}  // namespace

HRESULT ComputeCmdAttrs_read_unique_identifier(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    // Commands 0 and 11 share the identity reply, so editing that array changes both replies.
    return build_command(Kernel, ComponentModel, Obj,
                         {.number = 0, .operation = READ, .reply = identity, .response_codes = read_codes});
}

HRESULT ComputeCmdAttrs_read_pv(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    // Read with update_codes, so code 8 may flag a stale value.
    return build_command(Kernel, ComponentModel, Obj,
                         {.number = 1, .operation = READ, .reply = pv_reply, .response_codes = update_codes});
}

HRESULT ComputeCmdAttrs_read_pv_current_and_percent_range(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                          IDDCommand** Obj)
{
    return build_command(
        Kernel, ComponentModel, Obj,
        {.number = 2, .operation = READ, .reply = pv_current_and_percent_range_reply, .response_codes = update_codes});
}

HRESULT ComputeCmdAttrs_read_dynamic_variables_and_pv_current(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                              IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj,
                         {.number = 3,
                          .operation = READ,
                          .reply = dynamic_variables_and_pv_current_reply,
                          .response_codes = update_codes});
}

// The polling address is written as a selection, so an address the device rejects draws code 2.
HRESULT ComputeCmdAttrs_write_polling_address(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj,
                         {.number = 6,
                          .operation = WRITE,
                          .request = polling_address,
                          .reply = polling_address,
                          .response_codes = selection_codes});
}

HRESULT ComputeCmdAttrs_read_unique_identifier_with_tag(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                        IDDCommand** Obj)
{
    // Typed as COMMAND, not READ, because it sends the tag before returning the identity.
    return build_command(Kernel, ComponentModel, Obj,
                         {.number = 11,
                          .operation = COMMAND,
                          .request = tag,
                          .reply = identity,
                          .response_codes = identity_with_tag_codes});
}

// A plain read; the reply is the message variable alone.
HRESULT ComputeCmdAttrs_read_message(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj,
                         {.number = 12, .operation = READ, .reply = message, .response_codes = read_codes});
}

HRESULT ComputeCmdAttrs_read_tag_descriptor_date(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    // Its reply array is also command 18's request.
    return build_command(Kernel, ComponentModel, Obj,
                         {.number = 13, .operation = READ, .reply = tag_descriptor_date, .response_codes = read_codes});
}

HRESULT ComputeCmdAttrs_read_pv_sensor_info(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(
        Kernel, ComponentModel, Obj,
        {.number = 14, .operation = READ, .reply = pv_sensor_info_reply, .response_codes = read_codes});
}

HRESULT ComputeCmdAttrs_read_pv_output_info(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(
        Kernel, ComponentModel, Obj,
        {.number = 15, .operation = READ, .reply = pv_output_info_reply, .response_codes = read_codes});
}

HRESULT ComputeCmdAttrs_read_final_assembly_number(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                   IDDCommand** Obj)
{
    return build_command(
        Kernel, ComponentModel, Obj,
        {.number = 16, .operation = READ, .reply = final_assembly_number, .response_codes = read_codes});
}

// The message array serves as request and reply, so the reply echoes the written message.
HRESULT ComputeCmdAttrs_write_message(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj)
{
    return build_command(
        Kernel, ComponentModel, Obj,
        {.number = 17, .operation = WRITE, .request = message, .reply = message, .response_codes = write_codes});
}

HRESULT ComputeCmdAttrs_write_tag_descriptor_date(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                  IDDCommand** Obj)
{
    // All three of tag, descriptor and date are written together in one request.
    return build_command(Kernel, ComponentModel, Obj,
                         {.number = 18,
                          .operation = WRITE,
                          .request = tag_descriptor_date,
                          .reply = tag_descriptor_date,
                          .response_codes = write_codes});
}

// Built the same way as command 17, with write_codes and an echoed single variable.
HRESULT ComputeCmdAttrs_write_final_assembly_number(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                    IDDCommand** Obj)
{
    return build_command(Kernel, ComponentModel, Obj,
                         {.number = 19,
                          .operation = WRITE,
                          .request = final_assembly_number,
                          .reply = final_assembly_number,
                          .response_codes = write_codes});
}

}  // namespace pelmora

// The command recipe: how a command's description becomes host calls.
//
// A command is a constant description: its number, its operation, its request
// and reply data items in wire order and its response codes in ascending
// value. One engine, build_command, makes every host call: the transaction
// numbered 0, the request list (set even when empty) and then the reply list,
// each filled from its last item to its first with Add(item, 1, 0); the
// reply's response_code and device_status, which open every reply, are added
// by the engine and are not part of the description; the transaction joins
// the command once both lists are complete; then a fresh response-code list.
//
// A device-specific command names its variables directly and may carry
// constant bytes (with using enum DDCommandOperation and DDResponseCodeType):
//
//   constexpr DataItem static_data[] = {
//       variable_item(u"vtl_flow_flange_type"), variable_item(u"vtl_flow_flange_material"), constant_item(250),
//       ...
//   };
//   constexpr ResponseCode static_data_codes[] = {
//       {0, SUCCESS, u"No specific error"},
//       {2, DATA_ENTRY_ERROR, u"Invalid selection"},
//       {5, MISC_ERROR, u"Too few data bytes received"},
//       {6, MISC_ERROR, u"Transmitter Specific Error"},
//       {7, MODE_ERROR, u"In write protect mode"},
//   };
//   HRESULT ComputeCmdAttrs_flow_write_static_data_material(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
//                                                           IDDCommand** Obj)
//   {
//       return build_command(Kernel, ComponentModel, Obj,
//                            {.number = 129, .operation = WRITE,
//                             .request = static_data,
//                             .reply = static_data,  // the reply repeats the request
//                             .response_codes = static_data_codes});
//   }
//
// A standard command may reach its variable through an item array and a
// collection; the lookup runs at every build, and when it finds nothing its
// message goes to the log and the item keeps its place without a reference:
//
//   constexpr DataItem read_pv_reply[] = {
//       looked_up_item({u"dynamic_variables", at(1), u"DIGITAL_UNITS", a_variable, {universal_library, 668, 94}}),
//       looked_up_item({u"dynamic_variables", at(1), u"DIGITAL_VALUE", a_variable, {universal_library, 668, 132}}),
//   };
//   ... build_command(Kernel, ComponentModel, Obj,
//                     {.number = 1, .operation = READ, .request = {}, .reply = read_pv_reply, .response_codes = ...});
//
// Qualifiers and masks chain: variable_item(u"hardware_revision").masked(0xF8),
// variable_item(u"transmitter_variable_code_1").info().index().
#pragma once

#include <cstdint>
#include <span>

#include "commands/response_codes.h"
#include "grouping/lookup.h"
#include "host/interfaces.h"

namespace pelmora {

// One request or reply data item.
struct DataItem {
    enum class Shape : std::uint8_t { Variable, LookedUp, Constant };

    Shape shape = Shape::Variable;
    const char16_t* variable = nullptr;  // Variable: its name
    Lookup lookup{};                     // LookedUp: the path to it
    std::int16_t constant = 0;           // Constant: the byte's value
    std::int32_t mask = 0;               // 0: the whole variable
    bool is_info = false;
    bool is_index = false;

    constexpr DataItem masked(std::int32_t bits) const
    {
        DataItem item = *this;
        item.mask = bits;
        return item;
    }
    constexpr DataItem info() const
    {
        DataItem item = *this;
        item.is_info = true;
        return item;
    }
    constexpr DataItem index() const
    {
        DataItem item = *this;
        item.is_index = true;
        return item;
    }
};

// A variable named directly.
constexpr DataItem variable_item(const char16_t* name)
{
    DataItem item;
    item.shape = DataItem::Shape::Variable;
    item.variable = name;
    return item;
}

// A variable reached through an item array and a collection (grouping/lookup.h).
constexpr DataItem looked_up_item(const Lookup& lookup)
{
    DataItem item;
    item.shape = DataItem::Shape::LookedUp;
    item.lookup = lookup;
    return item;
}

// A constant byte; it carries no mask, qualifier or reference.
constexpr DataItem constant_item(std::int16_t value)
{
    DataItem item;
    item.shape = DataItem::Shape::Constant;
    item.constant = value;
    return item;
}

struct CommandDescription {
    std::int32_t number = 0;
    DDCommandOperation operation = DDCommandOperation::READ;
    std::span<const DataItem> request;
    std::span<const DataItem> reply;  // what follows response_code and device_status
    std::span<const ResponseCode> response_codes;
};

// Builds the command on the host's object. Returns the status of the first
// failed host call, or S_OK; what was attached before a failure stays.
HRESULT build_command(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj,
                      const CommandDescription& command);

}  // namespace pelmora

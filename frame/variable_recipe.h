// The variable recipe: how a variable's description becomes host calls.
//
// A builder hands its description to build_variable as a short sequence of
// steps, in the variable's own order; each step makes its host calls at once.
//
//   HRESULT ComputeVarAttrs_flow_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
//   {
//       return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
//           v.label(u"Flow Units");
//           v.classes({Sensor});
//           v.help(u"...");
//           v.enumerated(1, flow_units_entries);
//       });
//   }
//
// Entry and bit tables are constexpr arrays next to the builder.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>

#include "host/interfaces.h"

namespace pelmora {

// Variable class flags (index of IDDClassFlags.Flag); 6 and 11 are only cleared.
enum ClassFlag : std::int32_t {
    Sensor = 0,
    Computation = 1,
    Flow = 2,
    LocalDisplay = 3,
    AnalogOutput = 4,
    Frequency = 5,
    Hart = 7,
    Device = 8,
    Dynamic = 9,
    Diagnostic = 10,
    Local = 12,
};
constexpr std::int32_t class_flag_count = 13;

// HART status classes of a bit (index of IDDStatusClass.Flag).
enum StatusClassFlag : std::int8_t {
    Hardware = 0,
    Software = 1,
    Process = 2,
    Mode = 3,
    Data = 4,
    Misc = 5,
    Event = 6,
    State = 7,
    SelfCorrecting = 8,
    Correctable = 9,
    Uncorrectable = 10,
    Summary = 11,
    Detail = 12,
    More = 13,
    CommError = 14,
    IgnoreInTemporaryMaster = 15,
    BadStatus = 16,  // "Bad" of the status classes; OutputStatus has its own bad flag
    IgnoreInHandheld = 17,
};

// Which outputs an output status concerns (IDDOutputStatus.Kind).
enum OutputKind : std::int32_t { DV = 0, AO = 2, All = 3 };

enum class Handling { Read, Write, ReadWrite };

// One enumeration entry: its own text and help, or a text borrowed by value
// from a code table (then the help is always empty).
struct EnumEntry {
    std::int32_t value;
    const char16_t* text;
    const char16_t* help;
    const char16_t* borrowed_from;  // code-table variable name, or null
};
constexpr EnumEntry entry(std::int32_t value, const char16_t* text, const char16_t* help = u"")
{
    return {value, text, help, nullptr};
}
constexpr EnumEntry borrowed(std::int32_t value, const char16_t* code_table)
{
    return {value, nullptr, u"", code_table};
}

struct OutputStatus {
    OutputKind kind;
    bool manual;
    bool bad;
};

// A bit's status class: its flags and output statuses, each in description order.
struct StatusClass {
    std::array<StatusClassFlag, 8> flags{};
    std::uint8_t flag_count = 0;
    std::array<OutputStatus, 2> outputs{};
    std::uint8_t output_count = 0;
};
constexpr StatusClass status_class(std::initializer_list<StatusClassFlag> flags,
                                   std::initializer_list<OutputStatus> outputs = {})
{
    StatusClass c;
    for (StatusClassFlag f : flags) c.flags[c.flag_count++] = f;
    for (OutputStatus o : outputs) c.outputs[c.output_count++] = o;
    return c;
}

struct BitEntry {
    std::int32_t mask;
    const char16_t* text;
    const char16_t* help;
    const char16_t* borrowed_from;  // code-table variable name, or null
    bool has_status_class;
    StatusClass status;
};
// A bit with its own text and a status class (possibly with no flags).
constexpr BitEntry bit(std::int32_t mask, const char16_t* text, const char16_t* help, StatusClass status)
{
    return {mask, text, help, nullptr, true, status};
}
// A bit whose text comes from a code table, without a status class.
constexpr BitEntry borrowed_bit(std::int32_t mask, const char16_t* code_table)
{
    return {mask, nullptr, u"", code_table, false, {}};
}

// What an arithmetic variable gives after the defaults; absent = keep default.
struct Arithmetic {
    std::optional<std::int32_t> min;
    std::optional<std::int32_t> max;
    const char16_t* display_format = nullptr;
    const char16_t* edit_format = nullptr;
    std::optional<double> scaling;
};

class VariableRecipe;  // the engine, frame/variable_recipe.cpp

// The steps a description may give. Each call performs its host calls at
// once; a failed host call ends the build (the engine unwinds to build_variable).
class VariableSteps {
public:
    explicit VariableSteps(VariableRecipe& recipe) : recipe_(recipe) {}

    void label(const char16_t* text);
    void help(const char16_t* text);
    void classes(std::initializer_list<ClassFlag> flags);
    void handling(Handling h);
    // Read and write while `variable` holds `value`, else read only.
    void handling_when(const char16_t* variable, std::int16_t value);
    void constant_unit(const char16_t* text);

    // The type group: exactly one of these per variable.
    void floating(const Arithmetic& a);
    void integer(std::int16_t size, const Arithmetic& a);
    void unsigned_integer(std::int16_t size, const Arithmetic& a);
    void enumerated(std::int16_t size, std::span<const EnumEntry> entries);
    void bit_enumerated(std::int16_t size, std::span<const BitEntry> bits);
    void index(std::int16_t size, const char16_t* item_array);
    void ascii(std::int16_t size);
    void packed_ascii(std::int16_t size);
    void date(std::int16_t size);

    void edit_actions(const char16_t* method);

private:
    VariableRecipe& recipe_;
};

// Runs a description against the host's variable. Returns the status of the
// first failed host call, or S_OK; what was written before a failure stays.
using VariableDescription = void (*)(VariableSteps&);
HRESULT build_variable(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj,
                       VariableDescription describe);

}  // namespace pelmora

// The flowmeter's totalizer, special-unit, pulse-output, analog-output,
// local-display, signal-processing and flow-tube variables, built by the real
// component on the in-memory host. The rows pick the variables whose builds
// are easy to get wrong: steps out of the usual order, entries out of
// ascending order, borrowed and own entries mixed, a scaling factor written
// twice, a handling left alone.
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "frame/variable_recipe.h"
#include "tests/support/component_fixture.h"
#include "tests/variables/host_snapshot.h"

namespace {

using namespace pelmora_test;
using hostsim::Node;
using namespace pelmora;

class FlowmeterSettings : public ComponentTest {
protected:
    Lines own(std::u16string_view name)
    {
        HRESULT status = E_FAIL;
        const Lines lines = component.trace(name, DDItemKind::Variable, &status);
        EXPECT_EQ(status, S_OK) << to_utf8(name);
        return own_calls(lines);
    }
};

// The calls that make and fill the type, without the enumeration entries.
Lines type_calls(const Lines& calls)
{
    Lines out;
    for (const std::string& call : calls)
        if (call.starts_with("new DDVarType") || call.starts_with("DDVariable.Type set") ||
            (call.starts_with("DDVarType.") && !call.starts_with("DDVarType.Enumeration(")))
            out.push_back(call);
    return out;
}

// The two handling flags as the host holds them after a build: Handling(0) is Write, Handling(1) Read.
struct HandlingFlags {
    std::string write;
    std::string read;
    bool operator==(const HandlingFlags&) const = default;
};
const HandlingFlags untouched{std::string(absent), std::string(absent)};
const HandlingFlags read_only{"False", "True"};
const HandlingFlags write_only{"True", "False"};
const HandlingFlags read_write{"True", "True"};

std::ostream& operator<<(std::ostream& out, const HandlingFlags& h)
{
    return out << "write " << h.write << ", read " << h.read;
}

// Fresh-type floats and integers write every arithmetic default before their own values.
Lines arithmetic(std::initializer_list<std::string> head, std::initializer_list<std::string> own_values)
{
    Lines calls(head);
    for (const char* d : {"DDVarType.ScalingFactor let I2:1", "DDVarType.DisplayFormat let \"%G\"",
                          "DDVarType.EditFormat let \"%G\"", "DDVarType.MinMaxUpperBound let 0"})
        calls.emplace_back(d);
    calls.insert(calls.end(), own_values);
    return calls;
}
const std::initializer_list<std::string> new_float = {"new DDVarType", "DDVariable.Type set DDVarType",
                                                      "DDVarType.TypeCode let 0"};
const std::initializer_list<std::string> new_integer_2 = {"new DDVarType", "DDVariable.Type set DDVarType",
                                                          "DDVarType.TypeCode let 2", "DDVarType.Size let 2"};
Lines enumerated(long bound)
{
    return {"DDVarType.TypeCode let 4", "DDVarType.Size let 1",
            "DDVarType.EnumUpperBound let " + std::to_string(bound)};
}

const std::vector<long> totalizer_list{124, 46, 112, 43, 44, 40, 42, 61, 41, 45, 62, 63, 64, 253};
const std::vector<long> totalizer_list_without_special(totalizer_list.begin(), totalizer_list.end() - 1);

struct Case {
    const char* name;
    Lines groups;               // the description's groups in the order written
    std::vector<long> classes;  // class flags set True, in the order written
    HandlingFlags handling;
    std::string unit;           // as shown, or absent
    Lines type;                 // type_calls of the build
    std::vector<long> entries;  // enumeration values in the order stored
    long resolutions = 0;       // borrowed entries: one fresh resolution of the unit table each
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

const Lines label_help_class_type{"label", "help", "class", "type"};
const Lines label_class_help_type{"label", "class", "help", "type"};
const Lines label_help_class_handling_type{"label", "help", "class", "handling", "type"};

const Case cases[] = {
    // Own and borrowed entries mixed, not ascending; only 253 is the special unit.
    {"gross_total_units",
     label_help_class_type,
     {Computation},
     untouched,
     std::string(absent),
     enumerated(253),
     totalizer_list,
     13},
    // The same list with its class between label and help.
    {"pulse_scaling_units",
     label_class_help_type,
     {Frequency},
     untouched,
     std::string(absent),
     enumerated(253),
     totalizer_list,
     13},
    // The list without the special unit: the bound falls to 124, its first entry.
    {"special_base_vol_unit",
     label_class_help_type,
     {Flow},
     untouched,
     std::string(absent),
     enumerated(124),
     totalizer_list_without_special,
     12},
    {"special_base_time_units",
     label_class_help_type,
     {Flow},
     untouched,
     std::string(absent),
     enumerated(53),
     {50, 51, 52, 53},
     4},
    {"pulse_output_units", label_class_help_type, {Flow}, untouched, std::string(absent), enumerated(38), {38}, 1},
    // Class first, display format alone after the defaults.
    {"gross_total_value",
     {"class", "label", "help", "handling", "type"},
     {Computation, Dynamic},
     read_only,
     std::string(absent),
     arithmetic(new_float, {"DDVarType.DisplayFormat let \".2f\""})},
    {"pulse_output_value",
     {"class", "label", "help", "handling", "type"},
     {Frequency, Dynamic},
     read_only,
     std::string(absent),
     arithmetic(new_float, {"DDVarType.DisplayFormat let \".2f\""})},
    // Handling between class and help; values 1, 2 and 4 under the bound 4.
    {"total_control",
     {"label", "class", "handling", "help", "type"},
     {Computation},
     write_only,
     std::string(absent),
     enumerated(4),
     {1, 2, 4}},
    // The scaling factor written twice: the 16-bit default, then the double.
    {"pulse_width_value",
     {"label", "class", "unit", "help", "type"},
     {Frequency},
     untouched,
     "\"ms\"",
     arithmetic(new_integer_2, {"DDVarType.DisplayFormat let \".2f\"", "DDVarType.EditFormat let \"4.2f\"",
                                "DDVarType.ScalingFactor let R8:0.1"})},
    {"signal_processing_limit",
     {"label", "class", "help", "unit", "type"},
     {Flow},
     untouched,
     as_shown(u"s|kt|.b.s.e."),
     arithmetic(new_integer_2, {"DDVarType.DisplayFormat let \"4.2f\"", "DDVarType.EditFormat let \"4.2f\"",
                                "DDVarType.ScalingFactor let R8:0.1"})},
    // An integer that keeps the default scaling factor and has no unit.
    {"signal_processing_samples",
     label_class_help_type,
     {Flow},
     untouched,
     std::string(absent),
     arithmetic(new_integer_2, {"DDVarType.DisplayFormat let \"3d\"", "DDVarType.EditFormat let \"3d\""})},
    {"pulse_output_test",
     {"label", "help", "class", "unit", "type"},
     {Local},
     untouched,
     as_shown(u"Hz|kt|.b.Hz.e."),
     arithmetic(new_integer_2, {"DDVarType.DisplayFormat let \"5d\"", "DDVarType.EditFormat let \"5d\""})},
    // Handling, then the unit, then a float whose edit format stays "%G".
    {"high_alarm_level",
     {"label", "help", "class", "handling", "unit", "type"},
     {AnalogOutput},
     read_write,
     "\"mA\"",
     arithmetic(new_float, {"DDVarType.DisplayFormat let \"4.2f\""})},
    {"low_flow_cutoff",
     {"label", "class", "help", "unit", "type"},
     {AnalogOutput},
     untouched,
     as_shown(u"ft/s|de|ft/s|kt|.b.ft/s.e."),
     arithmetic(new_float, {"DDVarType.DisplayFormat let \"4.2f\"", "DDVarType.EditFormat let \"4.2f\""})},
    {"special_unit_conv_number",
     label_class_help_type,
     {Flow},
     untouched,
     std::string(absent),
     arithmetic(new_float, {"DDVarType.DisplayFormat let \"9.5f\"", "DDVarType.EditFormat let \"9.5f\""})},
    // Text fills the type the variable holds: no fresh type, no formats.
    {"special_flow_rate_unit",
     label_class_help_type,
     {Flow},
     untouched,
     std::string(absent),
     {"DDVarType.TypeCode let 7", "DDVarType.Size let 4"}},
    // Read alone after the reset; a bound far above the three entries.
    {"transfer_function",
     label_help_class_handling_type,
     {AnalogOutput},
     read_only,
     std::string(absent),
     enumerated(253),
     {0, 1, 253}},
    {"loi_flow_display",
     label_help_class_handling_type,
     {LocalDisplay},
     read_write,
     std::string(absent),
     enumerated(4),
     {0, 1, 2, 3, 4}},
    // Class between label and help, and no handling at all.
    {"vtl_flow_meter_installation",
     label_class_help_type,
     {LocalDisplay},
     untouched,
     std::string(absent),
     enumerated(253),
     {251, 252, 253}},
    // The device's own order, not ascending.
    {"liner_material",
     label_class_help_type,
     {Device},
     untouched,
     std::string(absent),
     enumerated(253),
     {10, 16, 14, 20, 19, 17, 252, 253}},
    {"vtl_flow_flange_material",
     label_class_help_type,
     {Device},
     untouched,
     std::string(absent),
     enumerated(253),
     {0, 1, 3, 2, 252, 253}},
    {"vtl_flow_flange_type",
     label_class_help_type,
     {Device},
     untouched,
     std::string(absent),
     enumerated(253),
     {0, 1, 2, 7, 3, 4, 8, 5, 9, 6, 252, 253}},
};

class EachFlowmeterSetting : public FlowmeterSettings, public ::testing::WithParamInterface<Case> {};

TEST_P(EachFlowmeterSetting, BuildsItsStepsInTheOrderOfItsDescription)
{
    const Case& c = GetParam();
    const std::u16string name = to_utf16(c.name);
    const Lines calls = own(name);
    EXPECT_EQ(groups(calls), c.groups);
    EXPECT_EQ(class_flags_written_true(calls), c.classes);
    EXPECT_EQ(type_calls(calls), c.type);
    EXPECT_EQ(stored_values(calls, "DDVarType", "Enumeration"), c.entries);
    EXPECT_EQ(count_starting(calls, "Kernel.ResolveVariable"), c.resolutions);
    EXPECT_EQ(count_starting(calls, "DDReference.Define call \"units_code\", 0"), c.resolutions);

    const Node variable = component.snapshot(name);
    EXPECT_EQ((HandlingFlags{text(variable, {"Handling(0)"}), text(variable, {"Handling(1)"})}), c.handling);
    EXPECT_EQ(text(variable, {"ConstantUnit"}), c.unit);
    const Node* class_flags = member(variable, {"Class"});
    ASSERT_TRUE(class_flags);
    EXPECT_EQ(keys(*class_flags, "Flag").size(), 13u) << "every class flag is written";
    EXPECT_EQ(true_flags(*class_flags).size(), c.classes.size()) << "only the own class flags are True";
}

INSTANTIATE_TEST_SUITE_P(FlowmeterSettings, EachFlowmeterSetting, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Nothing of these families is left unbuilt: each writes its type code and all its class flags.
TEST_F(FlowmeterSettings, EveryVariableOfTheFamiliesIsBuilt)
{
    for (const char* name : {"gross_total_units",
                             "gross_total_value",
                             "net_total_value",
                             "reverse_total_value",
                             "total_control",
                             "special_base_time_units",
                             "special_base_vol_unit",
                             "special_flow_rate_unit",
                             "special_unit_conv_number",
                             "special_vol_unit",
                             "po_mode",
                             "pulse_output_test",
                             "pulse_output_units",
                             "pulse_output_value",
                             "pulse_scaling",
                             "pulse_scaling_units",
                             "pulse_width_value",
                             "high_alarm_level",
                             "high_saturation_level",
                             "low_alarm_level",
                             "low_saturation_level",
                             "transfer_function",
                             "loi_display_lock",
                             "loi_flow_display",
                             "loi_lang",
                             "loi_tot_display",
                             "vtl_flow_meter_installation",
                             "low_flow_cutoff",
                             "operate_mode",
                             "reverse_flow_mode",
                             "signal_processing_limit",
                             "signal_processing_percent",
                             "signal_processing_samples",
                             "signal_processing_status",
                             "liner_material",
                             "vtl_flow_flange_material",
                             "vtl_flow_flange_type"}) {
        SCOPED_TRACE(name);
        const Lines calls = own(to_utf16(name));
        EXPECT_EQ(count_starting(calls, "DDVarType.TypeCode let"), 1);
        EXPECT_EQ(count_starting(calls, "DDClassFlags.Flag("), 13 + long(class_flags_written_true(calls).size()));
    }
}

// ---- borrowed and own unit texts -----------------------------------------------------------

// Each borrowed entry copies the unit table's text whole and drops its help;
// the liquid barrel keeps texts of its own, help included.
TEST_F(FlowmeterSettings, UnitListsCopyTheUnitTablesTextsAndKeepTheLiquidBarrelsOwn)
{
    for (const char* name : {"gross_total_units", "pulse_scaling_units", "special_base_vol_unit",
                             "special_base_time_units", "pulse_output_units"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(component.build(to_utf16(name)), S_OK);
        const Node variable = component.snapshot(to_utf16(name));
        const Node table = component.snapshot(u"units_code");
        const Node* type = member(variable, {"Type"});
        ASSERT_TRUE(type);
        for (long value : keys(*type, "Enumeration")) {
            const std::string entry = "Enumeration(" + std::to_string(value) + ")";
            SCOPED_TRACE(entry);
            if (value == 124) {
                EXPECT_EQ(text(*type, {entry, "Description"}),
                          as_shown(u"bbl(liq)|fr|bbl(liq)|de|bbl(fl.)|kt|.b.bbl(liq).e."));
                EXPECT_EQ(text(*type, {entry, "Help"}),
                          as_shown(u"Liquid barrel.|fr|Baril liquide|de|Barrel flüssig|kt|ekitai bareru."));
                continue;
            }
            EXPECT_EQ(text(*type, {entry, "Description"}), text(table, {"Type", entry, "Description"}));
            EXPECT_NE(text(*type, {entry, "Description"}), absent);
            EXPECT_EQ(text(*type, {entry, "Help"}), "\"\"");
        }
    }
    // The table's own help of a borrowed value, which the borrowers leave behind.
    EXPECT_EQ(text(component.snapshot(u"units_code"), {"Type", "Enumeration(40)", "Help"}),
              as_shown(u"Gallons|fr|Gallons|de|Gallonen|kt|garonn"));
}

// ---- handling left as the host made it ------------------------------------------------------

TEST_F(FlowmeterSettings, VariablesWithoutHandlingLeaveTheHostsFlagsAlone)
{
    for (const char16_t* name : {u"vtl_flow_meter_installation", u"gross_total_units", u"pulse_scaling"}) {
        SCOPED_TRACE(to_utf8(name));
        ComPtr<IDDVariable> variable;
        ASSERT_EQ(component.host().find(name, DDItemKind::Variable).query(variable), S_OK);
        LONG write = static_cast<LONG>(DDHandlingFlag::Write);
        ASSERT_EQ(variable->put_Handling(&write, VARIANT_TRUE), S_OK);

        ASSERT_EQ(component.build(name), S_OK);
        const Node built = component.snapshot(name);
        EXPECT_EQ(text(built, {"Handling(0)"}), "True");
        EXPECT_EQ(text(built, {"Handling(1)"}), absent);
    }
}

// ---- texts kept letter for letter -----------------------------------------------------------

// Texts that look like slips but are what the device's hosts show: a missing
// blank, a misspelling, a lower-case entry, language parts that differ
// between entries of one variable.
TEST_F(FlowmeterSettings, TextsKeepTheirOddLettersAndLanguageParts)
{
    struct TextCase {
        const char* variable;
        std::initializer_list<std::string_view> path;
        const char16_t* text;
    };
    const TextCase cases[] = {
        {"pulse_output_units",
         {"Help"},
         u"Pulse Output Unit- Engineering units that the frequency andtotalizer outputs will be displayed with."},
        {"reverse_flow_mode",
         {"Help"},
         u"Reverse Flow- This function will enable or disable the transmitters reverse flow capibility."},
        {"pulse_output_test", {"Label"}, u"Puls outp test"},
        {"total_control", {"Type", "Enumeration(4)", "Description"}, u"reset"},
        {"total_control", {"Type", "Enumeration(2)", "Description"}, u"Off|fr|Arrêt|de|Aus|kt|.b.Off.e."},
        {"vtl_flow_flange_type", {"Type", "Enumeration(3)", "Description"}, u"PN10|de|PN 10|kt|.b.PN10.e."},
        {"vtl_flow_flange_type", {"Type", "Enumeration(9)", "Description"}, u"PN64"},
        {"vtl_flow_flange_type",
         {"Type", "Enumeration(6)", "Description"},
         u"Flangeless|fr|Sans bride|de|Flanschlos|kt|hurannzinasi"},
        {"vtl_flow_flange_material", {"Type", "Enumeration(2)", "Description"}, u"Flangeless"},
        {"signal_processing_percent", {"ConstantUnit"}, u"%|kt|%"},
        {"vtl_flow_meter_installation", {"Label"}, u"Meter type|fr|Type indicateur|de|Anzeiger Typ|kt|me-ta- taipu"},
        {"transfer_function", {"Type", "Enumeration(1)", "Help"}, u""},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.variable);
        ASSERT_EQ(component.build(to_utf16(c.variable)), S_OK);
        EXPECT_EQ(text(component.snapshot(to_utf16(c.variable)), c.path), as_shown(c.text));
    }
}

}  // namespace

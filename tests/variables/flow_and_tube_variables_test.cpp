// The flowmeter's primary variable, flow units, digital I/O, flow tube,
// density, trim and alarm-level variables built by the real component on the
// in-memory host: the order of each build's steps (traces) and what the
// variable holds afterwards (snapshots).
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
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

// The description's steps in the order a build took them: "label class help type".
std::string step_order(const Lines& calls)
{
    std::string order;
    for (const std::string& group : groups(calls)) order += (order.empty() ? "" : " ") + group;
    return order;
}

// The values written with `call` on the type ("ScalingFactor let "), in order.
std::vector<std::string> written(const Lines& calls, std::string_view call)
{
    std::vector<std::string> values;
    for (const std::string& line : calls)
        if (line.starts_with("DDVarType.") && call_of(line).starts_with(call))
            values.push_back(call_of(line).substr(call.size()));
    return values;
}

// The handling flags set True after the reset, in order: "R", "RW"; "-" when the build leaves handling alone.
std::string handling_set(const Lines& calls)
{
    std::string set;
    bool touched = false;
    for (const std::string& line : calls) {
        if (!line.starts_with("DDVariable.Handling(")) continue;
        touched = true;
        if (line.ends_with("(0) let True")) set += 'W';
        if (line.ends_with("(1) let True")) set += 'R';
    }
    return touched ? set : "-";
}

class FlowmeterVariables : public ComponentTest {
protected:
    Lines traced(std::u16string_view name)
    {
        HRESULT status = E_FAIL;
        Lines lines = component.trace(name, DDItemKind::Variable, &status);
        EXPECT_EQ(status, S_OK) << to_utf8(name);
        return lines;
    }
    Node built(std::u16string_view name)
    {
        EXPECT_EQ(component.build(name), S_OK) << to_utf8(name);
        return component.snapshot(name);
    }
};

// ---- the facts of one build ---------------------------------------------------------------

struct BuildCase {
    const char* name;
    const char* steps;          // the order of the description's steps
    const char* type;           // "fresh" when a new type object is set; type code and size
    std::vector<long> classes;  // in written order
    const char* handling;       // set after the reset: R, RW; "-" untouched
    const char* unit;           // as shown, or "<absent>"
    const char* arithmetic;     // final formats and every scaling written, or ""
    std::vector<long> entries;  // in stored order
    long bound;                 // -1 without enumeration
    long borrowed;              // resolutions of the build's own
};

void PrintTo(const BuildCase& c, std::ostream* out)
{
    *out << c.name;
}

// The type as a row states it: "fresh Float", "Enumerated 1", "fresh Integer 2".
std::string type_of(const Lines& calls, const Node& variable)
{
    static const char* const names[] = {"Float", "?",     "Integer",     "Unsigned", "Enumerated", "BitEnumerated",
                                        "Index", "Ascii", "PackedAscii", "?",        "?",          "Date"};
    std::string type = count_starting(calls, "new DDVarType") > 0 ? "fresh " : "";
    type += names[std::stol(text(variable, {"Type", "TypeCode"}))];
    if (const std::string size = text(variable, {"Type", "Size"}); size != absent) type += " " + size;
    return type;
}

// "display .2f edit 4.2f scaling I2:1,R8:0.01", or "" when the type has no formats.
std::string arithmetic_of(const Lines& calls, const Node& variable)
{
    const auto unquoted = [](std::string t) { return t.size() >= 2 ? t.substr(1, t.size() - 2) : t; };
    const std::string display = text(variable, {"Type", "DisplayFormat"});
    if (display == absent) return "";
    std::string scaling;
    for (const std::string& s : written(calls, "ScalingFactor let ")) scaling += (scaling.empty() ? "" : ",") + s;
    return "display " + unquoted(display) + " edit " + unquoted(text(variable, {"Type", "EditFormat"})) + " scaling " +
           scaling;
}

constexpr const char* no_unit = "<absent>";
constexpr long no_bound = -1;

// clang-format off
const BuildCase builds[] = {
    // Class after the label; own and borrowed entries mixed, not by value.
    {"flow_units", "label class help type", "Enumerated 1", {Flow}, "-", no_unit, "",
     {244, 243, 242, 241, 135, 134, 133, 132, 27, 130, 15, 26, 29, 19, 131, 28, 235, 136, 16, 22, 31, 30, 18, 137,
      240, 138, 17, 24, 83, 82, 81, 80, 86, 85, 84, 76, 75, 74, 73, 79, 78, 77, 20, 21, 253}, 253, 40},
    // Class before the label; the edit format keeps its default.
    {"flow_value", "class label help type", "fresh Float", {Dynamic, Flow}, "-", no_unit,
     "display .2f edit %G scaling I2:1", {}, no_bound, 0},
    // The unit between label and help.
    {"flow_analog_value", "class label unit help type", "fresh Float", {AnalogOutput, Dynamic}, "-",
     "\"mA|kt|.b.mA.e.\"", "display .2f edit %G scaling I2:1", {}, no_bound, 0},
    // The unit after the help.
    {"flow_percent_range", "class label help unit type", "fresh Float", {Dynamic, Flow}, "-", "\"%|kt|%\"",
     "display .2f edit .2f scaling I2:1", {}, no_bound, 0},
    {"flow_upper_range_value", "label class help type", "fresh Float", {Flow}, "-", no_unit,
     "display .5f edit 12.5f scaling I2:1", {}, no_bound, 0},
    {"flow_damping_value", "label class help unit type", "fresh Float", {Flow}, "-", "\"s|kt|.b.s.e.\"",
     "display .2f edit 4.2f scaling I2:1", {}, no_bound, 0},
    // Three bytes on the type the variable carries.
    {"flow_sensor_serial_number", "label class help type", "Unsigned 3", {Device}, "-", no_unit,
     "display 7d edit 7d scaling I2:1", {}, no_bound, 0},
    // Label and help before the class; the only handling of its family.
    {"flow_alarm_select", "label help class handling type", "Enumerated 1", {AnalogOutput}, "R", no_unit, "",
     {0, 1, 251, 253}, 253, 0},
    // An empty help, written all the same.
    {"dio_available", "label help class handling type", "Unsigned 1", {Device}, "R", no_unit,
     "display %G edit %G scaling I2:1", {}, no_bound, 0},
    // A single entry that is not 0.
    {"dio_ctrl_2", "label help class handling type", "Enumerated 1", {Device}, "RW", no_unit, "", {1}, 1, 0},
    // Entries not by value.
    {"electrode_material", "label class help type", "Enumerated 1", {Device}, "-", no_unit, "",
     {2, 3, 6, 5, 7, 17, 8, 252, 253}, 253, 0},
    {"electrode_type", "label class help type", "Enumerated 1", {Device}, "-", no_unit, "",
     {0, 1, 3, 2, 252, 253}, 253, 0},
    {"coil_drive_frequency", "label class help unit type", "Enumerated 1", {Sensor}, "-", "\"Hz\"", "",
     {0, 1}, 1, 0},
    // A fresh integer type; the scaling written twice, the variable's own double last.
    {"flow_tube_size", "label class help unit type", "fresh Integer 2", {Sensor}, "-",
     "\"in|fr|en|de|Zoll|kt|.b.in.e.\"", "display .2f edit 4.2f scaling I2:1,R8:0.01", {}, no_bound, 0},
    {"flow_tube_calibration_number", "label class help type", "Ascii 16", {Sensor}, "-", no_unit, "", {},
     no_bound, 0},
    {"flow_tube_tag", "label class help type", "PackedAscii 8", {Device}, "-", no_unit, "", {}, no_bound, 0},
    // Class before the label.
    {"auto_trim_resistance", "class label help type", "Enumerated 1", {Local}, "-", no_unit, "", {0, 1}, 1, 0},
    {"auto_trim_value", "class label help type", "fresh Float", {Local}, "-", no_unit,
     "display .2f edit 9.2f scaling I2:1", {}, no_bound, 0},
    // Bound 94, with nothing under 93.
    {"density_units", "label class help type", "Enumerated 1", {Flow}, "-", no_unit, "", {92, 94}, 94, 2},
};
// clang-format on

class EachBuild : public FlowmeterVariables, public ::testing::WithParamInterface<BuildCase> {};

TEST_P(EachBuild, TakesItsStepsInItsOwnOrderAndEndsWithItsAttributes)
{
    const BuildCase& c = GetParam();
    const std::u16string name = to_utf16(c.name);
    const Lines calls = own_calls(traced(name));
    const Node variable = component.snapshot(name);

    EXPECT_EQ(step_order(calls), c.steps);
    EXPECT_EQ(type_of(calls, variable), c.type);
    EXPECT_EQ(class_flags_written_true(calls), c.classes);
    EXPECT_EQ(handling_set(calls), c.handling);
    EXPECT_EQ(text(variable, {"ConstantUnit"}), c.unit);
    EXPECT_EQ(arithmetic_of(calls, variable), c.arithmetic);
    EXPECT_EQ(written(calls, "MinValue"), std::vector<std::string>{}) << "no limits";
    EXPECT_EQ(written(calls, "MaxValue"), std::vector<std::string>{}) << "no limits";
    EXPECT_EQ(stored_values(calls, "DDVarType", "Enumeration"), c.entries);
    EXPECT_EQ(keys(*member(variable, {"Type"}), "Enumeration").size(), c.entries.size());
    EXPECT_EQ(text(variable, {"Type", "EnumUpperBound"}), c.bound == no_bound ? absent : std::to_string(c.bound));
    EXPECT_EQ(count_starting(calls, "Kernel.ResolveVariable"), c.borrowed);
}

INSTANTIATE_TEST_SUITE_P(FlowmeterVariables, EachBuild, ::testing::ValuesIn(builds),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- borrowed unit texts ------------------------------------------------------------------

// Each borrowed entry resolves the unit table through a reference of its own,
// between writing its value and its description, and takes the table's
// current text without its help. Own entries resolve nothing.
TEST_F(FlowmeterVariables, BorrowedUnitsResolveTheTableOncePerEntryAndTakeOnlyItsText)
{
    struct Sample {
        long value;
        const char16_t* text;
    };
    const struct {
        const char* name;
        std::vector<Sample> samples;
    } cases[] = {
        {"flow_units",
         {{244, u"BBL 31/Day"},
          {240, u"Liters/Day"},
          {74, u"kg/min|kt|.b.kg/min.e."},
          {136, u"gal/h|de|Gal/h|kt|.b.gal/h.e."},
          {253, u"Spcl|fr|Spécial|de|Sonder|kt|supesyaru"}}},
        {"density_units",
         {{92, u"kg/Cum|fr|kg/m3|de|kg/m3|kt|.b.kg/m3.e."}, {94, u"lb/Cuft|fr|lb/ft3|de|lb/ft3|kt|.b.lb/ft3.e."}}},
    };
    ASSERT_EQ(component.build(u"units_code"), S_OK);
    const Node table = component.snapshot(u"units_code");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Lines calls = own_calls(traced(to_utf16(c.name)));

        // Per entry, between its value and its text: one fresh reference to the table and its
        // resolution if borrowed, none if the entry's text is its own.
        std::map<long, long> resolutions;
        long current = -1;
        for (const std::string& line : calls) {
            const std::string call = call_of(line);
            if (line.starts_with("DDEnumValue.Value let ")) {
                current = std::stol(call.substr(10));
                resolutions[current] = 0;
            }
            if (line.starts_with("Kernel.ResolveVariable")) ++resolutions[current];
            if (line.starts_with("DDReference.Define call ")) {
                EXPECT_EQ(call, "Define call \"units_code\", 0");
            }
        }
        for (const auto& [value, count] : resolutions)
            EXPECT_EQ(count, value >= 240 && value <= 244 ? 0 : 1) << "entry " << value;
        EXPECT_EQ(count_starting(calls, "new DDReference"), count_starting(calls, "Kernel.ResolveVariable"));

        const Node type = *member(component.snapshot(to_utf16(c.name)), {"Type"});
        for (long value : keys(type, "Enumeration")) {
            const std::string entry = "Enumeration(" + std::to_string(value) + ")";
            EXPECT_EQ(text(type, {entry, "Help"}), "\"\"") << entry;
            if (value < 240 || value > 244)
                EXPECT_EQ(text(type, {entry, "Description"}), text(table, {"Type", entry, "Description"})) << entry;
            else
                EXPECT_EQ(text(table, {"Type", entry}), absent) << "the table has no " << entry;
        }
        for (const Sample& s : c.samples)
            EXPECT_EQ(text(type, {"Enumeration(" + std::to_string(s.value) + ")", "Description"}), as_shown(s.text));
    }
}

// ---- handling that follows dio_available --------------------------------------------------

TEST_F(FlowmeterVariables, DioOptionsAreWritableOnlyWhileDioAvailableHoldsOne)
{
    const struct {
        const char* what;
        platform::Variant value;
        bool writable;
    } values[] = {
        {"empty (never read)", platform::Variant{}, false}, {"I2 1", platform::Variant{SHORT{1}}, true},
        {"UI1 1", platform::Variant{BYTE{1}}, true},        {"R8 1.0", platform::Variant{1.0}, true},
        {"I2 0", platform::Variant{SHORT{0}}, false},       {"I4 2", platform::Variant{LONG{2}}, false},
    };
    for (const char16_t* name : {u"dio_input_option_1", u"dio_output_option_2"}) {
        for (const auto& v : values) {
            SCOPED_TRACE(to_utf8(name) + " with dio_available " + v.what);
            ASSERT_EQ(component.host().set_value(u"dio_available", v.value), S_OK);
            // Write left True by an earlier build must not survive a read-only one.
            ComPtr<IDDVariable> variable;
            ASSERT_EQ(component.host().find(name, DDItemKind::Variable).query(variable), S_OK);
            LONG write = static_cast<LONG>(DDHandlingFlag::Write);
            ASSERT_EQ(variable->put_Handling(&write, VARIANT_TRUE), S_OK);

            const Lines calls = own_calls(traced(name));
            EXPECT_EQ(handling_set(calls), v.writable ? "RW" : "R");
            EXPECT_EQ(std::ranges::count_if(
                          calls, [](const std::string& l) { return l.ends_with(".Define call \"dio_available\", 0"); }),
                      1);
            const Node snapshot = component.snapshot(name);
            EXPECT_EQ(text(snapshot, {"Handling(0)"}), v.writable ? "True" : "False");
            EXPECT_EQ(text(snapshot, {"Handling(1)"}), "True");
        }
    }
}

// ---- texts kept letter for letter -----------------------------------------------------------

// Whole texts where a slip is easy: pieces joined at a seam, a missing full
// stop or language part, a kt part that differs from the English, a typo the
// device's hosts show, helps that name the other channel.
TEST_F(FlowmeterVariables, TextsAreKeptWholeAsTheDeviceGivesThem)
{
    const struct {
        const char* variable;
        std::initializer_list<std::string_view> path;
        const char16_t* whole;
    } cases[] = {
        {"flow_upper_range_value", {"Label"}, u"PV URV|fr|VHE VP|de|PV Meßende|kt|.b.PV URL.e."},
        {"flow_percent_range", {"Label"}, u"PV % rnge|fr|% échelle VP|de|PV % Meßspanne|kt|.b.PV %.e.rennzi"},
        {"flow_alarm_select",
         {"Help"},
         u"Analog Output Alarm Type- Defines how the Analog Output will respond when the Field Device detects that "
         u"the Analog Output may not be tracking the associated Field Device Variable. The Alarm Type is determined "
         u"by a switch on the electronics."},
        {"flow_alarm_select", {"Type", "Enumeration(0)", "Description"}, u"Hi|fr|Haut|de|Hoch"},
        {"flow_tube_calibration_number",
         {"Help"},
         u"Flow Tube Calibration Number- This number is uniquely associated with the flow tube, and is used to "
         u"compensate for gain and zero shifts associated with the specific tube. The calibration number is "
         u"calculated at the factory and is stamped on the flow tube."},
        {"auto_trim_value",
         {"Help"},
         u"Universal Auto Trim - configures other manufacture's flowtube with K305 transmitter. The trim "
         u"automatically determines the transmitter gain, flowtube gain, and coil drive current."},
        {"auto_trim_resistance", {"Help"}, u"Measure the flowtube coil resistance"},
        {"density_units", {"Help"}, u"Density Units."},
        {"electrode_type",
         {"Type", "Enumeration(2)", "Description"},
         u"Bullet|fr|Sphérique|de|gerundet|kt|.b.Bullet.e."},
        {"dio_available", {"Help"}, u""},
        {"dio_input_option_2", {"Help"}, u"Sets the parameter for Digital Output 2."},
        {"dio_output_option_1", {"Help"}, u"Sets the parameter for Digital Input 1."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variable);
        EXPECT_EQ(text(built(to_utf16(c.variable)), c.path), as_shown(c.whole));
    }
    // Typos the hosts show: a French "maximum" for the lower limit, a German "Betriebsbedinungen".
    const Node lower = built(u"flow_lower_sensor_limit");
    EXPECT_NE(text(lower, {"Help"}).find("Valeur maximum qu'on peut donner à la valeur basse"), std::string::npos);
    const Node percent = built(u"flow_percent_range");
    EXPECT_NE(text(percent, {"Help"}).find("Für normale Betriebsbedinungen."), std::string::npos);
}

}  // namespace

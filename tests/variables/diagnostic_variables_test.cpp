// The flowmeter's diagnostics and verification variables built by the real
// component on the in-memory host: the rows are the variables whose
// descriptions are easiest to get wrong (an unusual order, no handling or a
// write-only one, an empty or a percent unit, own unit texts beside borrowed
// ones, formats of their own), plus every bit of the diagnostic handling bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "frame/variable_recipe.h"
#include "tests/support/component_fixture.h"
#include "tests/variables/host_snapshot.h"

namespace {

using namespace pelmora_test;
using hostsim::Node;
using pelmora::Device;
using pelmora::Diagnostic;
using pelmora::Dynamic;
using pelmora::Flow;
using pelmora::Sensor;

using Path = std::vector<std::string>;

// Walks the path one member name at a time and returns null at the first name with no member; an
// empty path returns the node itself. For example, {"Type", "Size"} finds Type and then its Size.
const Node* at(const Node& node, const Path& path)
{
    const Node* found = &node;
    for (const std::string& key : path)
        if (!(found = member(*found, key))) return nullptr;
    return found;
}

std::string text_at(const Node& node, const Path& path)
{
    // A missing node becomes the absent marker, so expectations can compare against absent
    // directly.
    const Node* found = at(node, path);
    return found ? found->text : std::string(absent);
}

// The build's own calls without object numbers; the builds the host runs
// while resolving the unit table are left out.
Lines own_calls(const Lines& lines)
{
    // Removes every "#" followed by digits, so lines compare equal whichever numbers the host gave
    // its objects.
    static const std::regex number("#[0-9]+");
    Lines out;
    // A line starting ">>" opens a nested build and "<<" closes one; only lines seen at depth zero
    // are kept, and the marker lines themselves are dropped. For example, "a", ">>", "b", "<<",
    // "c" gives "a", "c".
    int depth = 0;
    for (const std::string& line : lines) {
        if (line.starts_with(">>"))
            ++depth;
        else if (line.starts_with("<<"))
            --depth;
        else if (depth == 0)
            out.push_back(std::regex_replace(line, number, ""));
    }
    return out;
}

// The order in which a build wrote the groups of its description.
Lines groups(const Lines& calls)
{
    // Each call is checked against every prefix and the last match wins; a call that matches none
    // counts as "type". "DDClassFlags." also maps to "class", so flag writes merge with the Class
    // call into one group.
    static constexpr std::pair<std::string_view, std::string_view> prefixes[] = {
        {"DDVariable.Label", "label"}, {"DDVariable.Help", "help"},         {"DDVariable.Class", "class"},
        {"DDClassFlags.", "class"},    {"DDVariable.Handling", "handling"}, {"DDVariable.ConstantUnit", "unit"},
    };
    Lines out;
    for (const std::string& call : calls) {
        std::string group = "type";
        for (auto [prefix, name] : prefixes)
            if (call.starts_with(prefix)) group = name;
        // Consecutive calls of one group collapse into a single entry, so a group that comes back
        // after another appears twice. For example, Label, Class, Flag, Help gives label, class,
        // help.
        if (out.empty() || out.back() != group) out.push_back(group);
    }
    return out;
}

// An empty end matches every call that has the prefix, which is how callers keep all calls of one
// kind in written order.
Lines calls_ending(const Lines& calls, std::string_view prefix, std::string_view end)
{
    Lines out;
    for (const std::string& call : calls)
        if (call.starts_with(prefix) && call.ends_with(end)) out.push_back(call);
    return out;
}

// built_calls checks the status with EXPECT and not ASSERT, so a failed build is reported but the
// test goes on with whatever lines were recorded.
class DiagnosticVariables : public ComponentTest {
protected:
    // The build's own calls; the build must succeed.
    Lines built_calls(const std::string& name)
    {
        HRESULT status = E_FAIL;
        Lines lines = component.trace(to_utf16(name), DDItemKind::Variable, &status);
        EXPECT_EQ(status, S_OK) << name;
        return own_calls(lines);
    }
};

// ---- attributes and their order ----------------------------------------------------------

enum class Handles { Kept, Read, Write, ReadWrite };

// Each row is one variable. groups is the sequence that groups() must return. handling Kept means
// the build writes no Handling call at all.
struct VariableCase {
    const char* name;
    Lines groups;
    std::vector<long> classes;  // set True, in the order written
    Handles handling;
    const char* unit;  // the constant unit as shown, or absent
    DDVarTypeCode type;
    // Rows for enumerated types give only seven values, which leaves display and edit null; a null
    // display skips every format check.
    const char* size;     // absent for Float
    const char* display;  // the arithmetic types only
    const char* edit;
};

// Lets gtest name a failing row by its variable name instead of dumping the struct's bytes.
void PrintTo(const VariableCase& c, std::ostream* out)
{
    *out << c.name;
}

using enum DDVarTypeCode;
const Lines usual_order{"label", "help", "class", "handling", "type"};
const Lines label_class_help_type{"label", "class", "help", "type"};
const Lines with_unit_after_handling{"label", "help", "class", "handling", "unit", "type"};
// none points at the absent marker's characters, so a field set to none expects the marker that
// text_at gives for a missing node.
constexpr const char* none = absent.data();
// The "%G" format, quoted the way the snapshot shows texts; rows use it for both the display and
// the edit format.
constexpr const char* general = "\"%G\"";

// clang-format off
const VariableCase variables[] = {
    {"meter_verif_no_flow_lim", with_unit_after_handling, {Device}, Handles::ReadWrite, "\"%\"", Unsigned, "1", general, general},
    {"meter_verif_criteria", with_unit_after_handling, {Device}, Handles::Read, "\"%\"", Unsigned, "1", general, general},
    {"meter_verif_test_cond_in", usual_order, {Device}, Handles::Write, none, Enumerated, "1"},
    {"fingerprint_select", usual_order, {Device}, Handles::Write, none, Enumerated, "1"},
    {"int_flow_sim_dev_units", label_class_help_type, {Flow}, Handles::Kept, none, Enumerated, "1"},
    {"int_flow_sim_dev_value", usual_order, {Flow, Dynamic}, Handles::Read, none, Float, none, "\".2f\"", general},
    {"int_sim_ref_value", usual_order, {Device}, Handles::Read, none, Float, none, "\"5.2f\"", general},
    {"coil_induct_deviation_units", usual_order, {Sensor}, Handles::Read, none, Enumerated, "1"},
    {"coil_induct_deviation", usual_order, {Device}, Handles::Read, none, Float, none, "\"7.2f\"", general},
    {"elect_resist_value", usual_order, {Device}, Handles::Read, none, Float, none, "\"7.1f\"", general},
    {"ao_fb_tst_value_3", usual_order, {Device}, Handles::Read, none, Float, none, "\"5.1f\"", general},
    {"empty_pipe_mode", label_class_help_type, {Sensor}, Handles::Kept, none, Enumerated, "1"},
    {"ep_value", usual_order, {Flow, Dynamic}, Handles::Read, none, Float, none, "\".2f\"", general},
    {"ep_set_level_value", {"label", "help", "class", "type"}, {Flow}, Handles::Kept, none, Float, none, "\".2f\"", "\"7.2f\""},
    {"ep_trigger_counts", {"label", "help", "type", "class"}, {Sensor}, Handles::Kept, none, Integer, "1", "\"3d\"", "\"3d\""},
    {"diagnostic_hand_0", usual_order, {Diagnostic}, Handles::ReadWrite, none, BitEnumerated, "1"},
    {"diagnostic_hand_1", label_class_help_type, {Diagnostic}, Handles::Kept, none, BitEnumerated, "1"},
    {"Line_noise_units", label_class_help_type, {Flow}, Handles::Kept, none, Enumerated, "1"},
    {"line_noise_value", usual_order, {Flow, Dynamic}, Handles::Read, none, Float, none, "\".2f\"", general},
    {"snr_37hz_value", {"label", "help", "class", "unit", "handling", "type"}, {Flow, Dynamic}, Handles::Read, "\"\"", Float, none, "\".1f\"", general},
    {"temperature_units", {"label", "class", "help", "handling", "type"}, {Sensor}, Handles::Read, none, Enumerated, "1"},
    {"temperature_value", usual_order, {Sensor, Dynamic}, Handles::Read, none, Float, none, "\".1f\"", general},
};
// clang-format on

class EachDiagnosticVariable : public DiagnosticVariables, public ::testing::WithParamInterface<VariableCase> {};

TEST_P(EachDiagnosticVariable, WritesItsGroupsInOrderWithItsClassesHandlingUnitAndType)
{
    const VariableCase& c = GetParam();
    // The calls exclude the nested builds run while the unit table is resolved, so group order and
    // counts cover this variable alone.
    const Lines calls = built_calls(c.name);
    EXPECT_EQ(groups(calls), c.groups);

    std::vector<long> classes;
    // The class number is parsed from just after the first '(', and stol stops at the ')'. For
    // example, "...(5) let True" gives 5. Only writes of True count, in written order.
    for (const std::string& call : calls_ending(calls, "DDClassFlags.", " let True"))
        classes.push_back(std::stol(call.substr(call.find('(') + 1)));
    EXPECT_EQ(classes, c.classes);

    // Handling(0) is Write, Handling(1) Read; both are cleared before either is set.
    const Lines cleared{"DDVariable.Handling(0) let False", "DDVariable.Handling(1) let False"};
    // The empty end keeps every Handling call, so the expected list must match both the order and
    // the count exactly.
    Lines handling = calls_ending(calls, "DDVariable.Handling", "");
    Lines expected;
    // Kept expects no Handling call. Any other case expects both clears first, then Read (1)
    // before Write (0). For example, ReadWrite expects clear 0, clear 1, set 1, set 0.
    if (c.handling != Handles::Kept) expected = cleared;
    if (c.handling == Handles::Read || c.handling == Handles::ReadWrite)
        expected.push_back("DDVariable.Handling(1) let True");
    if (c.handling == Handles::Write || c.handling == Handles::ReadWrite)
        expected.push_back("DDVariable.Handling(0) let True");
    EXPECT_EQ(handling, expected);

    // After checking the calls, the final state is checked. Class flags are compared as a set
    // because their order was already checked on the calls.
    const Node variable = component.snapshot(to_utf16(c.name));
    const Node* class_flags = member(variable, "Class");
    ASSERT_TRUE(class_flags);
    EXPECT_EQ(true_flags(*class_flags), std::set<long>(c.classes.begin(), c.classes.end()));
    EXPECT_EQ(text_at(variable, {"ConstantUnit"}), c.unit);
    // The type code is compared as its number, converted by to_code, because the snapshot holds it
    // as text.
    EXPECT_EQ(text_at(variable, {"Type", "TypeCode"}), std::to_string(to_code(c.type)));
    EXPECT_EQ(text_at(variable, {"Type", "Size"}), c.size);
    if (c.display) {
        // Scaling, bound and edit format stay the defaults unless given; no variable here has limits.
        EXPECT_EQ(text_at(variable, {"Type", "DisplayFormat"}), c.display);
        EXPECT_EQ(text_at(variable, {"Type", "EditFormat"}), c.edit);
        EXPECT_EQ(text_at(variable, {"Type", "ScalingFactor"}), "I2:1");
        EXPECT_EQ(text_at(variable, {"Type", "MinMaxUpperBound"}), "0");
        EXPECT_EQ(text_at(variable, {"Type", "MinValue(0)"}), absent);
        EXPECT_EQ(text_at(variable, {"Type", "MaxValue(0)"}), absent);
        // Unsigned rows expect no new DDVarType line, and the Float and Integer rows expect
        // exactly one.
        EXPECT_EQ(calls_ending(calls, "new DDVarType", "").size(), c.type == Unsigned ? 0u : 1u)
            << "floats and integers get a type object of their own";
    }
}

INSTANTIATE_TEST_SUITE_P(DiagnosticVariables, EachDiagnosticVariable, ::testing::ValuesIn(variables),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- enumerations --------------------------------------------------------------------------

struct Entry {
    long value;
    // Borrowed entries are listed with null text so the test reads their expected text from the
    // unit table instead of the row.
    const char16_t* text;  // null: the text of the unit table's entry of the same value
};

struct EnumerationCase {
    const char* name;
    // The expected EnumUpperBound; in every row here it equals the largest listed value.
    long bound;
    std::vector<Entry> entries;  // in the order stored
};

// Rows are listed in the order the build stores its entries, which is not always by value. For
// example, signal_power_units stores 21 before 20.
const EnumerationCase enumerations[] = {
    {"meter_verif_test_cond_in", 3, {{1, u"No Flow, Full Pipe"}, {2, u"Flow, Full Pipe"}, {3, u"Empty Pipe"}}},
    {"meter_verif_test_cond_out",
     3,
     {{0, u"Not Run"}, {1, u"No Flow, Full Pipe"}, {2, u"Flow, Full Pipe"}, {3, u"Empty Pipe"}}},
    {"meter_verif_test_scope", 2, {{0, u"All"}, {1, u"Flowtube"}, {2, u"Transmitter"}}},
    {"fingerprint_select", 2, {{0, u"All"}, {1, u"Coils"}, {2, u"Electrodes"}}},
    {"int_sim_result", 2, {{0, u"Not Run"}, {1, u"Pass"}, {2, u"Fail"}}},
    {"empty_pipe_mode", 1, {{0, u"Off"}, {1, u"On"}}},
    {"coil_induct_units", 245, {{245, u"mH"}}},
    {"temperature_units", 33, {{32, u"C"}, {33, u"F"}}},
    {"int_flow_sim_dev_units", 57, {{57, nullptr}}},
    {"coil_resist_units", 37, {{37, nullptr}}},
    {"elect_resist_units", 163, {{163, nullptr}}},
    {"signal_power_units", 21, {{21, nullptr}, {20, nullptr}}},
    {"sn_ratio_units", 251, {{57, nullptr}, {251, nullptr}}},
    {"ep_level_units", 251, {{36, nullptr}, {251, nullptr}}},
};

TEST_F(DiagnosticVariables, EnumerationsHoldExactlyTheirEntriesOwnOrBorrowedWithEmptyHelps)
{
    for (const EnumerationCase& c : enumerations) {
        SCOPED_TRACE(c.name);
        const Lines calls = built_calls(c.name);
        const Node variable = component.snapshot(to_utf16(c.name));
        // The unit table is snapshotted after the variable's build, and each borrowed entry's
        // expected description is read from that snapshot.
        const Node units_code = component.snapshot(u"units_code");
        const Node* type = member(variable, "Type");
        ASSERT_TRUE(type);
        EXPECT_EQ(text_at(*type, {"EnumUpperBound"}), std::to_string(c.bound));

        // sorted starts in listed order and is copied to expected_order before sorting. The stored
        // values must follow the listed order, while the keys found in the snapshot are compared
        // with the sorted values.
        std::vector<long> stored, sorted, borrowed;
        for (const std::string& call : calls_ending(calls, "DDVarType.Enumeration(", " set DDEnumValue"))
            stored.push_back(std::stol(call.substr(call.find('(') + 1)));
        for (const Entry& e : c.entries) {
            sorted.push_back(e.value);
            if (!e.text) borrowed.push_back(e.value);
        }
        std::vector<long> expected_order = sorted;
        std::ranges::sort(sorted);
        EXPECT_EQ(stored, expected_order);
        EXPECT_EQ(keys(*type, "Enumeration"), sorted) << "no entry beyond those listed";

        // Each borrowed entry resolves the unit table anew, and only those do.
        EXPECT_EQ(calls_ending(calls, "DDReference.Define call \"units_code\", 0", "").size(), borrowed.size());
        EXPECT_EQ(calls_ending(calls, "Kernel.ResolveVariable", "").size(), borrowed.size());

        for (const Entry& e : c.entries) {
            const std::string entry = "Enumeration(" + std::to_string(e.value) + ")";
            // An own entry expects the row's text as shown. A borrowed entry expects the table's
            // description at the same value, which must exist. Every entry's help is the empty
            // quoted text.
            const std::string own = e.text ? as_shown(e.text) : text_at(units_code, {"Type", entry, "Description"});
            EXPECT_NE(own, absent) << entry;
            EXPECT_EQ(text_at(*type, {entry, "Description"}), own) << entry;
            EXPECT_EQ(text_at(*type, {entry, "Help"}), "\"\"") << entry;
        }
    }
}

// ---- the diagnostic handling bytes ---------------------------------------------------------

struct BitCase {
    long mask;
    const char16_t* text;
    int line_breaks;  // CR LF pairs in the help
};

struct ByteCase {
    const char* name;
    // The expected BitEnumUpperBound; here it equals the highest mask, 8 and 128.
    long bound;
    std::vector<BitCase> bits;
};

// Every help that has line breaks must end with this sentence. It is matched without the opening
// quote of as_shown, so the closing quote must also end the help.
const char16_t* const closing = u"For more information refer to the help on the diagnostics tab of the status screen. ";

TEST_F(DiagnosticVariables, DiagnosticHandlingBitsAreCorrectableModeAndStateWithNoOutputStatus)
{
    const ByteCase bytes[] = {
        {"diagnostic_hand_0",
         8,
         {{0x01, u"Empty Pipe ", 9},
          {0x02, u"Process Noise ", 2},
          {0x04, u"Grounding/Wiring ", 2},
          {0x08, u"Electronics Temp ", 2}}},
        {"diagnostic_hand_1",
         128,
         {{0x01, u"Reserved", 0},
          {0x02, u"Reserved", 0},
          {0x04, u"Reserved", 0},
          {0x08, u"Reserved", 0},
          {0x10, u"Reserved", 0},
          {0x20, u"Reserved", 0},
          {0x40, u"Reserved", 0},
          {0x80, u"Reserved", 0}}},
    };
    // The three status-class flags every bit must carry, compared as a set and not in written
    // order.
    const std::set<long> mode_state_correctable{pelmora::Mode, pelmora::State, pelmora::Correctable};
    for (const ByteCase& c : bytes) {
        SCOPED_TRACE(c.name);
        const Lines calls = built_calls(c.name);
        const Node variable = component.snapshot(to_utf16(c.name));
        const Node* type = member(variable, "Type");
        ASSERT_TRUE(type);
        EXPECT_EQ(text_at(*type, {"BitEnumUpperBound"}), std::to_string(c.bound));
        std::vector<long> masks;
        for (const BitCase& b : c.bits) masks.push_back(b.mask);
        // The masks are listed in ascending order and must be exactly the snapshot's keys, so an
        // extra or missing bit fails.
        EXPECT_EQ(keys(*type, "BitEnumeration"), masks);

        // Per bit, in mask order: no actions, no functional class, a fresh status
        // class with a fresh empty output list, then Mode, State and Correctable.
        Lines per_bit{
            "DDBitEnumValue.Actions set Nothing",
            "DDBitEnumValue.FunctionalClass set Nothing",
            "new DDStatusClass",
            "DDBitEnumValue.StatusClass set DDStatusClass",
            "DDBitEnumValue.StatusClass get -> DDStatusClass",
            "new DDOutputStatuses",
            "DDStatusClass.OutputStatuses set DDOutputStatuses",
            "DDBitEnumValue.StatusClass get -> DDStatusClass",
            "DDStatusClass.Flag(3) let True",
            "DDBitEnumValue.StatusClass get -> DDStatusClass",
            "DDStatusClass.Flag(7) let True",
            "DDBitEnumValue.StatusClass get -> DDStatusClass",
            "DDStatusClass.Flag(9) let True",
        };
        for (const BitCase& b : c.bits) {
            const std::string mask = std::to_string(b.mask);
            // The match is exact, so "let 1" does not match "let 16". The per-bit block must begin
            // after the Value line and the next two calls, in exactly the per_bit order.
            const auto value = std::ranges::find(calls, "DDBitEnumValue.Value let " + mask);
            ASSERT_NE(value, calls.end()) << mask;
            const Lines after(value + 3, value + 3 + long(per_bit.size()));
            EXPECT_EQ(after, per_bit) << mask;

            const std::string bit = "BitEnumeration(" + mask + ")";
            EXPECT_EQ(text_at(*type, {bit, "Description"}), as_shown(b.text));
            const std::string help = text_at(*type, {bit, "Help"});
            long pairs = 0;
            // Counts CR LF pairs as they appear escaped in the shown text, resuming one character
            // past each match. For example, Empty Pipe's help must hold nine.
            for (std::size_t at = help.find("\\r\\n"); at != std::string::npos; at = help.find("\\r\\n", at + 1))
                ++pairs;
            EXPECT_EQ(pairs, b.line_breaks) << bit;
            // A bit with no line breaks must have the empty help, not some other text without
            // breaks.
            if (b.line_breaks == 0)
                EXPECT_EQ(help, "\"\"") << bit;
            else
                EXPECT_TRUE(help.ends_with(as_shown(closing).substr(1))) << help;

            const Node* status_class = at(*type, {bit, "StatusClass"});
            ASSERT_TRUE(status_class) << bit;
            // The snapshot must agree with the calls: the three flags set True and an output list
            // with no members.
            EXPECT_EQ(true_flags(*status_class), mode_state_correctable) << bit;
            const Node* outputs = member(*status_class, "OutputStatuses");
            ASSERT_TRUE(outputs) << bit;
            EXPECT_TRUE(outputs->members.empty()) << bit;
        }
    }
}

// ---- texts kept letter for letter ----------------------------------------------------------

TEST_F(DiagnosticVariables, HelpsKeepTheirBlanksAndLineBreaks)
{
    // fragment is compared without quotes, either anywhere in the held text or at its end when
    // at_end is set.
    struct TextCase {
        const char* variable;
        Path path;
        const char16_t* fragment;
        bool at_end;
    };
    const TextCase cases[] = {
        {"int_sim_result", {"Help"}, u"issue:\r\n\r\n1. Run the Q506i test", false},
        {"int_sim_result", {"Help"}, u"Standard).\r\n\r\n4. Replace the electronics.", true},
        {"coil_induct_result", {"Help"}, u"to correct the isssue:\r\n\r\n1. Perform", false},
        {"coil_resist_result", {"Help"}, u"to correct the issue: \r\n\r\n1. Perform", false},
        {"elect_resist_result", {"Help"}, u"to correct the issue: \r\n\r\n1. Perform", false},
        {"empty_pipe_mode", {"Help"}, u"condition exists.  To enable this function, set to On.", true},
        {"ep_value", {"Help"}, u"the flow value is set to zero.\r\n", true},
        {"ep_trigger_counts", {"Help"}, u"set at 5.\r\nBefore modifying", false},
        {"ep_trigger_counts", {"Help"}, u"full pipe condition.\r\nIncreasing", false},
        {"snr_5hz_value", {"Help"}, u"Signal to Noise Ratio at 5Hz coil frequency. ", true},
        {"temperature_units", {"Help"}, u"Electronics Temperature Units- Engineering unit", false},
        {"diagnostic_hand_0",
         {"Type", "BitEnumeration(1)", "Help"},
         u"Example: Empty Reading = 100.0\r\n\r\n\r\n3. Set the Empty Pipe Trigger Level",
         false},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.variable);
        // ASSERT stops the whole test at the first failed build, because later cases would read
        // texts that were never written.
        ASSERT_EQ(component.build(to_utf16(c.variable)), S_OK);
        std::string shown = as_shown(c.fragment);
        // Both sides drop their enclosing quotes, so a fragment marked at_end matches just before
        // the held text's closing quote. The ASSERT_GE guards that trim on a text shorter than two
        // characters.
        shown = shown.substr(1, shown.size() - 2);  // without its quotes
        std::string held = text_at(component.snapshot(to_utf16(c.variable)), c.path);
        ASSERT_GE(held.size(), 2u);
        held = held.substr(1, held.size() - 2);
        if (c.at_end)
            EXPECT_TRUE(held.ends_with(shown)) << held;
        else
            EXPECT_NE(held.find(shown), std::string::npos) << held;
    }
}

// A help given as the empty text is written, over whatever the host held.
TEST_F(DiagnosticVariables, SignatureSelectionWritesItsEmptyHelp)
{
    ComPtr<IDDVariable> variable;
    // find returns the registered object, which is queried for IDDVariable so the test can write a
    // stale help before the build.
    ASSERT_EQ(component.host().find(u"fingerprint_select", DDItemKind::Variable).query(variable), S_OK);
    ASSERT_EQ(variable->put_Help(platform::Bstr(u"left from before").get()), S_OK);
    ASSERT_EQ(component.build(u"fingerprint_select"), S_OK);
    // The empty text shows as two quotes. Finding it after the build shows that the build
    // overwrote the seeded help instead of leaving it.
    EXPECT_EQ(text_at(component.snapshot(u"fingerprint_select"), {"Help"}), "\"\"");
}

}  // namespace

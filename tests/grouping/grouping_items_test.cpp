// The item arrays, collections and relations built by the real component on
// the in-memory host: what each holds afterwards, the order in which its lists
// are filled, and how dynamic_variables and range_wao follow what the host
// currently gives.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "tests/support/component_fixture.h"
#include "tests/variables/host_snapshot.h"

namespace {

using namespace pelmora_test;
using hostsim::Node;
using platform::Variant;
using Messages = std::vector<std::u16string>;

// `Collection "flow_rate"` for the reference `DDReference#12 Collection "flow_rate"`; "Nothing" stays.
std::string named(const std::string& reference)
{
    // Only the first blank splits, so a quoted name containing blanks further right stays whole; a
    // reference with no blank at all, such as "Nothing", comes back unchanged.
    const std::size_t blank = reference.find(' ');
    return blank == std::string::npos ? reference : reference.substr(blank + 1);
}

// Removes every hash followed by digits, e.g. "DDReference#12.Define" becomes
// "DDReference.Define", so expected lines compare equal whatever number the host gave each object.
std::string unnumbered(const std::string& line)
{
    // Static, so the pattern is compiled once and reused by every call.
    static const std::regex number("#[0-9]+");
    return std::regex_replace(line, number, "");
}

// The build's own calls, unnumbered, without the builds the host runs inside them.
Lines own_calls(const Lines& lines)
{
    Lines out;
    // The ">>" and "<<" markers open and close a nested build; only lines at depth 0 are kept, and
    // the markers themselves are dropped. For [">>", "a", "<<", "b"] the result is ["b"].
    int depth = 0;
    for (const std::string& line : lines) {
        if (line.starts_with(">>"))
            ++depth;
        else if (line.starts_with("<<"))
            --depth;
        else if (depth == 0)
            out.push_back(unnumbered(line));
    }
    return out;
}

// The host starts with the third and fourth dynamic variables mapped to the
// gross and net totals, so that dynamic_variables resolves all four elements.
class GroupingItems : public ComponentTest {
protected:
    // The base set-up runs first so the component and its host exist; a fatal failure in either
    // assertion stops the test before its body runs.
    void SetUp() override
    {
        ComponentTest::SetUp();
        ASSERT_EQ(component.host().set_value(u"tertiary_variable_code", Variant{SHORT{2}}), S_OK);
        ASSERT_EQ(component.host().set_value(u"fourth_variable_code", Variant{SHORT{3}}), S_OK);
    }

    Node built(std::u16string_view name, DDItemKind kind)
    {
        // EXPECT rather than ASSERT, so a failed build is reported but the snapshot is still taken
        // and returned.
        EXPECT_EQ(component.build(name, kind), S_OK);
        return component.snapshot(name, kind);
    }

    // "index reference" of each element of a built array.
    Lines elements(std::u16string_view array)
    {
        const Node node = built(array, DDItemKind::ItemArray);
        Lines out;
        // An array without an "Elements" member yields an empty list, which then fails the
        // comparison in the caller instead of crashing.
        if (const Node* list = member(node, {"Elements"}))
            for (const auto& [position, element] : list->members)
                out.push_back(text(element, {"Index"}) + " " + named(text(element, {"Reference"})));
        return out;
    }

    // Reads the list held under `attribute` and strips each item to its readable name; an absent
    // attribute gives an empty result.
    Lines list_of(const Node& node, std::string_view attribute)
    {
        Lines out;
        if (const Node* list = member(node, {attribute}))
            for (const std::string& item : item_texts(*list)) out.push_back(named(item));
        return out;
    }

    // Builds the item once (so that the host has built what it resolves),
    // then again with the host giving no object for the n-th call of the
    // build's own that starts with `call`. Returns the second build's status.
    HRESULT build_withholding(std::u16string_view name, DDItemKind kind, std::string_view call, int occurrence)
    {
        hostsim::Host& host = component.host();
        // This first, unrecorded build lets the host build whatever the item resolves, so the
        // recorded run below holds only what a repeat build does.
        EXPECT_EQ(host.build(name, kind), S_OK);
        // Faults are cleared before recording so the recorded run is a normal one and its call
        // positions are the ones the faulted run will repeat.
        host.faults().clear();
        host.recorder().clear();
        host.recorder().enable();
        EXPECT_EQ(host.build(name, kind), S_OK);
        host.recorder().disable();
        // object_calls counts object calls at every depth, so `target` is a 1-based position among
        // all object calls of the run, nested builds included; target stays 0 if no match is
        // found.
        long object_calls = 0, target = 0;
        int depth = 0, seen = 0;
        for (const hostsim::Recorder::Entry& entry : host.recorder().entries()) {
            if (entry.line.starts_with(">>")) {
                ++depth;
                continue;
            }
            if (entry.line.starts_with("<<")) {
                --depth;
                continue;
            }
            // Counted before the match test, so the matching entry's own call is included: if the
            // match is the fifth object call, target becomes 5.
            if (entry.object_call) ++object_calls;
            // Only the build's own calls at depth 0 can match, compared after numbers are
            // stripped; `seen` picks the occurrence-th such call, counting from 1.
            if (depth == 0 && unnumbered(entry.line).starts_with(call) && ++seen == occurrence) {
                target = object_calls;
                break;
            }
        }
        host.recorder().clear();
        // A zero target means the prefix or occurrence never appeared; the streamed prefix names
        // which one in the failure.
        EXPECT_NE(target, 0) << call;
        host.faults().clear();
        // The third build then gets no object from the target-th object call; the status of that
        // build is what the caller checks.
        host.faults().give_nothing(target);
        host.clear_messages();
        const HRESULT status = host.build(name, kind);
        // Proves the withheld call was actually reached in the third build, so the result reflects
        // the fault and not an unchanged run.
        EXPECT_TRUE(host.faults().triggered());
        host.faults().clear();
        return status;
    }
};

// Builds the text named() yields for a collection reference, e.g. collection("flow_rate") gives
// Collection "flow_rate".
std::string collection(const char* name)
{
    return std::string("Collection \"") + name + "\"";
}
// Same form for variables: variable("flow_units") gives Variable "flow_units".
std::string variable(const char* name)
{
    return std::string("Variable \"") + name + "\"";
}

// ---- item arrays ------------------------------------------------------------------------------

TEST_F(GroupingItems, FixedArraysListTheirElementsInIndexOrder)
{
    struct Case {
        std::u16string_view array;
        Lines elements;
    };
    // Each expected line is "index name"; tertiary_variables starts at index 2, not 0, and its
    // indices match the same collections' positions in transmitter_variables.
    const Case cases[] = {
        {u"transmitter_variables",
         {"0 " + collection("flow_rate"), "1 " + collection("pulse_output"), "2 " + collection("gross_total"),
          "3 " + collection("net_total"), "4 " + collection("reverse_total"), "5 " + collection("temperature"),
          "6 " + collection("line_noise"), "7 " + collection("sn_ratio_5"), "8 " + collection("sn_ratio_37"),
          "9 " + collection("signal_power"), "10 " + collection("ep_read_value")}},
        {u"tertiary_variables",
         {"2 " + collection("gross_total"), "3 " + collection("net_total"), "4 " + collection("reverse_total"),
          "5 " + collection("temperature")}},
        {u"loop_warning_variables",
         {"0 " + variable("flow_upper_range_value"), "1 " + variable("flow_lower_range_value"),
          "2 " + variable("flow_tube_size"), "3 " + variable("flow_units"), "4 " + variable("flow_damping_value"),
          "5 " + variable("low_flow_cutoff"), "6 " + variable("special_vol_unit"),
          "7 " + variable("special_base_vol_unit"), "8 " + variable("special_unit_conv_number"),
          "9 " + variable("special_base_time_units"), "10 " + variable("special_flow_rate_unit"),
          "11 " + variable("signal_processing_status"), "12 " + variable("signal_processing_samples"),
          "13 " + variable("signal_processing_percent"), "14 " + variable("signal_processing_limit"),
          "15 " + variable("flow_tube_calibration_number"), "16 " + variable("polling_address")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(to_utf8(c.array));
        // A second build replaces the element list instead of adding to it.
        ASSERT_EQ(component.build(c.array, DDItemKind::ItemArray), S_OK);
        EXPECT_EQ(elements(c.array), c.elements);

        // Nothing is resolved and nothing is written to the log.
        component.host().clear_messages();
        // Preset to a failure value so that S_OK afterwards shows trace actually wrote the status.
        HRESULT status = E_FAIL;
        // own_calls drops nested builds, so these checks cover only the array's own calls; no line
        // may start with either resolving prefix.
        for (const std::string& line : own_calls(component.trace(c.array, DDItemKind::ItemArray, &status))) {
            EXPECT_FALSE(line.starts_with("Kernel.")) << line;
            EXPECT_FALSE(line.starts_with("ComponentModel.")) << line;
        }
        EXPECT_EQ(status, S_OK);
        EXPECT_TRUE(component.host().messages().empty());
    }

    // Empty descriptions and helps are written, not left out; texts stay as they are.
    const Node loop = component.snapshot(u"loop_warning_variables", DDItemKind::ItemArray);
    EXPECT_EQ(text(loop, {"Help"}), as_shown(u"Any changes to these variables affects the analog output"));
    // The last element, polling_address, has its empty description and help written as a quoted
    // empty string.
    EXPECT_EQ(text(loop, {"Elements", "[16]", "Description"}), "\"\"");
    EXPECT_EQ(text(loop, {"Elements", "[16]", "Help"}), "\"\"");
    const Node transmitter = component.snapshot(u"transmitter_variables", DDItemKind::ItemArray);
    // Element [9] is signal_power and [6] is line_noise; the text, including its trailing blank,
    // must appear exactly as given.
    EXPECT_EQ(text(transmitter, {"Elements", "[9]", "Description"}), as_shown(u"Magmter Signal Power"));
    EXPECT_EQ(text(transmitter, {"Elements", "[6]", "Help"}), as_shown(u"Line Noise - "));
}

TEST_F(GroupingItems, DynamicVariablesFollowTheCurrentCodes)
{
    const std::u16string tv_nothing = u"K419E0201.ddl:1215, 31: reference evaluates to Nothing";
    const std::u16string qv_nothing = u"K419E0201.ddl:1216, 33: reference evaluates to Nothing";
    // Each case gives the two code values set on the host, the element each code should select,
    // and the exact messages that build should write.
    struct Case {
        Variant tertiary;
        Variant fourth;
        std::string third_element;
        std::string fourth_element;
        Messages messages;
    };
    // One host throughout: each build follows the values as they are then.
    const Case cases[] = {
        {Variant{SHORT{2}}, Variant{SHORT{3}}, collection("gross_total"), collection("net_total"), {}},
        {Variant{SHORT{4}}, Variant{SHORT{5}}, collection("reverse_total"), collection("temperature"), {}},
        {Variant{SHORT{3}}, Variant{SHORT{2}}, collection("net_total"), collection("gross_total"), {}},
        {Variant{SHORT{5}}, Variant{SHORT{5}}, collection("temperature"), collection("temperature"), {}},
        {Variant{}, Variant{SHORT{4}}, "Nothing", collection("reverse_total"), {tv_nothing}},
        {Variant{SHORT{2}}, Variant{SHORT{7}}, collection("gross_total"), "Nothing", {qv_nothing}},
        // Indices of transmitter_variables that tertiary_variables lacks.
        {Variant{SHORT{0}}, Variant{SHORT{1}}, "Nothing", "Nothing", {tv_nothing, qv_nothing}},
    };
    // Cases run in order on the same host with no reset between them, so each build must read the
    // codes afresh rather than reuse earlier results.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.third_element + " / " + c.fourth_element);
        ASSERT_EQ(component.host().set_value(u"tertiary_variable_code", c.tertiary), S_OK);
        ASSERT_EQ(component.host().set_value(u"fourth_variable_code", c.fourth), S_OK);
        // Cleared per case so the comparison sees only this build's messages.
        component.host().clear_messages();
        const Node array = built(u"dynamic_variables", DDItemKind::ItemArray);
        EXPECT_EQ(component.host().messages(), c.messages);
        const Node* list = member(array, {"Elements"});
        ASSERT_TRUE(list);
        // Always four elements, even when one or both dynamic ones resolve to Nothing.
        ASSERT_EQ(list->members.size(), 4u);
        auto designated = [&](std::string_view position) { return named(text(*list, {position, "Reference"})); };
        // Positions [0] to [3] carry indices 1 to 4; the first two are fixed and only the last two
        // depend on the codes.
        EXPECT_EQ(text(*list, {"[0]", "Index"}) + " " + designated("[0]"), "1 " + collection("flow_rate"));
        EXPECT_EQ(text(*list, {"[1]", "Index"}) + " " + designated("[1]"), "2 " + collection("pulse_output"));
        EXPECT_EQ(text(*list, {"[2]", "Index"}) + " " + designated("[2]"), "3 " + c.third_element);
        EXPECT_EQ(text(*list, {"[3]", "Index"}) + " " + designated("[3]"), "4 " + c.fourth_element);
        // Descriptions belong to the position, whatever it designates.
        EXPECT_EQ(text(*list, {"[2]", "Description"}), as_shown(u"TV|fr|TV|de|TV|kt|.b.TV.e."));
        EXPECT_EQ(text(*list, {"[3]", "Description"}), as_shown(u"4V|fr|Var 4|kt|4.b.V.e."));
    }

    // A failed element's reference is not set at all, not even to no object.
    HRESULT status = E_FAIL;
    const Lines calls = own_calls(component.trace(u"dynamic_variables", DDItemKind::ItemArray, &status));
    EXPECT_EQ(status, S_OK);
    EXPECT_EQ(count_starting(calls, "DDArrayElement.Reference set"), 2);
    EXPECT_EQ(count_starting(calls, "DDArrayElement.Description let"), 4);
}

TEST_F(GroupingItems, DynamicVariablesReachTheirElementsThroughTheOtherArrays)
{
    // Codes 4 and 2 are chosen so the expected trace shows the value read at build time, not the
    // values SetUp gave.
    ASSERT_EQ(component.host().set_value(u"tertiary_variable_code", Variant{SHORT{4}}), S_OK);
    ASSERT_EQ(component.host().set_value(u"fourth_variable_code", Variant{SHORT{2}}), S_OK);
    HRESULT status = E_FAIL;
    const Lines calls = own_calls(component.trace(u"dynamic_variables", DDItemKind::ItemArray, &status));
    ASSERT_EQ(status, S_OK);
    // Keeps only resolving calls, reference definitions and variable reads, which is enough to
    // show how each element is reached.
    Lines lookups;
    for (const std::string& line : calls)
        if (line.starts_with("Kernel.") || line.find(".Define call") != std::string::npos ||
            line.starts_with("DDVariable.Value"))
            lookups.push_back(line);
    // The first two elements index transmitter_variables directly with 0 and 1; the last two
    // resolve tertiary_variables first, then read the code variable (4, then 2) and use that value
    // as the index.
    const Lines expected{
        "DDReference.Define call \"transmitter_variables\", 8",
        "Kernel.ResolveArray call DDReference -> DDArray",
        "Kernel.ArrayElement call DDArray, I2:0 -> DDItem",
        "DDReference.Define call \"transmitter_variables\", 8",
        "Kernel.ResolveArray call DDReference -> DDArray",
        "Kernel.ArrayElement call DDArray, I2:1 -> DDItem",
        "DDReference.Define call \"tertiary_variables\", 8",
        "Kernel.ResolveArray call DDReference -> DDArray",
        "DDReference.Define call \"tertiary_variable_code\", 0",
        "Kernel.ResolveVariable call DDReference -> DDVariable",
        "DDVariable.Value get -> I2:4",
        "Kernel.ArrayElement call DDArray, I2:4 -> DDItem",
        "DDReference.Define call \"tertiary_variables\", 8",
        "Kernel.ResolveArray call DDReference -> DDArray",
        "DDReference.Define call \"fourth_variable_code\", 0",
        "Kernel.ResolveVariable call DDReference -> DDVariable",
        "DDVariable.Value get -> I2:2",
        "Kernel.ArrayElement call DDArray, I2:2 -> DDItem",
    };
    EXPECT_EQ(lookups, expected);
}

// ---- collections --------------------------------------------------------------------------------

TEST_F(GroupingItems, CollectionsNameTheirVariablesUnderFixedMembers)
{
    struct Case {
        std::u16string_view name;
        const char* units;
        const char* value;
    };
    // net_total and reverse_total share gross_total_units with gross_total, and the sn_ratio pair
    // share one units variable.
    const Case pairs[] = {
        {u"density_output", "density_units", "density_value"},
        {u"ep_read_value", "ep_level_units", "ep_value"},
        {u"gross_total", "gross_total_units", "gross_total_value"},
        {u"int_flow_sim_dev", "int_flow_sim_dev_units", "int_flow_sim_dev_value"},
        {u"line_noise", "Line_noise_units", "line_noise_value"},
        {u"net_total", "gross_total_units", "net_total_value"},
        {u"pulse_output", "pulse_output_units", "pulse_output_value"},
        {u"reverse_total", "gross_total_units", "reverse_total_value"},
        {u"signal_power", "signal_power_units", "signal_power_value"},
        {u"sn_ratio_5", "sn_ratio_units", "snr_5hz_value"},
        {u"sn_ratio_37", "sn_ratio_units", "snr_37hz_value"},
        {u"temperature", "temperature_units", "temperature_value"},
    };
    // Lists each member as its quoted name followed by the name of the variable its reference
    // resolves to.
    auto members = [&](std::u16string_view name) {
        // Built twice: the second build replaces the member list.
        EXPECT_EQ(component.build(name, DDItemKind::Collection), S_OK);
        const Node node = built(name, DDItemKind::Collection);
        Lines out;
        if (const Node* list = member(node, {"Members"}))
            for (const auto& [position, m] : list->members)
                out.push_back(text(m, {"Name"}) + " " + named(text(m, {"Reference"})));
        return out;
    };
    for (const Case& c : pairs) {
        SCOPED_TRACE(to_utf8(c.name));
        // Every collection except flow_rate has exactly two members, DIGITAL_UNITS first and
        // DIGITAL_VALUE second.
        EXPECT_EQ(members(c.name),
                  (Lines{"\"DIGITAL_UNITS\" " + variable(c.units), "\"DIGITAL_VALUE\" " + variable(c.value)}));
    }
    // Fifteen members in declaration order; flow_units appears three times, at positions [0], [4]
    // and [11].
    EXPECT_EQ(members(u"flow_rate"), (Lines{
                                         "\"DIGITAL_UNITS\" " + variable("flow_units"),
                                         "\"DIGITAL_VALUE\" " + variable("flow_value"),
                                         "\"ANALOG_VALUE\" " + variable("flow_analog_value"),
                                         "\"PERCENT_RANGE\" " + variable("flow_percent_range"),
                                         "\"SENSOR_UNITS\" " + variable("flow_units"),
                                         "\"UPPER_SENSOR_LIMIT\" " + variable("flow_upper_sensor_limit"),
                                         "\"LOWER_SENSOR_LIMIT\" " + variable("flow_lower_sensor_limit"),
                                         "\"MINIMUM_SPAN\" " + variable("flow_minimum_span"),
                                         "\"SENSOR_SERIAL_NUMBER\" " + variable("flow_sensor_serial_number"),
                                         "\"ALARM_CODE\" " + variable("flow_alarm_select"),
                                         "\"TRANSFER_FUNCTION\" " + variable("transfer_function"),
                                         "\"RANGE_UNITS\" " + variable("flow_units"),
                                         "\"UPPER_RANGE_VALUE\" " + variable("flow_upper_range_value"),
                                         "\"LOWER_RANGE_VALUE\" " + variable("flow_lower_range_value"),
                                         "\"DAMPING_VALUE\" " + variable("flow_damping_value"),
                                     }));

    // Each member holds a reference of its own, also where three name one variable.
    const Node flow_rate = component.snapshot(u"flow_rate", DDItemKind::Collection);
    // The raw reference text keeps the object number, since named() is not applied, so inequality
    // shows three distinct reference objects for the same variable.
    const std::string units = text(flow_rate, {"Members", "[0]", "Reference"});
    EXPECT_NE(units, text(flow_rate, {"Members", "[4]", "Reference"}));
    EXPECT_NE(units, text(flow_rate, {"Members", "[11]", "Reference"}));
}

TEST_F(GroupingItems, CollectionTextsStayAsTheyAre)
{
    struct Case {
        std::u16string_view collection;
        // The path walks from the collection node through member names and bracketed positions to
        // the text.
        std::initializer_list<std::string_view> path;
        std::u16string_view expected;
    };
    const Case cases[] = {
        {u"density_output", {"Members", "[0]", "Description"}, u""},
        {u"density_output", {"Members", "[1]", "Description"}, u"Density Value- "},
        {u"ep_read_value", {"Members", "[1]", "Help"}, u"EP Value "},
        {u"ep_read_value", {"Members", "[0]", "Help"}, u""},
        {u"sn_ratio_5", {"Help"}, u"Signal to Noise Ratio at 5Hz coil frequency. "},
        {u"gross_total",
         {"Members", "[1]", "Help"},
         u"Gross Total Value-  Counts frequency output pulses while total control is turned on. This value will be "
         u"reset  to 0 when the pulse scaling, line size , or units are changed"},
        {u"flow_rate", {"Label"}, u"Flo rate|fr|Débit|de|Durchflußrate|kt|ryuuryou re-to"},
    };
    for (const Case& c : cases) {
        const Node node = built(c.collection, DDItemKind::Collection);
        EXPECT_EQ(text(node, c.path), as_shown(c.expected)) << to_utf8(c.collection);
    }
    // The help ends with a line break that the snapshot shows escaped as backslash-r backslash-n
    // before the closing quote.
    const std::string ep_help = text(built(u"ep_read_value", DDItemKind::Collection), {"Help"});
    EXPECT_TRUE(ep_help.ends_with("to zero.\\r\\n\"")) << ep_help;
}

// ---- relations ---------------------------------------------------------------------------------

TEST_F(GroupingItems, UnitRelationsNameTheUnitsThenTheGovernedVariables)
{
    struct Case {
        std::u16string_view relation;
        const char* unit;
        std::vector<const char*> governed;
    };
    const Case cases[] = {
        {u"pv_unit_relation",
         "flow_units",
         {"flow_value", "flow_upper_range_value", "flow_lower_range_value", "flow_upper_sensor_limit",
          "flow_lower_sensor_limit", "flow_minimum_span"}},
        {u"tv_units_relation", "gross_total_units", {"gross_total_value", "net_total_value", "reverse_total_value"}},
        {u"Linenoise_unit_relation", "Line_noise_units", {"line_noise_value"}},
        {u"Coil_resist_unit_relation", "coil_resist_units", {"coil_resist_value", "coil_resist_fingerprint"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(to_utf8(c.relation));
        // Built before the helper builds again, so the lists below must not hold entries twice.
        ASSERT_EQ(component.build(c.relation, DDItemKind::UnitRelation), S_OK);
        const Node node = built(c.relation, DDItemKind::UnitRelation);
        // Unit holds a single reference; the governed variables follow in the relation's order.
        EXPECT_EQ(named(text(node, {"Unit"})), variable(c.unit));
        Lines governed;
        for (const char* v : c.governed) governed.push_back(variable(v));
        EXPECT_EQ(list_of(node, "Variables"), governed);
    }

    // The units come first, then a fresh list, each entry defined before the list is read.
    HRESULT status = E_FAIL;
    // Density_unit_relation has one unit and one governed variable, which keeps the full call
    // trace short.
    const Lines calls = own_calls(component.trace(u"Density_unit_relation", DDItemKind::UnitRelation, &status));
    EXPECT_EQ(status, S_OK);
    // Unit is set before the variable list is created; the list is set on the relation empty and
    // fetched back from it before each Add.
    EXPECT_EQ(calls, (Lines{
                         "new DDReference",
                         "DDReference.Define call \"density_units\", 0",
                         "DDUnitRelation.Unit set DDReference",
                         "new DDVariableList",
                         "DDUnitRelation.Variables set DDVariableList",
                         "new DDReference",
                         "DDReference.Define call \"density_value\", 0",
                         "DDUnitRelation.Variables get -> DDVariableList",
                         "DDVariableList.Add call DDReference",
                     }));
    // Differs from pv_unit_relation only in letter case, and the build reports the name as not
    // found, so lookup is case-sensitive.
    EXPECT_EQ(component.build(u"pv_unit_Relation", DDItemKind::UnitRelation), DISP_E_MEMBERNOTFOUND);
}

TEST_F(GroupingItems, RefreshRelationsFillTheRefreshedListBeforeTheTriggers)
{
    struct Case {
        std::u16string_view relation;
        std::vector<const char*> refreshed;
        std::vector<const char*> triggers;
    };
    const Case cases[] = {
        {u"pv_unit_refresh",
         {"flow_upper_range_value", "flow_lower_range_value", "flow_upper_sensor_limit", "flow_lower_sensor_limit",
          "flow_minimum_span", "gross_total_units", "pulse_scaling_units", "density_units", "temperature_units",
          "temperature_value"},
         {"flow_units", "flow_tube_size"}},
        {u"analog_standard_refresh",
         {"high_alarm_level", "high_saturation_level", "low_saturation_level", "low_alarm_level"},
         {"analog_standard_mode"}},
        {u"Flowtube_cal_number", {"flow_tube_calibration_number"}, {"auto_trim_value", "auto_trim_resistance"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(to_utf8(c.relation));
        // Built twice, like the other items, so both lists must be replaced rather than added to.
        ASSERT_EQ(component.build(c.relation, DDItemKind::RefreshRelation), S_OK);
        const Node node = built(c.relation, DDItemKind::RefreshRelation);
        Lines refreshed, triggers;
        for (const char* v : c.refreshed) refreshed.push_back(variable(v));
        for (const char* v : c.triggers) triggers.push_back(variable(v));
        EXPECT_EQ(list_of(node, "RefreshedVariables"), refreshed);
        EXPECT_EQ(list_of(node, "TriggerVariables"), triggers);
    }

    HRESULT status = E_FAIL;
    // units_refresh has one refreshed and one trigger variable, enough to show the full order of
    // calls.
    const Lines calls = own_calls(component.trace(u"units_refresh", DDItemKind::RefreshRelation, &status));
    EXPECT_EQ(status, S_OK);
    // The refreshed list is created, set and filled before the trigger list is even created; each
    // entry is defined before its list is fetched and added to.
    EXPECT_EQ(calls, (Lines{
                         "new DDVariableList",
                         "DDRefreshRelation.RefreshedVariables set DDVariableList",
                         "new DDReference",
                         "DDReference.Define call \"gross_total_units\", 0",
                         "DDRefreshRelation.RefreshedVariables get -> DDVariableList",
                         "DDVariableList.Add call DDReference",
                         "new DDVariableList",
                         "DDRefreshRelation.TriggerVariables set DDVariableList",
                         "new DDReference",
                         "DDReference.Define call \"flow_units\", 0",
                         "DDRefreshRelation.TriggerVariables get -> DDVariableList",
                         "DDVariableList.Add call DDReference",
                     }));
}

TEST_F(GroupingItems, RangeWaoHoldsThePrimaryRangeValuesFoundThroughTheDynamicVariables)
{
    // Cleared so the empty check below covers only this build.
    component.host().clear_messages();
    const Node wao = built(u"range_wao", DDItemKind::WriteAsOneRelation);
    const Node* members = member(wao, {"Members"});
    ASSERT_TRUE(members);
    // Two members, the lower range value before the upper one.
    ASSERT_EQ(members->members.size(), 2u);
    EXPECT_EQ(named(text(*members, {"[0]", "Reference"})), variable("flow_lower_range_value"));
    EXPECT_EQ(named(text(*members, {"[1]", "Reference"})), variable("flow_upper_range_value"));
    // Both members resolve, so the build writes nothing to the log.
    EXPECT_TRUE(component.host().messages().empty());

    // The only references it defines itself are the two that name the array.
    HRESULT status = E_FAIL;
    Lines defines;
    for (const std::string& line : own_calls(component.trace(u"range_wao", DDItemKind::WriteAsOneRelation, &status)))
        if (line.find(".Define call") != std::string::npos) defines.push_back(line);
    EXPECT_EQ(status, S_OK);
    // The flow range variables are never defined by name: both members are reached by resolving
    // dynamic_variables and going on from there.
    EXPECT_EQ(defines, (Lines{"DDReference.Define call \"dynamic_variables\", 8",
                              "DDReference.Define call \"dynamic_variables\", 8"}));
}

TEST_F(GroupingItems, RangeWaoLeavesOutAMemberItCannotFind)
{
    struct Case {
        const char* withheld;
        int occurrence;
        const char* kept;
        std::u16string message;
    };
    // The first withheld ArrayElement call loses the lower member, leaving the upper; the second
    // loses the upper; withholding the second CollectionMember call also loses the upper.
    const Case cases[] = {
        {"Kernel.ArrayElement", 1, "flow_upper_range_value", u"K419E0201.ddl:6640, 27: reference evaluates to Nothing"},
        {"Kernel.ArrayElement", 2, "flow_lower_range_value", u"K419E0201.ddl:6641, 27: reference evaluates to Nothing"},
        {"Kernel.CollectionMember", 2, "flow_lower_range_value",
         u"K419E0201.ddl:6641, 27: reference evaluates to Nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.withheld) + " " + std::to_string(c.occurrence));
        // Withholding one member's lookup does not fail the build; it still returns S_OK.
        EXPECT_EQ(build_withholding(u"range_wao", DDItemKind::WriteAsOneRelation, c.withheld, c.occurrence), S_OK);
        // Exactly one message, naming the member that could not be found.
        EXPECT_EQ(component.host().messages(), Messages{c.message});
        const Node wao = component.snapshot(u"range_wao", DDItemKind::WriteAsOneRelation);
        const Node* members = member(wao, {"Members"});
        ASSERT_TRUE(members);
        // Only the member that resolved is kept; the lost one is left out entirely rather than
        // kept as an empty entry.
        ASSERT_EQ(members->members.size(), 1u);
        EXPECT_EQ(named(text(*members, {"[0]", "Reference"})), variable(c.kept));
    }
}

}  // namespace

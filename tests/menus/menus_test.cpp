// The 39 menus and the edit display of the description: labels, entries,
// kinds and qualifiers as the host holds them after a build, the totals
// over all menus, and the entries looked up through the primary variable
// with their source positions.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "frame/builders.h"
#include "tests/menus/menu_fixture.h"

namespace {

using namespace menus_test;
using pelmora_test::as_shown;
using pelmora_test::ComponentTest;
using pelmora_test::text;

// DV and RO are the qualifier indices that Shown collects for DisplayValue and ReadOnly; they come
// from the enumeration's codes, so the tables below match what the snapshots hold.
constexpr long DV = to_code(DDMenuQualifier::DisplayValue);
constexpr long RO = to_code(DDMenuQualifier::ReadOnly);

// One entry checked at a given position, with the exact reference text and the exact set of True
// qualifiers.
struct Sample {
    std::size_t position;  // 1-based
    const char* reference;
    std::set<long> qualifiers;
};

// name is a narrow string that is widened character by character into the host's UTF-16 names,
// which works for the plain ASCII names in the table.
struct MenuCase {
    const char* name;
    const char16_t* label;
    // entries counts every entry of the menu, named or looked up, and it is asserted before any
    // sample indexes into the list.
    std::size_t entries;
    std::vector<Sample> samples;  // named entries only; the looked-up ones are below
};

// The entry counts add up to 304 over the 39 rows (5 + 5 + 5 + 7 + … + 72 + 57), the total
// asserted by the totals test. Samples mostly take the first and last entry; review and
// upload_variables also take a middle one.
const MenuCase menu_cases[] = {
    {"root_menu", u"Online|fr|Exploitation|de|Online|kt|onnrainn", 5, {{1, R"(Menu "device_setup")", {}}}},
    {"device_setup",
     u"Device setup|fr|Config. instrument|de|Geräte Einstellng|kt|debaisu seltutoaltupu",
     5,
     {{1, R"(Menu "process_variables")", {}}, {5, R"(Menu "review")", {RO}}}},
    {"process_variables",
     u"Process variables|fr|Variables procédé|de|Prozeßvariablen|kt|purosesu bariaburu",
     5,
     {{1, R"(Variable "flow_value")", {DV, RO}}, {5, R"(Variable "pulse_output_value")", {DV, RO}}}},
    {"basic_setup",
     u"Basic setup|fr|Config. de base|de|Grundeinstellung|kt|be-siltuku seltutoaltupu",
     7,
     {{1, R"(Variable "tag")", {DV}}, {7, R"(Variable "flow_damping_value")", {DV}}}},
    {"flow_units_config",
     u"Flow Units",
     2,
     {{1, R"(Variable "flow_units")", {DV}}, {2, R"(Menu "special_units")", {}}}},
    {"special_units",
     u"Special Units",
     5,
     {{1, R"(Variable "special_vol_unit")", {}}, {5, R"(Variable "special_flow_rate_unit")", {}}}},
    {"hot_key", u"Hot key|fr|Touche rapide|de|Blitztaste|kt|holtutoki-", 1, {{1, R"(EditDisplay "rerange")", {}}}},
    {"diag_service",
     u"Diagnostics",
     6,
     {{1, R"(Variable "diagnostic_hand_0")", {}}, {6, R"(Method "statusMethod")", {}}}},
    {"basic_diag_menu",
     u"Basic Diagnostics",
     5,
     {{1, R"(Method "flow_self_test")", {}}, {5, R"(Variable "temperature_value")", {}}}},
    {"empty_pipe_menu",
     u"Empty Pipe Limits",
     3,
     {{1, R"(Variable "ep_value")", {DV, RO}}, {3, R"(Variable "ep_trigger_counts")", {DV}}}},
    {"advanced_diag_menu",
     u"Advanced Diagnostics",
     2,
     {{1, R"(Menu "cal_verif_Q506i_menu")", {}}, {2, R"(Menu "AO_verify_menu")", {}}}},
    {"AO_verify_menu",
     u"4-20 mA Verify",
     2,
     {{1, R"(Method "ao_verify_method")", {}}, {2, R"(Variable "ao_fb_result")", {}}}},
    {"diag_variables_menu",
     u"Diagnostic Variables",
     7,
     {{1, R"(Variable "ep_value")", {DV, RO}}, {7, R"(Menu "results_Q506i_menu")", {}}}},
    {"trim_menu", u"Trims", 5, {{1, R"(Method "dac_trim")", {}}, {5, R"(Method "electronics_univ_trim")", {}}}},
    {"calibration",
     u"Calibration|fr|Etalonnage|de|Einstellung|kt|kyaribure-syonn",
     5,
     {{1, R"(Method "dac_trim")", {}}, {5, R"(Method "electronics_univ_trim")", {}}}},
    {"flow_root_diag", u"Test/Status", 2, {{1, R"(Method "statusMethod")", {}}, {2, R"(Method "flow_self_test")", {}}}},
    {"cal_verif_Q506i_menu",
     u"Q506i Cal Verification",
     5,
     {{1, R"(Method "run_Q506i_verif_method")", {}}, {5, R"(Menu "measurements_menu")", {}}}},
    {"results_Q506i_menu",
     u"Q506i Results",
     11,
     {{1, R"(Variable "meter_verif_test_cond_out")", {}}, {11, R"(Variable "elect_resist_result")", {}}}},
    {"flowtube_signature_menu",
     u"Flowtube Signature",
     3,
     {{1, R"(Menu "signature_values_menu")", {}}, {3, R"(Method "recall_last_values_method")", {}}}},
    {"signature_values_menu",
     u"Signature Values",
     3,
     {{1, R"(Variable "coil_resist_fingerprint")", {RO}}, {3, R"(Variable "elect_resist_fingerprint")", {RO}}}},
    {"set_pass_fail_criteria_menu",
     u"Set Pass/Fail Criteria",
     3,
     {{1, R"(Variable "meter_verif_no_flow_lim")", {}}, {3, R"(Variable "meter_verif_ep_lim")", {}}}},
    {"measurements_menu",
     u"Measurements",
     3,
     {{1, R"(Variable "coil_resist_value")", {}}, {3, R"(Variable "elect_resist_value")", {}}}},
    {"detailed_setup",
     u"Detailed setup|fr|Config détaillée|de|Komplett-Setup|kt|syousai seltutoaltupu",
     6,
     {{1, R"(Menu "CharacterizeMenu")", {}}, {6, R"(Menu "DeviceInfo")", {}}}},
    {"CharacterizeMenu",
     u"Additional Params",
     5,
     {{1, R"(Variable "coil_drive_frequency")", {}}, {5, R"(Variable "flow_minimum_span")", {DV, RO}}}},
    {"loi_menu", u"LOI Config", 4, {{1, R"(Variable "loi_lang")", {DV}}, {4, R"(Variable "loi_display_lock")", {DV}}}},
    {"SigProcMenu",
     u"Signal Processing",
     5,
     {{1, R"(Variable "operate_mode")", {}}, {5, R"(Variable "flow_damping_value")", {}}}},
    {"man_config_dsp_menu",
     u"Man Config DSP",
     4,
     {{1, R"(Variable "signal_processing_status")", {}}, {4, R"(Variable "signal_processing_limit")", {}}}},
    {"DeviceInfo",
     u"Device Info",
     11,
     {{1, R"(Variable "manufacturer_id")", {DV, RO}}, {11, R"(Menu "MeterMaterialMenu")", {}}}},
    {"RevisionMenu",
     u"Revision No.",
     4,
     {{1, R"(Variable "universal_revision")", {DV}}, {4, R"(Variable "final_assembly_number")", {DV}}}},
    {"MeterMaterialMenu",
     u"Construction Materals",
     5,
     {{1, R"(Variable "vtl_flow_flange_type")", {}}, {5, R"(Variable "liner_material")", {}}}},
    {"CfgOutputMenu",
     u"Configure Output",
     7,
     {{1, R"(Menu "AnalogOutputMenu")", {}}, {7, R"(Menu "flow_root_hart")", {}}}},
    {"AnalogOutputMenu", u"Analog Output", 8, {{8, R"(Variable "analog_standard_mode")", {DV, RO}}}},
    {"pulse_output_config",
     u"Pulse Output",
     4,
     {{1, R"(Variable "pulse_scaling")", {}}, {4, R"(Method "fixed_frequency_mode")", {}}}},
    {"dio_config_menu",
     u"DI/DO Output",
     2,
     {{1, R"(Variable "dio_input_option_1")", {}}, {2, R"(Variable "dio_output_option_2")", {}}}},
    {"TotalizerMenu",
     u"Totalizer Setup",
     7,
     {{1, R"(Variable "gross_total_units")", {}}, {7, R"(Method "ResetTotalizer")", {}}}},
    {"flow_root_hart",
     u"HART Output",
     6,
     {{1, R"(Menu "dynamicVarsMenu")", {}}, {6, R"(Variable "burst_command_number")", {DV}}}},
    {"dynamicVarsMenu",
     u"Variable Mapping",
     2,
     {{1, R"(Variable "tertiary_variable_code")", {DV}}, {2, R"(Variable "fourth_variable_code")", {DV}}}},
    {"review",
     u"Review|fr|Visualisation|de|Ueberblick|kt|rebyu-",
     72,
     {{1, R"(Variable "device_type")", {DV, RO}},
      {36, R"(Variable "coil_drive_frequency")", {DV, RO}},
      {72, R"(Variable "final_assembly_number")", {DV, RO}}}},
    {"upload_variables",
     u"write variables",
     57,
     {{1, R"(Variable "polling_address")", {}},
      {31, R"(Variable "coil_drive_frequency")", {}},
      {57, R"(Variable "dio_output_option_2")", {}}}},
};

class Menus : public ComponentTest {};

TEST_F(Menus, EveryMenuHasItsLabelAndEntriesOnceHoweverOftenBuilt)
{
    for (const MenuCase& c : menu_cases) {
        SCOPED_TRACE(c.name);
        // Each char is widened to char16_t, so "review" becomes u"review".
        const std::u16string name(c.name, c.name + std::char_traits<char>::length(c.name));
        ASSERT_EQ(component.build(name, DDItemKind::Menu), S_OK);
        // Building twice and only then checking the count shows that a rebuild replaces the list
        // instead of appending to it; a doubled list would fail the size assertion.
        ASSERT_EQ(component.build(name, DDItemKind::Menu), S_OK);
        const hostsim::Node menu = component.snapshot(name, DDItemKind::Menu);
        // text returns the label as the host shows it, so the table's label goes through as_shown
        // in the same way.
        EXPECT_EQ(text(menu, {"Label"}), as_shown(c.label));
        const std::vector<Shown> entries = shown_entries(menu, "Items");
        // ASSERT rather than EXPECT, because the samples below index into entries by position.
        ASSERT_EQ(entries.size(), c.entries);
        for (const Sample& s : c.samples)
            EXPECT_EQ(entries[s.position - 1], (Shown{s.reference, s.qualifiers})) << "entry " << s.position;
    }
}

// What the builds of all menus made, read from their own calls and the menus they left.
struct Totals {
    // Keys are the kind codes parsed from each Define call, for example 8 for dynamic_variables.
    std::map<long, long> defined;  // references defined, by kind
    // Counts entries by their exact set of True qualifiers, the empty set included.
    std::map<std::set<long>, long> qualifiers;
    long entries = 0;
    // Kept with duplicates, so every definition can be checked against the host afterwards.
    std::vector<std::pair<std::u16string, DDItemKind>> named;  // every item a reference was defined for
};

// Traces one build of each menu in table order and counts the Define calls among its own calls. It
// then reads the entries from the snapshot that build left, so the calls and the entries come from
// the same build.
Totals build_all_menus(pelmora_test::ComponentHost& component)
{
    // Captures the quoted item name and the numeric kind; a name containing a quote would not
    // match and would not be counted.
    static const std::regex define(R"re(^DDReference\.Define call "([^"]*)", ([0-9]+)$)re");
    Totals totals;
    for (const MenuCase& c : menu_cases) {
        const std::u16string name(c.name, c.name + std::char_traits<char>::length(c.name));
        HRESULT status = E_FAIL;
        for (const std::string& line : pelmora_test::own_calls(component.trace(name, DDItemKind::Menu, &status))) {
            std::smatch m;
            // Lines other than Define calls, such as qualifier and Add calls, are skipped.
            if (!std::regex_match(line, m, define)) continue;
            const long kind = std::stol(m[2]);
            ++totals.defined[kind];
            const std::string item = m[1];
            // The name is widened byte by byte, as with the table's menu names, and the kind is
            // cast back to DDItemKind for the catalogue check.
            totals.named.emplace_back(std::u16string(item.begin(), item.end()), DDItemKind(kind));
        }
        // Checked after the lines are read, so the calls of a failed build are still counted.
        EXPECT_EQ(status, S_OK) << c.name;
        for (const Shown& entry : shown_entries(component.snapshot(name, DDItemKind::Menu), "Items")) {
            ++totals.entries;
            ++totals.qualifiers[entry.qualifiers];
        }
    }
    return totals;
}

TEST_F(Menus, AllMenusTogetherHoldTheirEntriesKindsAndQualifiers)
{
    const Totals totals = build_all_menus(component);
    // 304 is the sum of the entries column of menu_cases. Ten of these are primary-variable
    // entries, the menu rows of looked_up_entries: 4 in root_menu, 1 in process_variables, 2 in
    // basic_setup and 3 in AnalogOutputMenu.
    EXPECT_EQ(totals.entries, 304);
    // A primary-variable entry defines the reference of `dynamic_variables` (kind 8).
    EXPECT_EQ(totals.defined, (std::map<long, long>{{0, 229}, {2, 36}, {3, 1}, {4, 28}, {8, 10}}));
    // The four groups, 171 + 32 + 4 + 97, again make 304, and the Define counts 229 + 36 + 1 + 28
    // + 10 also make 304, so each entry is counted once and defines exactly one reference.
    EXPECT_EQ(totals.qualifiers, (std::map<std::set<long>, long>{{{}, 171}, {{DV}, 32}, {{RO}, 4}, {{DV, RO}, 97}}));
    // Every name a Define call used, dynamic_variables included, must be an item of that kind in
    // the host's catalogue.
    for (const auto& [name, kind] : totals.named)
        EXPECT_TRUE(component.host().find(name, kind))
            << hostsim::kind_name(kind) << " " << as_shown(name) << " is no item of the catalogue";
}

// ---- entries looked up through the primary variable --------------------------------------

struct LookedUp {
    // The menu or edit display holding the entry; among the rows, only rerange is an edit display.
    const char16_t* holder;
    // The snapshot list the entry is read from: Items for the menus, and EditItems or DisplayItems
    // for rerange.
    const char* list;
    // Unlike Sample's positions, this one indexes the shown list directly.
    std::size_t position;   // 0-based
    // MenuHost's default Grouping maps each member to this same variable, so both test classes
    // expect it.
    const char16_t* found;  // the variable with this description's arrays and collections
    // The qualifiers the entry keeps whether or not its lookup succeeds.
    std::set<long> qualifiers;
    // The message expected when the lookup finds Nothing; it carries the entry's own position, so
    // every row's text differs.
    const char16_t* nothing;
    // The message expected when the member is of a kind the list does not accept; the text depends
    // on the list, as the rerange rows show.
    const char16_t* wrong_kind;
};

// In build order.
const LookedUp looked_up_entries[] = {
    {u"root_menu",
     "Items",
     1,
     u"flow_value",
     {DV, RO},
     u"K419E0201.ddl:5275, 30: reference evaluates to Nothing",
     u"K419E0201.ddl:5275, 30: reference must evaluate to variables, menus, edit displays, or methods "},
    {u"root_menu",
     "Items",
     2,
     u"flow_analog_value",
     {DV, RO},
     u"K419E0201.ddl:5276, 30: reference evaluates to Nothing",
     u"K419E0201.ddl:5276, 30: reference must evaluate to variables, menus, edit displays, or methods "},
    {u"root_menu",
     "Items",
     3,
     u"flow_lower_range_value",
     {DV, RO},
     u"K419E0201.ddl:5277, 30: reference evaluates to Nothing",
     u"K419E0201.ddl:5277, 30: reference must evaluate to variables, menus, edit displays, or methods "},
    {u"root_menu",
     "Items",
     4,
     u"flow_upper_range_value",
     {DV, RO},
     u"K419E0201.ddl:5278, 30: reference evaluates to Nothing",
     u"K419E0201.ddl:5278, 30: reference must evaluate to variables, menus, edit displays, or methods "},
    {u"process_variables",
     "Items",
     2,
     u"flow_analog_value",
     {DV, RO},
     u"K419E0201.ddl:5215, 30: reference evaluates to Nothing",
     u"K419E0201.ddl:5215, 30: reference must evaluate to variables, menus, edit displays, or methods "},
    {u"basic_setup",
     "Items",
     3,
     u"flow_upper_range_value",
     {DV},
     u"K419E0201.ddl:4904, 30: reference evaluates to Nothing",
     u"K419E0201.ddl:4904, 30: reference must evaluate to variables, menus, edit displays, or methods "},
    {u"basic_setup",
     "Items",
     4,
     u"flow_lower_range_value",
     {DV},
     u"K419E0201.ddl:4905, 30: reference evaluates to Nothing",
     u"K419E0201.ddl:4905, 30: reference must evaluate to variables, menus, edit displays, or methods "},
    {u"AnalogOutputMenu",
     "Items",
     0,
     u"flow_upper_range_value",
     {DV},
     u"K419E0201.ddl:4870, 30: reference evaluates to Nothing",
     u"K419E0201.ddl:4870, 30: reference must evaluate to variables, menus, edit displays, or methods "},
    {u"AnalogOutputMenu",
     "Items",
     1,
     u"flow_lower_range_value",
     {DV},
     u"K419E0201.ddl:4871, 30: reference evaluates to Nothing",
     u"K419E0201.ddl:4871, 30: reference must evaluate to variables, menus, edit displays, or methods "},
    {u"AnalogOutputMenu",
     "Items",
     2,
     u"flow_analog_value",
     {DV, RO},
     u"K419E0201.ddl:4872, 30: reference evaluates to Nothing",
     u"K419E0201.ddl:4872, 30: reference must evaluate to variables, menus, edit displays, or methods "},
    {u"rerange",
     "EditItems",
     1,
     u"flow_units",
     {},
     u"K419E0201.ddl:6651, 30: reference evaluates to Nothing",
     u"K419E0201.ddl:6651, 30: reference must evaluate to variables or write as one relations"},
    {u"rerange",
     "DisplayItems",
     1,
     u"flow_upper_sensor_limit",
     {},
     u"K419E0201.ddl:6656, 30: reference evaluates to Nothing",
     u"K419E0201.ddl:6656, 30: reference must evaluate to variables"},
    {u"rerange",
     "DisplayItems",
     0,
     u"flow_lower_sensor_limit",
     {},
     u"K419E0201.ddl:6655, 30: reference evaluates to Nothing",
     u"K419E0201.ddl:6655, 30: reference must evaluate to variables"},
};

// With this description's arrays and collections, element 1 of
// `dynamic_variables` is the primary variable's collection `flow_rate`.
TEST_F(Menus, LookedUpEntriesReachThePrimaryVariablesOwnVariables)
{
    // The third and fourth dynamic variables chosen, so that building the array writes no message either.
    ASSERT_EQ(component.host().set_value(u"tertiary_variable_code", platform::Variant{BYTE{2}}), S_OK);
    ASSERT_EQ(component.host().set_value(u"fourth_variable_code", platform::Variant{BYTE{3}}), S_OK);
    // A holder that appears in several rows is built again for each row; builds repeat without
    // doubling entries, as the first Menus test shows.
    for (const LookedUp& entry : looked_up_entries) {
        // Same rule as kind_of below: rerange is the only edit display among the holders.
        const DDItemKind kind =
            entry.holder == std::u16string_view(u"rerange") ? DDItemKind::EditDisplay : DDItemKind::Menu;
        ASSERT_EQ(component.build(entry.holder, kind), S_OK);
        const std::vector<Shown> shown = shown_entries(component.snapshot(entry.holder, kind), entry.list);
        ASSERT_LT(entry.position, shown.size());
        // Only the reference is checked here; the qualifiers are compared in LookedUpEntries.
        EXPECT_EQ(shown[entry.position].reference, names(DDItemKind::Variable, entry.found))
            << as_shown(entry.holder) << " " << entry.list << "[" << entry.position << "]";
    }
    // Checked once after all builds, so no lookup in any build may have written a message.
    EXPECT_TRUE(component.host().messages().empty());
}

// The component's own builders on a host whose `dynamic_variables` the test controls.
class LookedUpEntries : public ::testing::Test {
protected:
    // The component's own menu and edit display builders are attached to MenuHost, so their
    // lookups go through the dynamic_variables and flow_rate items that Grouping controls.
    void SetUp() override
    {
        // Each builder function converts to pelmora::Builder and is wrapped by routine before the
        // model calls it.
        fixture.menu(u"root_menu", &pelmora::ComputeMenuAttrs_root_menu);
        fixture.menu(u"process_variables", &pelmora::ComputeMenuAttrs_process_variables);
        fixture.menu(u"basic_setup", &pelmora::ComputeMenuAttrs_basic_setup);
        fixture.menu(u"AnalogOutputMenu", &pelmora::ComputeMenuAttrs_AnalogOutputMenu);
        fixture.edit_display(u"rerange", &pelmora::ComputeEditDisplayAttrs_rerange);
        ASSERT_NO_FATAL_FAILURE(fixture.start());
    }

    static DDItemKind kind_of(std::u16string_view holder)
    {
        return holder == u"rerange" ? DDItemKind::EditDisplay : DDItemKind::Menu;
    }

    // Builds every holder once, in table order; each entry's reference is
    // checked against `expected` and the messages of each build against the
    // rows' own, picked by `message`.
    void check_all(std::string (*expected)(const LookedUp&), const char16_t* LookedUp::*message)
    {
        // Empty until the first row, so the first call of finish compares nothing and only clears
        // the messages.
        std::u16string holder;
        std::vector<std::u16string> written;
        // Compares the host's messages since the last clear with those collected for the holder
        // just checked, then clears both for the next holder.
        auto finish = [&] {
            if (!holder.empty()) {
                EXPECT_EQ(fixture.host().messages(), written) << as_shown(holder);
            }
            fixture.host().clear_messages();
            written.clear();
        };
        for (const LookedUp& entry : looked_up_entries) {
            // Rows of one holder are consecutive in the table, so each holder is built once and
            // its messages are checked as a whole. rerange's rows list the upper sensor limit
            // before the lower one because the display list is handled from its last entry.
            if (holder != entry.holder) {
                finish();
                holder = entry.holder;
                ASSERT_EQ(fixture.component().build(holder, kind_of(holder)), S_OK);
            }
            // With a null member pointer nothing is collected, so finish expects the build to
            // write no message at all.
            if (message) written.push_back(entry.*message);
            const std::vector<Shown> shown =
                shown_entries(fixture.component().snapshot(holder, kind_of(holder)), entry.list);
            ASSERT_LT(entry.position, shown.size()) << as_shown(holder) << " " << entry.list;
            // The qualifiers are expected unchanged even when the reference is Nothing.
            EXPECT_EQ(shown[entry.position], (Shown{expected(entry), entry.qualifiers}))
                << as_shown(holder) << " " << entry.list << "[" << entry.position << "]";
        }
        // Checks the last holder, which no later change of holder would check.
        finish();
    }

    MenuHost fixture;
};

TEST_F(LookedUpEntries, ReachThePrimaryVariablesMembers)
{
    check_all([](const LookedUp& e) { return names(DDItemKind::Variable, e.found); }, nullptr);
}

TEST_F(LookedUpEntries, WithoutElementOneEachWritesItsMessageAndStaysWithoutReference)
{
    // Without element 1, every lookup of every holder fails the same way, each with its own
    // position in the message.
    ASSERT_NO_FATAL_FAILURE(fixture.regroup({.element_1 = false}));
    check_all([](const LookedUp&) { return std::string("Nothing"); }, &LookedUp::nothing);
}

TEST_F(LookedUpEntries, MembersOfAKindNoEntryAcceptsWriteTheKindMessage)
{
    Grouping grouping;
    // A unit relation is outside every accepted set. Menu entries accept variables, menus, edit
    // displays and methods; edit items accept variables or write as one relations; display items
    // accept only variables. So each lookup writes its list's wrong-kind text.
    for (auto& [member, target] : grouping.members) target = {u"some_unit_relation", DDItemKind::UnitRelation};
    ASSERT_NO_FATAL_FAILURE(fixture.regroup(grouping));
    check_all([](const LookedUp&) { return std::string("Nothing"); }, &LookedUp::wrong_kind);
}

TEST_F(LookedUpEntries, RerangeNamesTheRangeRelationWhateverTheLookupsFind)
{
    // Entries named directly do not depend on the lookups: the label, the first edit item and both
    // list lengths read the same whether element 1 is present or missing.
    for (bool element_1 : {true, false}) {
        fixture.regroup({.element_1 = element_1});
        ASSERT_EQ(fixture.component().build(u"rerange", DDItemKind::EditDisplay), S_OK);
        const hostsim::Node display = fixture.component().snapshot(u"rerange", DDItemKind::EditDisplay);
        EXPECT_EQ(text(display, {"Label"}),
                  as_shown(u"Range values|fr|Valeurs échelle|de|Werte Meßspannen|kt|rennzi hanni"));
        const std::vector<Shown> edit = shown_entries(display, "EditItems");
        ASSERT_EQ(edit.size(), 2u);
        // The first edit item names range_wao itself instead of going through dynamic_variables.
        EXPECT_EQ(edit[0], (Shown{R"(WriteAsOneRelation "range_wao")", {}}));
        EXPECT_EQ(shown_entries(display, "DisplayItems").size(), 2u);
    }
}

}  // namespace

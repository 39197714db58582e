// The sixteen HART code tables built by the real component on the in-memory
// host: the entries the host holds afterwards, and the class written only
// after the last entry.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "codetables/codes.h"
#include "tests/support/component_fixture.h"
#include "tests/variables/host_snapshot.h"

namespace {

using namespace pelmora_test;
using hostsim::Node;

// Expected shape of one code table: the variable name to build, how many enumeration entries it
// must hold, and its largest value, which the test also expects as the type's EnumUpperBound.
struct TableCase {
    const char* name;
    std::size_t entries;
    long bound;
};

// Same sixteen names, counts and bounds as the shapes in the data-level test, so the host build is
// held to the table data it is made from.
const TableCase code_tables[] = {
    {"unique_device_type_code", 3, 254},
    {"vantorell_model_code", 39, 45},
    {"vantorell_analytical_model_code", 8, 81},
    {"dorvik_model_code", 3, 15},
    {"tallis_model_code", 4, 30},
    {"units_code", 174, 253},
    {"transfer_function_code", 14, 253},
    {"material_code", 47, 253},
    {"alarm_selection_code", 7, 253},
    {"write_protect_code", 6, 253},
    {"company_identification_code", 144, 253},
    {"burst_mode_control_code", 6, 253},
    {"physical_signaling_codes", 5, 6},
    {"flag_assignment", 3, 4},
    {"operating_mode_code", 5, 253},
    {"analog_output_numbers_code", 4, 4},
};

// Lets gtest print the parameter by its table name in failure messages.
void PrintTo(const TableCase& c, std::ostream* out)
{
    *out << c.name;
}

// ComponentTest supplies the `component` used below; the parameter interface adds the table case.
class EachCodeTable : public ComponentTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(EachCodeTable, BuildsItsEntriesThenItsOnlyClassLocal)
{
    const TableCase& c = GetParam();
    HRESULT status = E_FAIL;
    // trace builds the variable and hands back the host calls it made as lines; the status
    // out-parameter must come back S_OK before any line is looked at.
    const Lines lines = component.trace(to_utf16(c.name), DDItemKind::Variable, &status);
    ASSERT_EQ(status, S_OK);

    const Node table = component.snapshot(to_utf16(c.name));
    const Node* type = member(table, {"Type"});
    ASSERT_TRUE(type);
    // Every table, whatever its bound, is expected to have TypeCode 4 and Size 1.
    EXPECT_EQ(text(*type, {"TypeCode"}), "4");
    EXPECT_EQ(text(*type, {"Size"}), "1");
    EXPECT_EQ(text(*type, {"EnumUpperBound"}), std::to_string(c.bound));
    // The last key is compared with the bound, so keys must come back in ascending order, even for
    // units_code, whose entries are stored out of order.
    const std::vector<long> values = keys(*type, "Enumeration");
    EXPECT_EQ(values.size(), c.entries);
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.back(), c.bound) << "the bound is the largest value";
    // A code table is a bare type, so its own label, help, both handlings and constant unit must
    // all stay unset.
    for (const char* own : {"Label", "Help", "Handling(0)", "Handling(1)", "ConstantUnit"})
        EXPECT_EQ(text(table, {own}), absent) << own;
    const Node* class_flags = member(table, {"Class"});
    ASSERT_TRUE(class_flags);
    // Of all the class flags, only flag 12 may end up true.
    EXPECT_EQ(true_flags(*class_flags), (std::set<long>{12}));

    // Every entry gets a help, the empty text included.
    EXPECT_EQ(std::ranges::count_if(lines,
                                    [](const std::string& l) {
                                        // One help call per entry, so an entry whose help is empty
                                        // still has it written and is not skipped.
                                        return targets(l, "DDEnumValue") && call_of(l).starts_with("Help let ");
                                    }),
              long(c.entries));

    // The class comes last: the set fetched, all 13 flags cleared, fetched again, Local set.
    ASSERT_GE(lines.size(), 16u);
    const Lines last(lines.end() - 16, lines.end());
    Lines expected{"Class get"};
    for (int flag = 0; flag <= 12; ++flag) expected.push_back("Flag(" + std::to_string(flag) + ") let False");
    expected.push_back("Class get");
    expected.push_back("Flag(12) let True");
    Lines calls;
    for (const std::string& line : last) {
        const std::string call = call_of(line);
        // Class get lines are cut down to those two words because what follows them varies; every
        // other call must match exactly.
        calls.push_back(call.starts_with("Class get") ? "Class get" : call);
    }
    EXPECT_EQ(calls, expected);
    // The search runs from the back, so this finds the last entry stored. Its base() points one
    // past that entry in forward order, so the range below covers every line up to and including
    // it.
    const auto last_entry = std::ranges::find_if(lines.rbegin(), lines.rend(), [](const std::string& l) {
        return targets(l, "DDVarType") && call_of(l).starts_with("Enumeration(");
    });
    ASSERT_NE(last_entry, lines.rend());
    EXPECT_TRUE(std::none_of(lines.begin(), last_entry.base(), [](const std::string& l) {
        return targets(l, "DDClassFlags") || l.find(".Class get") != std::string::npos;
    })) << "no class call before the last entry is stored";
}

// Each instance is named after its table.
INSTANTIATE_TEST_SUITE_P(HostCodeTables, EachCodeTable, ::testing::ValuesIn(code_tables),
                         [](const auto& info) { return std::string(info.param.name); });

class HostCodeTables : public ComponentTest {};

// Expands inclusive runs in order; for example {{1, 3}, {7, 8}} gives 1, 2, 3, 7, 8.
std::vector<long> values_from(std::initializer_list<std::pair<long, long>> runs)
{
    std::vector<long> values;
    for (const auto& [first, last] : runs)
        for (long v = first; v <= last; ++v) values.push_back(v);
    return values;
}

// The values whose entries a build stored, in the order stored.
std::vector<long> stored_values(const Lines& lines)
{
    std::vector<long> values;
    for (const std::string& line : lines) {
        const std::string call = call_of(line);
        // Only stores to the type count, not reads. stol takes the digits after the opening
        // parenthesis and stops at the closing one, so "Enumeration(32) set ..." yields 32.
        if (targets(line, "DDVarType") && call.starts_with("Enumeration(") && call.find(") set ") != std::string::npos)
            values.push_back(std::stol(call.substr(std::string("Enumeration(").size())));
    }
    return values;
}

TEST_F(HostCodeTables, UnitsCodeHoldsTheUnitCodesGroupedByQuantity)
{
    HRESULT status = E_FAIL;
    const Lines lines = component.trace(u"units_code", DDItemKind::Variable, &status);
    ASSERT_EQ(status, S_OK);
    const std::vector<long> order = stored_values(lines);
    ASSERT_EQ(order.size(), 174u);
    // The stored order follows quantity, not value: 32 comes first, value 1 is fifth after the
    // four temperature codes, and 253 is last.
    EXPECT_EQ(order.front(), 32);
    EXPECT_EQ(order[4], 1) << "pressure follows the four temperatures";
    EXPECT_EQ(order.back(), 253);

    const Node type = *member(component.snapshot(u"units_code"), {"Type"});
    // The snapshot lists the same 174 values as ascending runs: 155 + 10 + 5 + 4 = 174.
    EXPECT_EQ(keys(type, "Enumeration"), values_from({{1, 155}, {160, 169}, {235, 239}, {250, 253}}));
    EXPECT_EQ(text(type, {"Enumeration(32)", "Description"}), as_shown(u"degC|fr|°C|de|°C|kt|.b.degC.e."));
    EXPECT_EQ(text(type, {"Enumeration(32)", "Help"}),
              as_shown(u"Degrees Celsius|fr|Degrés Celsius|de|Grad Celsius|kt|.b.Deg .e.serusiusu"));
    EXPECT_EQ(text(type, {"Enumeration(35)", "Description"}), as_shown(u"Kelvin|de|Kelvin|kt|.b.Kelvin.e."));
    EXPECT_EQ(text(type, {"Enumeration(39)", "Description"}), as_shown(u"mA|kt|.b.mA.e."));
    // An empty help is expected to read back as a pair of quotes, so entry 151 is stored with an
    // empty help.
    EXPECT_EQ(text(type, {"Enumeration(151)", "Help"}), "\"\"");
    EXPECT_EQ(text(type, {"Enumeration(251)", "Description"}), as_shown(u"None|fr|Néant|de|Kein|kt|nasi"));
}

TEST_F(HostCodeTables, CompanyIdentificationCodeNamesTheManufacturerAtItsCode)
{
    // build, not trace, because only the end state on the host is checked here.
    ASSERT_EQ(component.build(u"company_identification_code"), S_OK);
    const Node type = *member(component.snapshot(u"company_identification_code"), {"Type"});
    const std::vector<long> values = keys(type, "Enumeration");
    // 140 + 4 = 144 values: the codes 1 to 140 and the four general codes.
    EXPECT_EQ(values, values_from({{1, 140}, {250, 253}}));
    const std::string manufacturer = "Enumeration(" + std::to_string(pelmora::vantorell_manufacturer_code) + ")";
    EXPECT_EQ(text(type, {manufacturer, "Description"}), as_shown(u"Vantorell"));
    EXPECT_EQ(text(type, {"Enumeration(250)", "Description"}),
              as_shown(u"Not used|fr|Non utilisé|de|Nicht verwendet|kt|siyousinai"));
    // Every entry, the general codes included, must have an empty help and a non-empty
    // description.
    for (long value : values) {
        const std::string entry = "Enumeration(" + std::to_string(value) + ")";
        EXPECT_EQ(text(type, {entry, "Help"}), "\"\"") << entry;
        EXPECT_NE(text(type, {entry, "Description"}), "\"\"") << entry;
    }
}

TEST_F(HostCodeTables, FlagAssignmentHoldsThreeSingleBitsOnlyTheFirstWithAHelp)
{
    ASSERT_EQ(component.build(u"flag_assignment"), S_OK);
    const Node type = *member(component.snapshot(u"flag_assignment"), {"Type"});
    // Three single-bit values, so the bound is 4 although there are only three entries.
    EXPECT_EQ(keys(type, "Enumeration"), (std::vector<long>{1, 2, 4}));
    EXPECT_EQ(text(type, {"EnumUpperBound"}), "4");
    EXPECT_EQ(text(type, {"Enumeration(1)", "Help"}),
              as_shown(u"Multi Sensor Field Device|fr|Instrument multicapteur|de|Mehrfachsensor "
                       u"Feldgerät|kt|marutisennsa- fwi-rudodebaisu"));
    EXPECT_EQ(text(type, {"Enumeration(2)", "Help"}), "\"\"");
    EXPECT_EQ(text(type, {"Enumeration(4)", "Help"}), "\"\"");
    EXPECT_EQ(
        text(type, {"Enumeration(4)", "Description"}),
        as_shown(u"Protocol bridge dev|fr|Conv protocole|de|Ger.z.Protokollums.|kt|purotokoru buriltuzi debaisu"));
}

}  // namespace

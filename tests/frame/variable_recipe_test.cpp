// The variable recipe on small made-up descriptions: a stand-in data model
// registers them on the in-memory host and builds them by name, so that each
// step's host calls can be read from the recorder in full.
#include "frame/variable_recipe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "frame/host_calls.h"
#include "platform/object.h"
#include "tests/hostsim/fake_model.h"
#include "tests/support/component_fixture.h"
#include "tests/variables/host_snapshot.h"

namespace {

using namespace pelmora;
using pelmora_test::group_of;
using pelmora_test::groups;
using pelmora_test::Lines;
using pelmora_test::own_calls;
using platform::Variant;

// ---- the made-up descriptions ---------------------------------------------------------

constexpr EnumEntry table_entries[] = {
    entry(1, u"One", u"Help of one"),
    entry(2, u"Two", u"Help of two"),
    entry(4, u"Four", u"Help of four"),
};
// Used both by type_class and by with_edit_actions.
constexpr EnumEntry few_entries[] = {entry(0, u"Zero"), entry(1, u"One")};
// The values are not in ascending order. The expected trace writes the entries in this listed
// order and takes 253, the largest, as the upper bound.
constexpr EnumEntry unordered_entries[] = {
    entry(244, u"a", u"help a"),
    entry(243, u"b"),
    entry(135, u"c", u"help c"),
    entry(253, u"d"),
};
// Values 2 and 4 take their text from fixture_table ("Two" and "Four"). Value 5 carries its own
// text and help.
constexpr EnumEntry borrowing_entries[] = {
    borrowed(2, u"fixture_table"),
    entry(5, u"Five", u"Own help"),
    borrowed(4, u"fixture_table"),
};
// 7 has no entry in the table.
constexpr EnumEntry broken_entries[] = {
    borrowed(1, u"fixture_table"),
    entry(3, u"Three"),
    borrowed(7, u"fixture_table"),
    entry(8, u"Eight"),
};
// The first bit has a status class with two flags and one output status. The second has a status
// class with nothing in it. The third borrows its text and gets no status class.
constexpr BitEntry status_bits[] = {
    bit(0x01, u"Low", u"Low help", status_class({Hardware, More}, {{AO, false, true}})),
    bit(0x02, u"Plain", u"", status_class({})),
    borrowed_bit(0x04, u"fixture_table"),
};

// describe calls VariableSteps in an order of its own choosing, and that order is what the groups
// of recorded calls must follow.
struct Description {
    std::u16string_view name;
    VariableDescription describe;
};

// fixture_table and fixture_switch are built like any other variable. The borrowed entries and
// bits resolve fixture_table, and conditional reads fixture_switch.
const Description descriptions[] = {
    {u"fixture_table",
     [](VariableSteps& v) {
         v.enumerated(1, table_entries);
         v.classes({Local});
     }},
    {u"fixture_switch", [](VariableSteps& v) { v.classes({Local}); }},
    // Step orders.
    {u"label_help_class_handling_type",
     [](VariableSteps& v) {
         v.label(u"L");
         v.help(u"H");
         v.classes({Sensor});
         v.handling(Handling::Read);
         v.ascii(4);
     }},
    {u"help_label_handling_class_type",
     [](VariableSteps& v) {
         v.help(u"H");
         v.label(u"L");
         v.handling(Handling::ReadWrite);
         v.classes({Hart, Device});
         v.date(3);
     }},
    {u"type_class",
     [](VariableSteps& v) {
         v.enumerated(1, few_entries);
         v.classes({Local});
     }},
    {u"class_label_unit_help_type",
     [](VariableSteps& v) {
         v.classes({Dynamic, Flow});
         v.label(u"L");
         v.constant_unit(u"mA");
         v.help(u"");
         v.floating({.display_format = u".2f"});
     }},
    {u"help_label_class_type_handling",
     [](VariableSteps& v) {
         v.help(u"H");
         v.label(u"L");
         v.classes({Hart});
         v.packed_ascii(8);
         v.handling(Handling::Write);
     }},
    // Arithmetic types: the type group only.
    {u"unsigned_limits", [](VariableSteps& v) { v.unsigned_integer(1, {.min = 2, .max = 20}); }},
    {u"unsigned_wide_max", [](VariableSteps& v) { v.unsigned_integer(3, {.max = 16777215, .edit_format = u"8u"}); }},
    {u"scaled_integer",
     [](VariableSteps& v) { v.integer(2, {.display_format = u"5.2f", .edit_format = u"5.2f", .scaling = 0.01}); }},
    {u"plain_float", [](VariableSteps& v) { v.floating({.display_format = u".2f"}); }},
    // Entries and bits.
    {u"unordered_entries", [](VariableSteps& v) { v.enumerated(1, unordered_entries); }},
    {u"borrowing_entries", [](VariableSteps& v) { v.enumerated(1, borrowing_entries); }},
    {u"broken_entries", [](VariableSteps& v) { v.enumerated(1, broken_entries); }},
    {u"status_bits", [](VariableSteps& v) { v.bit_enumerated(1, status_bits); }},
    // Index values.
    {u"indexer", [](VariableSteps& v) { v.index(1, u"fixture_array"); }},
    {u"empty_indexer", [](VariableSteps& v) { v.index(1, u"empty_array"); }},
    {u"listless_indexer", [](VariableSteps& v) { v.index(1, u"listless_array"); }},
    // Handling.
    {u"conditional", [](VariableSteps& v) { v.handling_when(u"fixture_switch", 1); }},
    {u"read_only", [](VariableSteps& v) { v.handling(Handling::Read); }},
    {u"write_only", [](VariableSteps& v) { v.handling(Handling::Write); }},
    {u"read_write", [](VariableSteps& v) { v.handling(Handling::ReadWrite); }},
    {u"no_handling",
     [](VariableSteps& v) {
         v.label(u"L");
         v.classes({Flow});
         v.floating({});
     }},
    // Edit actions.
    {u"with_edit_actions",
     [](VariableSteps& v) {
         v.help(u"H");
         v.classes({Hart});
         v.enumerated(1, few_entries);
         v.edit_actions(u"warning_message");
     }},
};

// indices become the Index values of new elements in this order. has_elements false builds the
// array with its element list put to null.
struct ArrayDescription {
    std::u16string_view name;
    std::vector<SHORT> indices;
    bool has_elements;
};

// fixture_array's indices are unsorted, so the index values can show that element order is kept.
// empty_array has an element list with nothing in it, while listless_array has no list at all.
const ArrayDescription arrays[] = {
    {u"fixture_array", {5, 2, 9}, true},
    {u"empty_array", {}, true},
    {u"listless_array", {}, false},
};

// A data model made of the descriptions above, registered and built as the
// component registers and builds its own items.
ComPtr<IDDDataModel> fixture_model()
{
    // Each description becomes a Variable item whose build callback is run whenever the host
    // builds that name.
    ComPtr<hostsim_test::FakeModel> model = platform::make_object<hostsim_test::FakeModel>();
    for (const Description& d : descriptions) {
        model->item(std::u16string(d.name), DDItemKind::Variable,
                    [describe = d.describe](IDDKernel* kernel, IDDComponentModel* component_model, IDispatch* obj) {
                        ComPtr<IDDVariable> variable;
                        // A dispatch object that is not an IDDVariable ends the build with
                        // E_NOINTERFACE, before any description step runs.
                        if (FAILED(ComPtr<IDispatch>(obj).query(variable))) return E_NOINTERFACE;
                        IDDVariable* raw = variable.get();
                        return build_variable(kernel, component_model, &raw, describe);
                    });
    }
    for (const ArrayDescription& a : arrays) {
        model->item(std::u16string(a.name), DDItemKind::ItemArray,
                    [&a](IDDKernel*, IDDComponentModel*, IDispatch* obj) {
                        // The checks and casts run inside guarded, and the callback returns its
                        // HRESULT.
                        return guarded([&] {
                            ComPtr<IDDArray> array = as<IDDArray>(ComPtr<IDispatch>(obj));
                            // An array whose element list was taken away: a new array starts with an empty one.
                            if (!a.has_elements) return check(array->putref_Elements(nullptr));
                            ComPtr<IDDArrayElements> elements = create<IDDArrayElements>(CLSID_DDArrayElements);
                            for (SHORT index : a.indices) {
                                ComPtr<IDDArrayElement> element = create<IDDArrayElement>(CLSID_DDArrayElement);
                                check(element->put_Index(index));
                                IDDArrayElement* raw = element.get();
                                // Add reports two values through these out arguments. The callback
                                // does not use them.
                                LONG before = 0, after = 0;
                                check(elements->Add(&raw, &before, &after));
                            }
                            check(array->putref_Elements(elements.get()));
                        });
                    });
    }
    return ComPtr<IDDDataModel>(model.get());
}

// ---- reading traces --------------------------------------------------------------------

Lines with_prefix(const Lines& lines, std::string_view prefix)
{
    Lines out;
    for (const std::string& line : lines)
        if (line.starts_with(prefix)) out.push_back(line);
    return out;
}

// The lookup returns null on a null node, so member(member(...)) chains without checks in between.
// With duplicate keys, the first match wins.
const hostsim::Node* member(const hostsim::Node* node, std::string_view key)
{
    if (!node) return nullptr;
    for (const auto& [name, value] : node->members)
        if (name == key) return &value;
    return nullptr;
}

// The text of a nested member ("Type", "Enumeration(2)", "Description"), or "<absent>".
std::string text_at(const hostsim::Node& root, std::initializer_list<std::string_view> path)
{
    // A missing key anywhere on the path leaves node null for every later step, so one "<absent>"
    // covers a gap at any depth.
    const hostsim::Node* node = &root;
    for (std::string_view key : path) node = member(node, key);
    return node ? node->text : "<absent>";
}

// ---- the fixture -------------------------------------------------------------------------

class VariableRecipe : public ::testing::Test {
protected:
    // init_all runs before every test, so each item's build is registered and the referenced items
    // exist.
    void SetUp() override { ASSERT_EQ(fixture.init_all(), S_OK); }

    Lines calls_of(std::u16string_view name, HRESULT expected = S_OK)
    {
        // The status starts as E_FAIL, so a trace that never reports a status fails the
        // comparison, even when expected is a failure code.
        HRESULT status = E_FAIL;
        Lines lines = fixture.trace(name, DDItemKind::Variable, &status);
        EXPECT_EQ(status, expected) << std::string(name.begin(), name.end());
        // Only the lines own_calls keeps are returned. Tests that need the raw trace call
        // fixture.trace themselves.
        return own_calls(lines);
    }
    ComPtr<IDDVariable> variable(std::u16string_view name)
    {
        ComPtr<IDDVariable> v;
        // The host's item is looked up by name and queried for IDDVariable. A missing item or a
        // failed query shows up as a failed expectation and a null result.
        EXPECT_EQ(fixture.host().find(name, DDItemKind::Variable).query(v), S_OK);
        return v;
    }

    // Each test gets a fresh host built from a fresh fixture_model, so no state carries over
    // between tests.
    pelmora_test::ComponentHost fixture{fixture_model()};
};

std::string ascii(std::u16string_view name)
{
    // Each UTF-16 unit is cut to a char. This serves the ASCII names used here as failure
    // messages.
    return std::string(name.begin(), name.end());
}

// ---- steps -------------------------------------------------------------------------------

TEST_F(VariableRecipe, GroupsComeInTheDescriptionsOrder)
{
    // Each name spells out its own step order, and the recorded groups must match it group for
    // group. In type_class, for example, the type group comes before the class group.
    const struct {
        std::u16string_view name;
        Lines groups;
    } cases[] = {
        {u"label_help_class_handling_type", {"label", "help", "class", "handling", "type"}},
        {u"help_label_handling_class_type", {"help", "label", "handling", "class", "type"}},
        {u"type_class", {"type", "class"}},
        {u"class_label_unit_help_type", {"class", "label", "unit", "help", "type"}},
        {u"help_label_class_type_handling", {"help", "label", "class", "type", "handling"}},
    };
    for (const auto& c : cases) EXPECT_EQ(groups(calls_of(c.name)), c.groups) << ascii(c.name);
}

TEST_F(VariableRecipe, RebuildingLeavesExactlyTheOwnClassFlags)
{
    ComPtr<IDDClassFlags> flags;
    ASSERT_EQ(variable(u"class_label_unit_help_type")->get_Class(flags.put()), S_OK);
    // Every class flag is set to True first, so only a reset can bring the other flags back to
    // False.
    for (LONG i = 0; i < class_flag_count; ++i) ASSERT_EQ(flags->put_Flag(&i, VARIANT_TRUE), S_OK);

    // The variable is built twice, to show that a rebuild clears and writes the same way on top of
    // the state the first build left behind.
    for (int build = 0; build < 2; ++build) {
        // The reset fetches Class once and then clears every flag. Each own flag after it fetches
        // Class again before its write.
        Lines expected{"DDVariable.Class get -> DDClassFlags"};
        for (int i = 0; i < class_flag_count; ++i)
            expected.push_back("DDClassFlags.Flag(" + std::to_string(i) + ") let False");
        // Dynamic before Flow, as the description gives them.
        for (int own : {9, 2}) {
            expected.push_back("DDVariable.Class get -> DDClassFlags");
            expected.push_back("DDClassFlags.Flag(" + std::to_string(own) + ") let True");
        }
        Lines calls = calls_of(u"class_label_unit_help_type");
        Lines class_calls;
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(class_calls),
                     [](const std::string& c) { return group_of(c) == "class"; });
        EXPECT_EQ(class_calls, expected);

        const hostsim::Node snapshot = fixture.snapshot(u"class_label_unit_help_type");
        for (int i = 0; i < class_flag_count; ++i)
            EXPECT_EQ(text_at(snapshot, {"Class", "Flag(" + std::to_string(i) + ")"}),
                      i == Flow || i == Dynamic ? "True" : "False")
                << "flag " << i;
    }
}

TEST_F(VariableRecipe, ArithmeticWritesTheDefaultsThenTheVariablesOwnValues)
{
    const std::string type = "DDVariable.Type get -> DDVarType";
    // Appends the four default writes to head, each after its own Type get. MinMaxUpperBound 0 is
    // among the defaults.
    const auto defaults = [&](Lines head) {
        for (const char* d : {"DDVarType.ScalingFactor let I2:1", "DDVarType.DisplayFormat let \"%G\"",
                              "DDVarType.EditFormat let \"%G\"", "DDVarType.MinMaxUpperBound let 0"}) {
            head.push_back(type);
            head.push_back(d);
        }
        return head;
    };
    // Appends each write in writes to head, each preceded by a Type get, so every expected type
    // write carries its fetch.
    const auto then = [&](Lines head, std::initializer_list<const char*> writes) {
        for (const char* w : writes) {
            head.push_back(type);
            head.push_back(w);
        }
        return head;
    };
    // Only scaled_integer and plain_float start with a new DDVarType set on the variable. The
    // unsigned cases write into the type the variable already holds.
    const Lines fresh_type{"new DDVarType", "DDVariable.Type set DDVarType"};
    const struct {
        std::u16string_view name;
        Lines calls;
    } cases[] = {
        {u"unsigned_limits", then(defaults(then({}, {"DDVarType.TypeCode let 3", "DDVarType.Size let 1"})),
                                  {"DDVarType.MinValue(0) let I2:2", "DDVarType.MaxValue(0) let I2:20"})},
        // A limit beyond 16 bits travels as a 32-bit integer; the display format keeps its default.
        {u"unsigned_wide_max", then(defaults(then({}, {"DDVarType.TypeCode let 3", "DDVarType.Size let 3"})),
                                    {"DDVarType.MaxValue(0) let I4:16777215", "DDVarType.EditFormat let \"8u\""})},
        // The scaling factor is written twice: the default, last the variable's own double.
        {u"scaled_integer", then(defaults(then(fresh_type, {"DDVarType.TypeCode let 2", "DDVarType.Size let 2"})),
                                 {"DDVarType.DisplayFormat let \"5.2f\"", "DDVarType.EditFormat let \"5.2f\"",
                                  "DDVarType.ScalingFactor let R8:0.01"})},
        // A Float never writes a size.
        {u"plain_float",
         then(defaults(then(fresh_type, {"DDVarType.TypeCode let 0"})), {"DDVarType.DisplayFormat let \".2f\""})},
    };
    for (const auto& c : cases) EXPECT_EQ(calls_of(c.name), c.calls) << ascii(c.name);
}

TEST_F(VariableRecipe, FloatAndIntegerWriteEveryTypeCallToTheirFreshType)
{
    for (std::u16string_view name : {u"plain_float", u"scaled_integer"}) {
        ComPtr<IDDVarType> carried;
        ASSERT_EQ(variable(name)->get_Type(carried.put()), S_OK);
        HRESULT status = E_FAIL;
        const Lines lines = fixture.trace(name, DDItemKind::Variable, &status);
        ASSERT_EQ(status, S_OK);
        ASSERT_FALSE(lines.empty());
        // The raw trace names each object with a "#" suffix, which the lines from calls_of do not
        // show. substr(4) drops "new " and keeps that identity.
        ASSERT_TRUE(lines[0].starts_with("new DDVarType#")) << lines[0];
        const std::string fresh = lines[0].substr(4);
        for (const std::string& line : lines) {
            // Every Type get during the build must hand back the new type, and every DDVarType
            // call must address it.
            if (line.find(".Type get -> ") != std::string::npos) {
                EXPECT_TRUE(line.ends_with(" " + fresh)) << line;
            }
            if (line.starts_with("DDVarType#")) {
                EXPECT_TRUE(line.starts_with(fresh + ".")) << line;
            }
        }
        ComPtr<IDDVarType> now;
        ASSERT_EQ(variable(name)->get_Type(now.put()), S_OK);
        // After the build, the variable holds a different type object from the one it carried
        // before.
        EXPECT_NE(now.get(), carried.get()) << ascii(name);
    }
}

// One entry of its own: created, filled, then written under its value.
Lines own_entry(const std::string& value, const std::string& text, const std::string& help)
{
    // The entry is filled before it is stored: value, description and help, then a Type get and
    // the write under Enumeration(value).
    return {"new DDEnumValue",
            "DDEnumValue.Value let " + value,
            "DDEnumValue.Description let \"" + text + "\"",
            "DDEnumValue.Help let \"" + help + "\"",
            "DDVariable.Type get -> DDVarType",
            "DDVarType.Enumeration(" + value + ") set DDEnumValue"};
}

// The reference, resolution and reads that take a text from the fixture table.
Lines borrowed_text(const std::string& value, const std::string& text)
{
    // Each borrowed text defines a reference to fixture_table, resolves it through the kernel,
    // walks to that variable's type, and reads the entry's description.
    return {"new DDReference",
            "DDReference.Define call \"fixture_table\", 0",
            "Kernel.ResolveVariable call DDReference -> DDVariable",
            "DDVariable.Item get -> DDItem",
            "DDItem.Variable get -> DDVariable",
            "DDVariable.Type get -> DDVarType",
            "DDVarType.Enumeration(" + value + ") get -> DDEnumValue",
            "DDEnumValue.Description get -> \"" + text + "\""};
}

Lines joined(std::initializer_list<Lines> parts)
{
    Lines out;
    for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST_F(VariableRecipe, EnumerationBoundIsTheLargestValueAndEntriesKeepTheirOrder)
{
    // TypeCode 4 and Size 1 come before the bound, 253. An entry given without help writes an
    // empty help.
    const Lines expected = joined({
        {"DDVariable.Type get -> DDVarType", "DDVarType.TypeCode let 4", "DDVariable.Type get -> DDVarType",
         "DDVarType.Size let 1", "DDVariable.Type get -> DDVarType", "DDVarType.EnumUpperBound let 253"},
        own_entry("244", "a", "help a"),
        own_entry("243", "b", ""),
        own_entry("135", "c", "help c"),
        own_entry("253", "d", ""),
    });
    EXPECT_EQ(calls_of(u"unordered_entries"), expected);
}

TEST_F(VariableRecipe, BorrowedEntriesTakeTheTablesTextAndAnEmptyHelpAnewEachTime)
{
    const Lines calls = calls_of(u"borrowing_entries");
    // The type group's calls come before the first new entry, so the comparison starts there.
    const auto first_entry = std::find(calls.begin(), calls.end(), "new DDEnumValue");
    const Lines entries(first_entry, calls.end());
    // A borrowed entry takes only the table's description and always writes an empty help,
    // although the table's own entry has help. Each borrowed entry makes and resolves a new
    // reference of its own.
    const Lines expected = joined({
        {"new DDEnumValue", "DDEnumValue.Value let 2"},
        borrowed_text("2", "Two"),
        {"DDEnumValue.Description let \"Two\"", "DDEnumValue.Help let \"\"", "DDVariable.Type get -> DDVarType",
         "DDVarType.Enumeration(2) set DDEnumValue"},
        own_entry("5", "Five", "Own help"),
        {"new DDEnumValue", "DDEnumValue.Value let 4"},
        borrowed_text("4", "Four"),
        {"DDEnumValue.Description let \"Four\"", "DDEnumValue.Help let \"\"", "DDVariable.Type get -> DDVarType",
         "DDVarType.Enumeration(4) set DDEnumValue"},
    });
    EXPECT_EQ(entries, expected);

    const hostsim::Node snapshot = fixture.snapshot(u"borrowing_entries");
    EXPECT_EQ(text_at(snapshot, {"Type", "Enumeration(4)", "Description"}), "\"Four\"");
    EXPECT_EQ(text_at(snapshot, {"Type", "Enumeration(4)", "Help"}), "\"\"");
}

TEST_F(VariableRecipe, ABorrowedEntryWithoutATableEntryEndsTheBuildThere)
{
    // The status starts as S_OK, so the FAILED check needs a real failure from the build.
    HRESULT status = S_OK;
    const Lines lines = fixture.trace(u"broken_entries", DDItemKind::Variable, &status);
    EXPECT_TRUE(FAILED(status));
    const Lines calls = own_calls(lines);
    ASSERT_FALSE(calls.empty());
    // The last call made is the table lookup of value 7, which gives nothing. The build stops
    // there, so entry 8 is never written.
    EXPECT_EQ(calls.back(), "DDVarType.Enumeration(7) get -> Nothing");

    const hostsim::Node snapshot = fixture.snapshot(u"broken_entries");
    // The entries written before the failure stay on the host's variable.
    EXPECT_EQ(text_at(snapshot, {"Type", "Enumeration(1)", "Description"}), "\"One\"");
    EXPECT_EQ(text_at(snapshot, {"Type", "Enumeration(3)", "Description"}), "\"Three\"");
    EXPECT_EQ(text_at(snapshot, {"Type", "Enumeration(7)"}), "<absent>");
    EXPECT_EQ(text_at(snapshot, {"Type", "Enumeration(8)"}), "<absent>");
    // The failure reaches the caller as a status only. The host is left with no message.
    EXPECT_TRUE(fixture.host().messages().empty());
}

TEST_F(VariableRecipe, BitsWithAndWithoutStatusClassesMakeTheirCallsInOrder)
{
    const Lines head{"new DDBitEnumValue", "DDBitEnumValue.Value let 1", "DDBitEnumValue.Description let \"Low\"",
                     "DDBitEnumValue.Help let \"Low help\""};
    const Lines no_links{"DDBitEnumValue.Actions set Nothing", "DDBitEnumValue.FunctionalClass set Nothing"};
    const Lines fresh_status_class{"new DDStatusClass", "DDBitEnumValue.StatusClass set DDStatusClass",
                                   "DDBitEnumValue.StatusClass get -> DDStatusClass", "new DDOutputStatuses",
                                   "DDStatusClass.OutputStatuses set DDOutputStatuses"};
    const Lines flags{"DDBitEnumValue.StatusClass get -> DDStatusClass", "DDStatusClass.Flag(0) let True",
                      "DDBitEnumValue.StatusClass get -> DDStatusClass", "DDStatusClass.Flag(13) let True"};
    const Lines output{"new DDOutputStatus",
                       "DDOutputStatus.Kind let 2",
                       "DDOutputStatus.Flag(0) let False",
                       "DDOutputStatus.Flag(1) let True",
                       "DDBitEnumValue.StatusClass get -> DDStatusClass",
                       "DDStatusClass.OutputStatuses get -> DDOutputStatuses",
                       "DDOutputStatuses.Add call DDOutputStatus"};
    const auto stored = [](const std::string& mask) {
        return Lines{"DDVariable.Type get -> DDVarType", "DDVarType.BitEnumeration(" + mask + ") set DDBitEnumValue"};
    };
    // Bit enumerations use TypeCode 5, and their bound is the largest mask, 4. Every bit sets
    // Actions and FunctionalClass to Nothing before its status class, and is stored under its mask
    // last.
    const Lines expected = joined({
        {"DDVariable.Type get -> DDVarType", "DDVarType.TypeCode let 5", "DDVariable.Type get -> DDVarType",
         "DDVarType.Size let 1", "DDVariable.Type get -> DDVarType", "DDVarType.BitEnumUpperBound let 4"},
        head,
        no_links,
        fresh_status_class,
        flags,
        output,
        stored("1"),
        // A status class with no flags and no output still gets its empty list.
        {"new DDBitEnumValue", "DDBitEnumValue.Value let 2", "DDBitEnumValue.Description let \"Plain\"",
         "DDBitEnumValue.Help let \"\""},
        no_links,
        fresh_status_class,
        stored("2"),
        // A borrowed bit has no status class.
        {"new DDBitEnumValue", "DDBitEnumValue.Value let 4"},
        borrowed_text("4", "Four"),
        {"DDBitEnumValue.Description let \"Four\"", "DDBitEnumValue.Help let \"\""},
        no_links,
        {"DDBitEnumValue.StatusClass set Nothing"},
        stored("4"),
    });
    EXPECT_EQ(calls_of(u"status_bits"), expected);
}

TEST_F(VariableRecipe, IndexValuesAreTheArraysElementIndicesInElementOrder)
{
    const struct {
        std::u16string_view name;
        Lines added;
        std::string first_value;
    } cases[] = {
        {u"indexer", {"DDValues.Add call I2:5", "DDValues.Add call I2:2", "DDValues.Add call I2:9"}, "I2:5"},
        {u"empty_indexer", {}, "<absent>"},
    };
    for (const auto& c : cases) {
        const Lines calls = calls_of(c.name);
        EXPECT_EQ(with_prefix(calls, "DDValues.Add"), c.added) << ascii(c.name);
        // IndexValues is set once even for an array with no elements, which leaves a list with no
        // [0].
        EXPECT_EQ(with_prefix(calls, "DDVarType.IndexValues set"), Lines{"DDVarType.IndexValues set DDValues"});
        const hostsim::Node snapshot = fixture.snapshot(c.name);
        ASSERT_NE(member(&snapshot, "Type"), nullptr);
        EXPECT_NE(member(member(&snapshot, "Type"), "IndexValues"), nullptr) << ascii(c.name);
        EXPECT_EQ(text_at(snapshot, {"Type", "IndexValues", "[0]"}), c.first_value) << ascii(c.name);
    }
    // An array the host holds without an element list cannot give index values.
    calls_of(u"listless_indexer", missing_object_status);
}

TEST_F(VariableRecipe, HandlingIsClearedThenWritten)
{
    // Both Handling flags are cleared before any is written. Read-only writes Handling(1),
    // write-only writes Handling(0), and read-write writes Handling(1) and then Handling(0).
    const Lines cleared{"DDVariable.Handling(0) let False", "DDVariable.Handling(1) let False"};
    const struct {
        std::u16string_view name;
        Lines set;
    } cases[] = {
        {u"read_only", {"DDVariable.Handling(1) let True"}},
        {u"write_only", {"DDVariable.Handling(0) let True"}},
        {u"read_write", {"DDVariable.Handling(1) let True", "DDVariable.Handling(0) let True"}},
    };
    for (const auto& c : cases) EXPECT_EQ(calls_of(c.name), joined({cleared, c.set})) << ascii(c.name);
}

TEST_F(VariableRecipe, ConditionalHandlingWritesOnlyWhileTheOtherVariableHoldsOne)
{
    Variant null_value;
    null_value.vt = VT_NULL;
    const struct {
        const char* what;
        Variant value;
        bool writable;
    } cases[] = {
        {"I2 1", Variant{SHORT{1}}, true},
        {"I4 1", Variant{LONG{1}}, true},
        {"R8 1.0", Variant{1.0}, true},
        {"UI1 1", Variant{BYTE{1}}, true},
        {"I2 0", Variant{SHORT{0}}, false},
        {"I4 2", Variant{LONG{2}}, false},
        {"R8 1.5", Variant{1.5}, false},
        {"empty", Variant{}, false},
        {"null", null_value, false},
        {"text 1", Variant{std::u16string_view(u"1")}, false},
        {"text on", Variant{std::u16string_view(u"on")}, false},
    };
    // Numeric values equal to 1 allow writing whatever their variant type. Zero, other numbers,
    // empty, null and any text do not, not even the text "1".
    for (const auto& c : cases) {
        ASSERT_EQ(fixture.host().set_value(u"fixture_switch", c.value), S_OK) << c.what;
        const Lines calls = calls_of(u"conditional");
        Lines expected{"DDVariable.Handling(0) let False", "DDVariable.Handling(1) let False",
                       "DDVariable.Handling(1) let True"};
        if (c.writable) expected.push_back("DDVariable.Handling(0) let True");
        EXPECT_EQ(with_prefix(calls, "DDVariable.Handling"), expected) << c.what;
        // Each build defines exactly one reference to fixture_switch.
        EXPECT_EQ(with_prefix(calls, "DDReference.Define"), Lines{"DDReference.Define call \"fixture_switch\", 0"});
    }
}

TEST_F(VariableRecipe, NoHandlingStepLeavesTheHostsHandlingAlone)
{
    // Both flags are set beforehand, so an untouched host keeps them True.
    for (LONG i : {0, 1}) ASSERT_EQ(variable(u"no_handling")->put_Handling(&i, VARIANT_TRUE), S_OK);
    const Lines calls = calls_of(u"no_handling");
    EXPECT_TRUE(with_prefix(calls, "DDVariable.Handling").empty());
    const hostsim::Node snapshot = fixture.snapshot(u"no_handling");
    EXPECT_EQ(text_at(snapshot, {"Handling(0)"}), "True");
    EXPECT_EQ(text_at(snapshot, {"Handling(1)"}), "True");
}

TEST_F(VariableRecipe, EditActionsComeLastAsAOneEntryListNamingTheMethod)
{
    const Lines calls = calls_of(u"with_edit_actions");
    // The method is referenced with 4 as the second Define argument and added to the list with 1
    // and 0. The list is set on the variable as the build's last call.
    const Lines tail{"new DDReferenceList", "new DDReference", "DDReference.Define call \"warning_message\", 4",
                     "DDReferenceList.Add call DDReference, 1, 0", "DDVariable.EditActions set DDReferenceList"};
    ASSERT_GE(calls.size(), tail.size());
    EXPECT_EQ(Lines(calls.end() - std::ptrdiff_t(tail.size()), calls.end()), tail);
    // No call on the kernel appears, so the method's name is stored without resolving it.
    EXPECT_TRUE(with_prefix(calls, "Kernel.").empty()) << "the method is named, not resolved";
}

// Every path of the engine under faults: each call of a sound build in turn
// fails, or hands back no object. The build ends with a failure (the failed
// call's own status), and nothing outlives the host.
TEST(VariableRecipeFaults, EveryFaultEndsTheBuildWithAFailureAndKeepsNothing)
{
    constexpr HRESULT injected = static_cast<HRESULT>(0x8004F417u);
    // Objects counted before the host exists. The inner block destroys the fixture before the
    // count is compared again.
    const long baseline = hostsim::live_objects();
    {
        pelmora_test::ComponentHost fixture{fixture_model()};
        ASSERT_EQ(fixture.init_all(), S_OK);
        hostsim::FaultPlan& faults = fixture.host().faults();
        for (const Description& d : descriptions) {
            // These two descriptions fail even without faults, so they have no sound build to
            // fault.
            if (d.name == u"broken_entries" || d.name == u"listless_indexer") continue;
            // The first build also builds what the description resolves.
            ASSERT_EQ(fixture.build(d.name), S_OK) << ascii(d.name);
            faults.clear();
            // The second build runs with nothing left to build first, and its call counts set how
            // many faults are tried.
            ASSERT_EQ(fixture.build(d.name), S_OK) << ascii(d.name);
            const long calls = faults.calls(), object_calls = faults.object_calls();
            for (long k = 1; k <= calls; ++k) {
                // The k-th call fails with injected, and the build must return that status, not a
                // code of its own.
                faults.fail_call(k, injected);
                EXPECT_EQ(fixture.build(d.name), injected) << ascii(d.name) << ", failing call " << k;
            }
            for (long k = 1; k <= object_calls; ++k) {
                // The k-th call that returns an object hands back none. Any failure status is
                // accepted here.
                faults.give_nothing(k);
                EXPECT_TRUE(FAILED(fixture.build(d.name))) << ascii(d.name) << ", no object from object call " << k;
            }
            faults.clear();
        }
    }
    EXPECT_EQ(hostsim::live_objects(), baseline);
}

}  // namespace

// The menu engine on small made-up menus and edit displays: the order of its
// host calls, the qualifiers it sets, and the lookups of primary-variable
// entries with what each failure leaves behind.
#include "menus/menu_recipe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/menus/menu_fixture.h"

namespace {

using namespace pelmora::menu_recipe;
using pelmora::edit_item_kinds;
using pelmora::variables;
using namespace menus_test;
using Lines = std::vector<std::string>;

// The four entries cover no qualifier, DisplayValue alone, ReadOnly alone and both together, and
// each names an item the fixture registers, so the named_menu trace shows one complete entry
// sequence for each qualifier combination.
constexpr MenuEntry named_entries[] = {
    variable(u"flow_value"),
    method(u"some_method", DisplayValue),
    menu(u"some_menu", ReadOnly),
    edit_display(u"some_display", DisplayValue | ReadOnly),
};

// The messages of the entries looked up below, at their made-up positions.
const std::u16string analog_nothing = u"K419E0201.ddl:   1, 30: reference evaluates to Nothing";
const std::u16string analog_wrong_kind =
    u"K419E0201.ddl:   1, 30: reference must evaluate to variables, menus, edit displays, or methods ";
const std::u16string units_nothing = u"K419E0201.ddl:   2, 30: reference evaluates to Nothing";
// Edit items accept variables or write as one relations, while display items accept only
// variables, so the wrong-kind text depends on the list; the Nothing text reads the same for every
// position.
const std::u16string units_wrong_kind =
    u"K419E0201.ddl:   2, 30: reference must evaluate to variables or write as one relations";
const std::u16string lower_nothing = u"K419E0201.ddl:   3, 30: reference evaluates to Nothing";
const std::u16string upper_nothing = u"K419E0201.ddl:   4, 30: reference evaluates to Nothing";
const std::u16string upper_wrong_kind = u"K419E0201.ddl:   4, 30: reference must evaluate to variables";

// The 1 and 30 given to primary_variable are the position that the lookup's messages carry, which
// is why analog_nothing and analog_wrong_kind begin with 1, 30. The entry sits between two named
// ones, so its calls can be found after the first Add.
constexpr MenuEntry looked_up_entries[] = {
    variable(u"flow_value"),
    primary_variable(u"ANALOG_VALUE", 1, 30, DisplayValue | ReadOnly),
    method(u"some_method"),
};

// The DIGITAL_UNITS entry carries position 2, 30, matching units_nothing and units_wrong_kind. It
// takes edit_item_kinds, so a write as one relation is accepted as well as a variable.
constexpr EditDisplayEntry fixture_edit_items[] = {
    named(u"some_write_as_one", DDItemKind::WriteAsOneRelation),
    primary_variable(u"DIGITAL_UNITS", edit_item_kinds, 2, 30),
};
// Both display entries accept only variables; positions 3 and 4 tie them to lower_nothing and to
// upper_nothing or upper_wrong_kind.
constexpr EditDisplayEntry fixture_display_items[] = {
    primary_variable(u"LOWER_SENSOR_LIMIT", variables, 3, 30),
    primary_variable(u"UPPER_SENSOR_LIMIT", variables, 4, 30),
};

class MenuRecipe : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The builders are registered before start, because the fixture's start must come after
        // every item has been added.
        fixture.menu(u"named_menu", [](IDDKernel* k, IDDComponentModel* cm, IDDMenu** obj) {
            // The label passes through unchanged, so the first expected call carries the same
            // text.
            return build_menu(k, cm, obj, u"Named|fr|Nommé", named_entries);
        });
        fixture.menu(u"looked_up_menu", [](IDDKernel* k, IDDComponentModel* cm, IDDMenu** obj) {
            return build_menu(k, cm, obj, u"Looked up", looked_up_entries);
        });
        fixture.edit_display(u"fixture_display", [](IDDKernel* k, IDDComponentModel* cm, IDDEditDisplay** obj) {
            return build_edit_display(k, cm, obj, u"Display", fixture_edit_items, fixture_display_items);
        });
        // start checks with ASSERT_EQ inside a void helper, so only ASSERT_NO_FATAL_FAILURE makes
        // SetUp stop when registration fails.
        ASSERT_NO_FATAL_FAILURE(fixture.start());
    }

    // The build's own calls without object numbers.
    Lines own_calls(std::u16string_view name, DDItemKind kind)
    {
        // status starts at E_FAIL, so the check below passes only if trace writes S_OK into it.
        HRESULT status = E_FAIL;
        const Lines lines = fixture.component().trace(name, kind, &status);
        EXPECT_EQ(status, S_OK);
        return pelmora_test::own_calls(lines);
    }

    // The holder is built first, so the snapshot reflects a build under the current grouping; list
    // and kind default to a menu's Items.
    std::vector<Shown> built(std::u16string_view name, std::string_view list = "Items",
                             DDItemKind kind = DDItemKind::Menu)
    {
        EXPECT_EQ(fixture.component().build(name, kind), S_OK);
        return shown_entries(fixture.component().snapshot(name, kind), list);
    }

    MenuHost fixture;
};

TEST_F(MenuRecipe, NamedEntriesAreMadeInRecipeOrderWithOnlyTheirQualifiers)
{
    // The list is created and set on the menu once, right after the label. Every entry then
    // follows the same sequence: new item, new reference, Define with the item's name and kind
    // code, reference set on the item, qualifiers set True in index order, the list fetched again,
    // and the item added.
    const Lines expected = {
        R"(DDMenu.Label let "Named|fr|Nommé")",
        "new DDMenuItems",
        "DDMenu.Items set DDMenuItems",
        // a variable without qualifiers
        "new DDMenuItem",
        "new DDReference",
        R"(DDReference.Define call "flow_value", 0)",
        "DDMenuItem.Reference set DDReference",
        "DDMenu.Items get -> DDMenuItems",
        "DDMenuItems.Add call DDMenuItem, 0, 0",
        // DisplayValue alone
        "new DDMenuItem",
        "new DDReference",
        R"(DDReference.Define call "some_method", 4)",
        "DDMenuItem.Reference set DDReference",
        "DDMenuItem.Qualifier(0) let True",
        "DDMenu.Items get -> DDMenuItems",
        "DDMenuItems.Add call DDMenuItem, 0, 0",
        // ReadOnly alone
        "new DDMenuItem",
        "new DDReference",
        R"(DDReference.Define call "some_menu", 2)",
        "DDMenuItem.Reference set DDReference",
        "DDMenuItem.Qualifier(1) let True",
        "DDMenu.Items get -> DDMenuItems",
        "DDMenuItems.Add call DDMenuItem, 0, 0",
        // both, DisplayValue first
        "new DDMenuItem",
        "new DDReference",
        R"(DDReference.Define call "some_display", 3)",
        "DDMenuItem.Reference set DDReference",
        "DDMenuItem.Qualifier(0) let True",
        "DDMenuItem.Qualifier(1) let True",
        "DDMenu.Items get -> DDMenuItems",
        "DDMenuItems.Add call DDMenuItem, 0, 0",
    };
    EXPECT_EQ(own_calls(u"named_menu", DDItemKind::Menu), expected);
    // Every named item exists, so the build writes no message.
    EXPECT_TRUE(fixture.host().messages().empty());
}

TEST_F(MenuRecipe, PrimaryVariableEntryLooksItsMemberUpThroughDynamicVariables)
{
    // The lookup defines a reference to dynamic_variables, resolves it and takes element 1 as an
    // I2 index. It asks that element's collection for the member ANALOG_VALUE and reads the kind
    // of the member's reference. Only after the kind reads 0, the code variables are defined with
    // in the named_menu trace, is the reference set on the entry.
    const Lines calls = own_calls(u"looked_up_menu", DDItemKind::Menu);
    const Lines expected = {
        "new DDMenuItem",
        "new DDReference",
        R"(DDReference.Define call "dynamic_variables", 8)",
        "Kernel.ResolveArray call DDReference -> DDArray",
        "DDArray.Item get -> DDItem",
        "DDItem.Array get -> DDArray",
        "Kernel.ArrayElement call DDArray, I2:1 -> DDItem",
        "DDItem.Collection get -> DDCollection",
        R"(Kernel.CollectionMember call DDCollection, BSTR:"ANALOG_VALUE" -> DDItem)",
        "DDItem.Reference get -> DDReference",
        "DDReference.Kind get -> 0",
        "DDMenuItem.Reference set DDReference",
        "DDMenuItem.Qualifier(0) let True",
        "DDMenuItem.Qualifier(1) let True",
        "DDMenu.Items get -> DDMenuItems",
        "DDMenuItems.Add call DDMenuItem, 0, 0",
    };
    // The second entry's calls stand between the first entry's Add and the third entry's item.
    const auto first_add = std::ranges::find(calls, "DDMenuItems.Add call DDMenuItem, 0, 0");
    ASSERT_NE(first_add, calls.end());
    // Comparing the slice right after the first Add requires the second entry's calls to follow
    // with nothing in between and to end with its own Add.
    EXPECT_EQ(Lines(first_add + 1, first_add + 1 + long(expected.size())), expected);
}

// One outcome of the ANALOG_VALUE lookup: arrange changes a default Grouping, and the entry's
// reference and the host's messages after the build are compared exactly.
struct LookupCase {
    const char* what;
    void (*arrange)(Grouping&);
    std::string reference;  // the entry's reference afterwards
    std::vector<std::u16string> messages;
};

// Returns the first other_items entry of the given kind, or nullptr when there is none. Variable
// has no entry there, so a case that needs a variable names one directly.
const Target* other(DDItemKind kind)
{
    for (const Target& t : other_items)
        if (t.kind == kind) return &t;
    return nullptr;
}

// Points ANALOG_VALUE at the other item of kind Kind; only kinds present in other_items may be
// passed, because the returned pointer is dereferenced.
template <DDItemKind Kind>
void member_of_kind(Grouping& g)
{
    g.members[u"ANALOG_VALUE"] = *other(Kind);
}

// Variables, menus, edit displays and methods are kept as found. A missing element or member gives
// analog_nothing, and any other kind gives analog_wrong_kind; in every case the entry stays in the
// list.
const LookupCase lookup_cases[] = {
    {"a variable", [](Grouping&) {}, R"(Variable "flow_analog_value")", {}},
    {"a menu", member_of_kind<DDItemKind::Menu>, R"(Menu "some_menu")", {}},
    {"an edit display", member_of_kind<DDItemKind::EditDisplay>, R"(EditDisplay "some_display")", {}},
    {"a method", member_of_kind<DDItemKind::Method>, R"(Method "some_method")", {}},
    {"no element 1", [](Grouping& g) { g.element_1 = false; }, "Nothing", {analog_nothing}},
    {"no such member", [](Grouping& g) { g.members.erase(u"ANALOG_VALUE"); }, "Nothing", {analog_nothing}},
    {"a command", member_of_kind<DDItemKind::Command>, "Nothing", {analog_wrong_kind}},
    {"a unit relation", member_of_kind<DDItemKind::UnitRelation>, "Nothing", {analog_wrong_kind}},
    {"a refresh relation", member_of_kind<DDItemKind::RefreshRelation>, "Nothing", {analog_wrong_kind}},
    {"a write-as-one relation", member_of_kind<DDItemKind::WriteAsOneRelation>, "Nothing", {analog_wrong_kind}},
    {"an item array", member_of_kind<DDItemKind::ItemArray>, "Nothing", {analog_wrong_kind}},
    {"a collection", member_of_kind<DDItemKind::Collection>, "Nothing", {analog_wrong_kind}},
};

TEST_F(MenuRecipe, FailedLookupWritesOneMessageAndKeepsTheEntryWithItsQualifiers)
{
    // Each case starts from a default Grouping, so changes never carry over. regroup also clears
    // the messages, so only the build's own messages are compared.
    for (const LookupCase& c : lookup_cases) {
        SCOPED_TRACE(c.what);
        Grouping grouping;
        c.arrange(grouping);
        ASSERT_NO_FATAL_FAILURE(fixture.regroup(grouping));
        // The entry keeps qualifiers 0 and 1 whether or not a reference was found, and its
        // neighbours are unaffected.
        const std::vector<Shown> expected = {
            {R"(Variable "flow_value")", {}},
            {c.reference, {0, 1}},
            {R"(Method "some_method")", {}},
        };
        EXPECT_EQ(built(u"looked_up_menu"), expected);
        EXPECT_EQ(fixture.host().messages(), c.messages);
    }
}

TEST_F(MenuRecipe, EveryBuildStartsAFreshListAndLooksUpAnew)
{
    // The first build, with the default grouping, reaches flow_analog_value.
    const std::vector<Shown> first = built(u"looked_up_menu");
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[1].reference, R"(Variable "flow_analog_value")");

    // The designated initializer keeps the default members, so only element 1 goes missing and the
    // second entry becomes Nothing with its qualifiers kept.
    fixture.regroup({.element_1 = false});
    const std::vector<Shown> second = built(u"looked_up_menu");
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[1], (Shown{"Nothing", {0, 1}}));

    // With the defaults restored, the third build matches the first entry for entry, so nothing
    // from the failed build stays behind.
    fixture.regroup({});
    EXPECT_EQ(built(u"looked_up_menu"), first);
}

TEST_F(MenuRecipe, EditDisplayFillsEachListFromItsLastEntryAtTheFront)
{
    const Lines calls = own_calls(u"fixture_display", DDItemKind::EditDisplay);
    // Only the list calls, Define and CollectionMember lines are kept, which is enough to show
    // which entry is handled when.
    Lines outline;  // the list calls and the items named or looked up, in call order
    for (const std::string& line : calls)
        if (line.starts_with("DDEditDisplay.") || line.starts_with("DDEditDisplayItems.") ||
            line.starts_with("new DDEditDisplayItems") || line.starts_with("Kernel.CollectionMember") ||
            line.starts_with("DDReference.Define"))
            outline.push_back(line);
    // Within each list the last entry is handled first: DIGITAL_UNITS is looked up and added
    // before some_write_as_one, and UPPER_SENSOR_LIMIT before LOWER_SENSOR_LIMIT. The snapshot
    // below still holds recipe order, so each Add places its item ahead of the ones added before
    // it.
    const Lines expected = {
        R"(DDEditDisplay.Label let "Display")",
        "new DDEditDisplayItems",
        "DDEditDisplay.EditItems set DDEditDisplayItems",
        R"(DDReference.Define call "dynamic_variables", 8)",
        R"(Kernel.CollectionMember call DDCollection, BSTR:"DIGITAL_UNITS" -> DDItem)",
        "DDEditDisplay.EditItems get -> DDEditDisplayItems",
        "DDEditDisplayItems.Add call DDEditDisplayItem, 1, 0",
        R"(DDReference.Define call "some_write_as_one", 7)",
        "DDEditDisplay.EditItems get -> DDEditDisplayItems",
        "DDEditDisplayItems.Add call DDEditDisplayItem, 1, 0",
        "new DDEditDisplayItems",
        "DDEditDisplay.DisplayItems set DDEditDisplayItems",
        R"(DDReference.Define call "dynamic_variables", 8)",
        R"(Kernel.CollectionMember call DDCollection, BSTR:"UPPER_SENSOR_LIMIT" -> DDItem)",
        "DDEditDisplay.DisplayItems get -> DDEditDisplayItems",
        "DDEditDisplayItems.Add call DDEditDisplayItem, 1, 0",
        R"(DDReference.Define call "dynamic_variables", 8)",
        R"(Kernel.CollectionMember call DDCollection, BSTR:"LOWER_SENSOR_LIMIT" -> DDItem)",
        "DDEditDisplay.DisplayItems get -> DDEditDisplayItems",
        "DDEditDisplayItems.Add call DDEditDisplayItem, 1, 0",
    };
    EXPECT_EQ(outline, expected);
    // The reference is found before the entry is made, then set on it.
    const auto define = std::ranges::find(calls, R"(DDReference.Define call "some_write_as_one", 7)");
    ASSERT_NE(define, calls.end());
    EXPECT_EQ(Lines(define + 1, define + 3),
              (Lines{"new DDEditDisplayItem", "DDEditDisplayItem.Reference set DDReference"}));

    // The snapshot reads the display as the traced build left it, without building again.
    const hostsim::Node display = fixture.component().snapshot(u"fixture_display", DDItemKind::EditDisplay);
    EXPECT_EQ(
        shown_entries(display, "EditItems"),
        (std::vector<Shown>{{R"(WriteAsOneRelation "some_write_as_one")", {}}, {R"(Variable "flow_units")", {}}}));
    EXPECT_EQ(shown_entries(display, "DisplayItems"),
              (std::vector<Shown>{{R"(Variable "flow_lower_sensor_limit")", {}},
                                  {R"(Variable "flow_upper_sensor_limit")", {}}}));
}

TEST_F(MenuRecipe, EditItemsAcceptVariablesAndWriteAsOneRelationsDisplayItemsVariablesOnly)
{
    struct KindCase {
        DDItemKind kind;
        bool edit_accepts;
        bool display_accepts;
    };
    // A write as one relation is the only kind that the two lists treat differently; every kind
    // outside both accepted sets fails in both.
    const KindCase cases[] = {
        {DDItemKind::Variable, true, true},       {DDItemKind::WriteAsOneRelation, true, false},
        {DDItemKind::Menu, false, false},         {DDItemKind::Method, false, false},
        {DDItemKind::EditDisplay, false, false},  {DDItemKind::Collection, false, false},
        {DDItemKind::UnitRelation, false, false},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(hostsim::kind_name(c.kind));
        Grouping grouping;
        // other has no Variable entry, so the variable case names flow_value directly.
        const Target target = c.kind == DDItemKind::Variable ? Target{u"flow_value", c.kind} : *other(c.kind);
        // The same target goes to one edit-item lookup and one display-item lookup, so a single
        // build checks both acceptance rules.
        grouping.members[u"DIGITAL_UNITS"] = target;
        grouping.members[u"UPPER_SENSOR_LIMIT"] = target;
        ASSERT_NO_FATAL_FAILURE(fixture.regroup(grouping));
        EXPECT_EQ(fixture.component().build(u"fixture_display", DDItemKind::EditDisplay), S_OK);
        const hostsim::Node display = fixture.component().snapshot(u"fixture_display", DDItemKind::EditDisplay);
        const std::string found = names(target.kind, target.name);

        const std::vector<Shown> edit = shown_entries(display, "EditItems");
        const std::vector<Shown> shown = shown_entries(display, "DisplayItems");
        ASSERT_EQ(edit.size(), 2u);
        ASSERT_EQ(shown.size(), 2u);
        // Index 1 of each list holds the looked-up entry: the edit list's second recipe entry and
        // the display list's UPPER_SENSOR_LIMIT. The unchanged LOWER_SENSOR_LIMIT at index 0 must
        // still resolve.
        EXPECT_EQ(edit[1].reference, c.edit_accepts ? found : "Nothing");
        EXPECT_EQ(shown[1].reference, c.display_accepts ? found : "Nothing");
        EXPECT_EQ(shown[0].reference, R"(Variable "flow_lower_sensor_limit")");

        std::vector<std::u16string> messages;  // in build order: the edit item first, then the upper limit
        if (!c.edit_accepts) messages.push_back(units_wrong_kind);
        if (!c.display_accepts) messages.push_back(upper_wrong_kind);
        EXPECT_EQ(fixture.host().messages(), messages);
    }
}

TEST_F(MenuRecipe, EditDisplayWithoutElementKeepsEveryEntryWithoutReference)
{
    // Setting the field without regroup is enough, because element_1 is read when
    // dynamic_variables is built, not when flow_rate is built.
    fixture.grouping.element_1 = false;
    EXPECT_EQ(fixture.component().build(u"fixture_display", DDItemKind::EditDisplay), S_OK);
    const hostsim::Node display = fixture.component().snapshot(u"fixture_display", DDItemKind::EditDisplay);
    EXPECT_EQ(shown_entries(display, "EditItems"),
              (std::vector<Shown>{{R"(WriteAsOneRelation "some_write_as_one")", {}}, {"Nothing", {}}}));
    EXPECT_EQ(shown_entries(display, "DisplayItems"), (std::vector<Shown>{{"Nothing", {}}, {"Nothing", {}}}));
    // Messages come in build order: first the edit list's lookup, then the display list from its
    // last entry, upper before lower.
    EXPECT_EQ(fixture.host().messages(), (std::vector<std::u16string>{units_nothing, upper_nothing, lower_nothing}));
}

}  // namespace

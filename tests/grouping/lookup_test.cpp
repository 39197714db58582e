// The array-and-collection lookup on a small made-up description: an item
// array whose elements are a collection, a variable and an unregistered
// collection, and a collection whose members are of several kinds.
#include "grouping/lookup.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "frame/host_calls.h"
#include "frame/references.h"
#include "platform/object.h"
#include "tests/hostsim/fake_model.h"
#include "tests/support/component_fixture.h"

namespace {

using namespace pelmora;
using Lines = std::vector<std::string>;
using Messages = std::vector<std::u16string>;

// One row of the fixture tables: `index` is read only for array elements and `member` only for
// collection members, while `item` and `kind` make the reference that the element or member points
// at.
struct Entry {
    SHORT index;  // elements only
    const char16_t* member;
    const char16_t* item;
    DDItemKind kind;
};

// "arr": 1 the collection "coll", 2 a variable, 3 a collection nobody registered.
const Entry arr_elements[] = {
    {1, nullptr, u"coll", DDItemKind::Collection},
    {2, nullptr, u"var_a", DDItemKind::Variable},
    {3, nullptr, u"unregistered", DDItemKind::Collection},
};
// The members of "coll": VALUE leads to a variable, MENU to a menu, SELF back to "coll" itself,
// and GHOST to a name that fixture_model never registers; member names are matched exactly, so
// "value" finds nothing.
const Entry coll_members[] = {
    {0, u"VALUE", u"var_a", DDItemKind::Variable},
    {0, u"MENU", u"menu_m", DDItemKind::Menu},
    {0, u"SELF", u"coll", DDItemKind::Collection},
    {0, u"GHOST", u"unregistered", DDItemKind::Variable},
};

// Registers the plain items and gives "arr" and "coll" builders that fill their host objects from
// the tables above; each builder runs its steps inside guarded, whose HRESULT becomes what the
// builder returns to the host.
ComPtr<IDDDataModel> fixture_model()
{
    ComPtr<hostsim_test::FakeModel> model = platform::make_object<hostsim_test::FakeModel>();
    model->item(u"var_a", DDItemKind::Variable);
    model->item(u"idx", DDItemKind::Variable);
    model->item(u"menu_m", DDItemKind::Menu);
    model->item(u"arr", DDItemKind::ItemArray, [](IDDKernel*, IDDComponentModel*, IDispatch* obj) {
        return guarded([&] {
            const ComPtr<IDDArray> array = as<IDDArray>(ComPtr<IDispatch>(obj));
            // The new elements collection is installed before the loop because every pass reads it
            // back through get_Elements to add its element.
            check(array->putref_Elements(create<IDDArrayElements>(CLSID_DDArrayElements).get()));
            for (const Entry& e : arr_elements) {
                const ComPtr<IDDArrayElement> element = create<IDDArrayElement>(CLSID_DDArrayElement);
                check(element->put_Index(e.index));
                // Element 3 points at "unregistered", which no item call registers, so a lookup
                // that reaches it ends in Nothing.
                check(element->putref_Reference(define_reference(e.item, e.kind).get()));
                IDDArrayElement* raw = element.get();
                LONG zero = 0;
                check(get<IDDArrayElements>(array.get(), &IDDArray::get_Elements)->Add(&raw, &zero, &zero));
            }
        });
    });
    model->item(u"coll", DDItemKind::Collection, [](IDDKernel*, IDDComponentModel*, IDispatch* obj) {
        return guarded([&] {
            const ComPtr<IDDCollection> collection = as<IDDCollection>(ComPtr<IDispatch>(obj));
            // As for the array, the members collection goes in before the loop, which fetches it
            // again for every Add.
            check(collection->putref_Members(create<IDDCollectionMembers>(CLSID_DDCollectionMembers).get()));
            for (const Entry& e : coll_members) {
                const ComPtr<IDDCollectionMember> member = create<IDDCollectionMember>(CLSID_DDCollectionMember);
                check(member->put_Name(platform::Bstr(e.member).get()));
                check(member->putref_Reference(define_reference(e.item, e.kind).get()));
                IDDCollectionMember* raw = member.get();
                check(get<IDDCollectionMembers>(collection.get(), &IDDCollection::get_Members)->Add(&raw));
            }
        });
    });
    return ComPtr<IDDDataModel>(model.get());
}

// Position written into the messages of most cases; at_here builds the same prefix as literal
// text, so the two must stay in step.
constexpr SourcePosition here{device_source, 1213, 35};
// Position for messages about the element's kind in method-body paths, kept apart from `here` so
// the tests can tell which step refused.
constexpr SourcePosition element_here{device_source, 1074, 43};

// What one lookup gave: the status guarded returned, the found reference as name and numeric kind
// (variable 0, menu 2, collection 9 in these cases), and the messages logged during it.
struct Outcome {
    HRESULT status = S_OK;
    std::string found;  // `name kind` of the reference found, or "Nothing"
    Messages messages;
};

class LookupTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(fixture.init_all(), S_OK); }

    IDDKernel* kernel() { return fixture.host().kernel(); }
    IDDComponentModel* component_model() { return fixture.host().component_model(); }

    // Runs one lookup and collects its Outcome; `found` stays empty when the lookup fails before
    // returning, so a failing status comes with no name.
    Outcome run(const Lookup& path)
    {
        // Messages are cleared first so that `messages` holds only what this lookup wrote.
        fixture.host().clear_messages();
        Outcome outcome;
        outcome.status = guarded([&] {
            const ComPtr<IDDReference> found = look_up(kernel(), component_model(), path);
            if (!found) {
                outcome.found = "Nothing";
                return;
            }
            platform::Bstr name;
            LONG kind = 0;
            check(found->get_Name(name.put()));
            check(found->get_Kind(&kind));
            // The BSTR's UTF-16 units are narrowed one by one, which keeps the fixture's ASCII
            // names as they are: "var_a" with kind 0 gives "var_a 0".
            outcome.found = std::string(name.view().begin(), name.view().end()) + " " + std::to_string(kind);
        });
        outcome.messages = fixture.host().messages();
        return outcome;
    }

    // The lookup's own host calls, unnumbered, without the builds the host runs inside them.
    Lines calls_of(const Lookup& path)
    {
        hostsim::Recorder& recorder = fixture.host().recorder();
        recorder.clear();
        recorder.enable();
        // Any failure is swallowed here, so the calls made up to it are still returned.
        guarded([&] { look_up(kernel(), component_model(), path); });
        recorder.disable();
        Lines out;
        // Lines between ">>" and "<<" are the host's nested work; only depth zero is kept, so the
        // expected traces list the lookup's own calls.
        int depth = 0;
        // Object numbers such as "#3" are removed so the traces do not depend on how many objects
        // the host made earlier.
        static const std::regex number("#[0-9]+");
        for (const std::string& line : recorder.lines()) {
            if (line.starts_with(">>"))
                ++depth;
            else if (line.starts_with("<<"))
                --depth;
            else if (depth == 0)
                out.push_back(std::regex_replace(line, number, ""));
        }
        // Cleared again so later recordings start empty.
        recorder.clear();
        return out;
    }

    // Built from fixture_model when the test object is made; SetUp then requires init_all to
    // succeed before any lookup.
    pelmora_test::ComponentHost fixture{fixture_model()};
};

std::u16string at_here(std::u16string_view text)
{
    return std::u16string(u"K419E0201.ddl:1213, 35: ") + std::u16string(text);
}

// Line numbers are right-aligned in four characters and columns in three: 12 and 7 give "  12,
// 7", 668 and 132 give " 668,132", and 1213 and 35 give "1213, 35".
TEST(ReferenceErrorTest, PositionIsLineInFourAndColumnInThree)
{
    struct Case {
        SourcePosition at;
        std::u16string_view text;
        std::u16string_view expected;
    };
    const Case cases[] = {
        {{device_source, 1213, 35}, evaluates_to_nothing, u"K419E0201.ddl:1213, 35: reference evaluates to Nothing"},
        {{device_source, 6640, 27}, variables.refusal, u"K419E0201.ddl:6640, 27: reference must evaluate to variables"},
        {{universal_library, 668, 132},
         evaluates_to_nothing,
         u"00\\\\02\\\\0501\\\\UNIV5.DDL: 668,132: reference evaluates to Nothing"},
        {{universal_library, 1000, 64},
         a_variable.refusal,
         u"00\\\\02\\\\0501\\\\UNIV5.DDL:1000, 64: reference must evaluate to variable"},
        {{common_practice_library, 12, 7},
         evaluates_to_nothing,
         u"00\\\\03\\\\0701\\\\COMMON7.DDL:  12,  7: reference evaluates to Nothing"},
        {{common_practice_2_library, 435, 63},
         collections.refusal,
         u"00\\\\03\\\\0702\\\\CMN7_2.DDL: 435, 63: reference must evaluate to collections"},
        {{device_source, 5275, 30},
         menu_entry_kinds.refusal,
         u"K419E0201.ddl:5275, 30: reference must evaluate to variables, menus, edit displays, or methods "},
        {{device_source, 6651, 30},
         edit_item_kinds.refusal,
         u"K419E0201.ddl:6651, 30: reference must evaluate to variables or write as one relations"},
    };
    // Each message is compared whole, including the trailing space in the menu-entry refusal text.
    for (const Case& c : cases) EXPECT_EQ(reference_error(c.at, c.text), c.expected);
    // Two backslash characters between the parts of a library path.
    EXPECT_EQ(universal_library.size(), std::u16string_view(u"00..02..0501..UNIV5.DDL").size());
}

// Every case ends with status S_OK: a missing element or member, an unknown item or a refused kind
// is reported by exactly one message and a null result, while a found reference writes no message.
TEST_F(LookupTest, BuilderPathsFindOrWriteOneMessage)
{
    struct Case {
        const char* what;
        Lookup path;
        std::string found;
        Messages messages;
    };
    // With no member (nullptr) and any_kind the lookup stops at the element: element 2 gives
    // var_a, and element 1 gives the collection itself with kind 9.
    const Case cases[] = {
        {"member found", {u"arr", at(1), u"VALUE", a_variable, here}, "var_a 0", {}},
        {"element step only, no kind test", {u"arr", at(2), nullptr, any_kind, here}, "var_a 0", {}},
        {"element found without a kind test", {u"arr", at(1), nullptr, any_kind, here}, "coll 9", {}},
        {"no element", {u"arr", at(7), u"VALUE", a_variable, here}, "Nothing", {at_here(evaluates_to_nothing)}},
        {"unregistered element",
         {u"arr", at(3), u"VALUE", a_variable, here},
         "Nothing",
         {at_here(evaluates_to_nothing)}},
        {"no member", {u"arr", at(1), u"NONE", a_variable, here}, "Nothing", {at_here(evaluates_to_nothing)}},
        {"member names an unknown item",
         {u"arr", at(1), u"GHOST", a_variable, here},
         "Nothing",
         {at_here(evaluates_to_nothing)}},
        {"member name is exact",
         {u"arr", at(1), u"value", a_variable, here},
         "Nothing",
         {at_here(evaluates_to_nothing)}},
        {"menu where a variable is wanted",
         {u"arr", at(1), u"MENU", a_variable, here},
         "Nothing",
         {at_here(a_variable.refusal)}},
        {"collection where variables are wanted",
         {u"arr", at(1), u"SELF", variables, here},
         "Nothing",
         {at_here(variables.refusal)}},
        {"menu as a menu entry", {u"arr", at(1), u"MENU", menu_entry_kinds, here}, "menu_m 2", {}},
        {"collection as a menu entry",
         {u"arr", at(1), u"SELF", menu_entry_kinds, here},
         "Nothing",
         {at_here(menu_entry_kinds.refusal)}},
        {"collection as an edit item",
         {u"arr", at(1), u"SELF", edit_item_kinds, here},
         "Nothing",
         {at_here(edit_item_kinds.refusal)}},
    };
    // SCOPED_TRACE tags any failure with the case's description.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = run(c.path);
        EXPECT_EQ(outcome.status, S_OK);
        EXPECT_EQ(outcome.found, c.found);
        EXPECT_EQ(outcome.messages, c.messages);
    }
}

// The index comes from the variable's value at the time of each lookup: a SHORT or BYTE 1 reaches
// element 1, 3 reaches the unregistered element, and an empty value or 0 finds no element, each of
// these last three with one message.
TEST_F(LookupTest, IndexVariableGivesItsCurrentValueUnchanged)
{
    const Lookup path{u"arr", at_value_of(u"idx"), u"VALUE", a_variable, here};
    struct Case {
        platform::Variant value;
        std::string found;
        std::size_t messages;
    };
    const Case cases[] = {
        {platform::Variant{SHORT{1}}, "var_a 0", 0}, {platform::Variant{BYTE{1}}, "var_a 0", 0},
        {platform::Variant{SHORT{3}}, "Nothing", 1}, {platform::Variant{}, "Nothing", 1},
        {platform::Variant{SHORT{0}}, "Nothing", 1},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(fixture.host().set_value(u"idx", c.value), S_OK);
        const Outcome outcome = run(path);
        EXPECT_EQ(outcome.found, c.found);
        EXPECT_EQ(outcome.messages.size(), c.messages);
    }
    // The second run reaches the new element: nothing of the first is kept.
    ASSERT_EQ(fixture.host().set_value(u"idx", platform::Variant{SHORT{2}}), S_OK);
    EXPECT_EQ(run({u"arr", at_value_of(u"idx"), nullptr, any_kind, here}).found, "var_a 0");
    ASSERT_EQ(fixture.host().set_value(u"idx", platform::Variant{SHORT{1}}), S_OK);
    EXPECT_EQ(run({u"arr", at_value_of(u"idx"), nullptr, any_kind, here}).found, "coll 9");
}

// Traces are compared line for line, so any added, dropped or reordered host call fails this test.
TEST_F(LookupTest, HostCallsInOrder)
{
    const Lines constant_index{
        "new DDReference",
        "DDReference.Define call \"arr\", 8",
        "Kernel.ResolveArray call DDReference -> DDArray",
        "DDArray.Item get -> DDItem",
        "DDItem.Array get -> DDArray",
        "Kernel.ArrayElement call DDArray, I2:1 -> DDItem",
        "DDItem.Collection get -> DDCollection",
        "Kernel.CollectionMember call DDCollection, BSTR:\"VALUE\" -> DDItem",
        "DDItem.Reference get -> DDReference",
        "DDReference.Kind get -> 0",
    };
    // With a constant index the array is resolved, its item's Array view goes to ArrayElement, the
    // element's Collection view is searched for the member, and only then is the member's kind
    // read for the a_variable test.
    EXPECT_EQ(calls_of({u"arr", at(1), u"VALUE", a_variable, here}), constant_index);

    ASSERT_EQ(fixture.host().set_value(u"idx", platform::Variant{SHORT{1}}), S_OK);
    // The index variable is defined and read after the array item is fetched and before its Array
    // view, and its value reaches ArrayElement as the same I2:1; with no member and any_kind no
    // kind is read.
    const Lines index_variable{
        "new DDReference",
        "DDReference.Define call \"arr\", 8",
        "Kernel.ResolveArray call DDReference -> DDArray",
        "DDArray.Item get -> DDItem",
        "new DDReference",
        "DDReference.Define call \"idx\", 0",
        "Kernel.ResolveVariable call DDReference -> DDVariable",
        "DDVariable.Value get -> I2:1",
        "DDItem.Array get -> DDArray",
        "Kernel.ArrayElement call DDArray, I2:1 -> DDItem",
        "DDItem.Reference get -> DDReference",
    };
    EXPECT_EQ(calls_of({u"arr", at_value_of(u"idx"), nullptr, any_kind, here}), index_variable);

    // A missing element skips the member step and the kind test.
    const Lines no_element{
        "new DDReference",
        "DDReference.Define call \"arr\", 8",
        "Kernel.ResolveArray call DDReference -> DDArray",
        "DDArray.Item get -> DDItem",
        "DDItem.Array get -> DDArray",
        "Kernel.ArrayElement call DDArray, I2:9 -> Nothing",
        "ComponentModel.MessageLog get -> MessageLog",
        "MessageLog.AddMessage call \"K419E0201.ddl:1213, 35: reference evaluates to Nothing\"",
    };
    // Index 9 matches no element, so the message is written right after ArrayElement returns
    // Nothing.
    EXPECT_EQ(calls_of({u"arr", at(9), u"VALUE", a_variable, here}), no_element);

    // A missing member: no Reference is read.
    const Lines calls = calls_of({u"arr", at(1), u"NONE", a_variable, here});
    // Guards the indexing below; this case checks only the tail of its trace: the CollectionMember
    // call that finds nothing, then two later calls ending in AddMessage.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[calls.size() - 3], "Kernel.CollectionMember call DDCollection, BSTR:\"NONE\" -> Nothing");
    // rfind at position 0 tests that the last line starts with AddMessage.
    EXPECT_EQ(calls.back().rfind("MessageLog.AddMessage", 0), 0u);
}

// Steps with no kind test write no message when they fail; the status carries the failure instead.
TEST_F(LookupTest, UntestedStepsFailTheBuildWithoutAMessage)
{
    // The array at the head is not there.
    Outcome outcome = run({u"no_such_array", at(1), u"VALUE", a_variable, here});
    EXPECT_EQ(outcome.status, missing_object_status);
    EXPECT_TRUE(outcome.messages.empty());

    // The index variable is not there.
    outcome = run({u"arr", at_value_of(u"no_such_variable"), u"VALUE", a_variable, here});
    EXPECT_EQ(outcome.status, missing_object_status);
    EXPECT_TRUE(outcome.messages.empty());

    // The message cannot be written.
    const Lookup missing{u"arr", at(7), u"VALUE", a_variable, here};
    // The first run, from a cleared count, measures how many host calls the no-element path makes;
    // that count is handed to fail_call so the last call of the path, AddMessage, fails with
    // E_UNEXPECTED on the second run.
    fixture.host().faults().clear();
    run(missing);
    fixture.host().faults().fail_call(fixture.host().faults().calls(), E_UNEXPECTED);  // AddMessage
    outcome = run(missing);
    // Faults are cleared at once so later runs are not affected.
    fixture.host().faults().clear();
    EXPECT_EQ(outcome.status, E_UNEXPECTED);
    EXPECT_TRUE(outcome.messages.empty());

    // An element that is no collection: the host gives no collection view.
    outcome = run({u"arr", at(2), u"VALUE", a_variable, here});
    EXPECT_EQ(outcome.status, missing_object_status);
    EXPECT_TRUE(outcome.messages.empty());

    // No kernel at all.
    EXPECT_EQ(guarded([&] { look_up(nullptr, component_model(), missing); }), missing_object_status);
}

// With ArrayHead::Tested and an element kind set, a missing array or element gives "!Nothing!"
// with no message, an element of the wrong kind is refused at element_here, and member failures
// are reported at `here`; look_up_name returns the found item's name.
TEST_F(LookupTest, MethodBodyPathsTestTheHeadAndTheElement)
{
    auto method_path = [](const char16_t* array, std::int16_t index, const char16_t* member) {
        return Lookup{array, at(index), member, variables, here, ArrayHead::Tested, collections, element_here};
    };
    const std::u16string element_refused = u"K419E0201.ddl:1074, 43: reference must evaluate to collections";
    struct Case {
        const char* what;
        Lookup path;
        std::u16string name;
        Messages messages;
    };
    const Case cases[] = {
        {"found", method_path(u"arr", 1, u"VALUE"), u"var_a", {}},
        {"no array", method_path(u"no_such_array", 1, u"VALUE"), u"!Nothing!", {}},
        {"no element", method_path(u"arr", 7, u"VALUE"), u"!Nothing!", {}},
        {"element is no collection", method_path(u"arr", 2, u"VALUE"), u"!Nothing!", {element_refused}},
        {"no member", method_path(u"arr", 1, u"NONE"), u"!Nothing!", {at_here(evaluates_to_nothing)}},
        {"member is a menu", method_path(u"arr", 1, u"MENU"), u"!Nothing!", {at_here(variables.refusal)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixture.host().clear_messages();
        std::u16string name;
        EXPECT_EQ(guarded([&] { name = look_up_name(kernel(), component_model(), c.path); }), S_OK);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(fixture.host().messages(), c.messages);
    }

    // The resolved array goes to ArrayElement as it is; the element's kind comes before its collection.
    const Lines found{
        "new DDReference",
        "DDReference.Define call \"arr\", 8",
        "Kernel.ResolveArray call DDReference -> DDArray",
        "Kernel.ArrayElement call DDArray, I2:1 -> DDItem",
        "DDItem.Reference get -> DDReference",
        "DDReference.Kind get -> 9",
        "DDItem.Collection get -> DDCollection",
        "Kernel.CollectionMember call DDCollection, BSTR:\"VALUE\" -> DDItem",
        "DDItem.Reference get -> DDReference",
        "DDReference.Kind get -> 0",
    };
    EXPECT_EQ(calls_of(method_path(u"arr", 1, u"VALUE")), found);
}

}  // namespace

// The command recipe on small made-up commands: a stand-in data model
// registers them on the in-memory host and builds them by name, so that the
// engine's host calls and what it leaves on the command can be read in full.
#include "commands/command_recipe.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "frame/host_calls.h"
#include "frame/references.h"
#include "platform/object.h"
#include "tests/commands/command_snapshot.h"
#include "tests/hostsim/fake_model.h"
#include "tests/support/component_fixture.h"
#include "tests/variables/host_snapshot.h"

namespace {

using namespace pelmora;
using namespace pelmora_test;
using enum DDCommandOperation;
using enum DDResponseCodeType;

// ---- the made-up commands ---------------------------------------------------------------

constexpr DataItem mixed_request[] = {
    variable_item(u"alpha").info().index(),
    constant_item(5),
};
// The reply as declared; the build adds the status items response_code and device_status, and the
// snapshot lists them first: response_code, device_status, beta &7, gamma INFO, #254.
constexpr DataItem mixed_reply[] = {
    variable_item(u"beta").masked(0x07),
    variable_item(u"gamma").info(),
    constant_item(254),
};
// SUCCESS traces as Type 0 and MISC_WARNING as Type 2, and each code is added in the order given
// here.
constexpr ResponseCode mixed_codes[] = {
    {0, SUCCESS, u"No specific error"},
    {8, MISC_WARNING, u"Update fail"},
};

// A single success code, shared by the "bare" and "paths" commands.
constexpr ResponseCode only_success[] = {{0, SUCCESS, u"No specific error"}};

// Paths into "arr": element 1 is the collection "coll", whose member VALUE is
// the variable "var_a" and MENU the menu "menu_m"; there is no element 7.
constexpr SourcePosition found_at{device_source, 10, 5};
constexpr SourcePosition no_element_at{device_source, 20, 7};
constexpr SourcePosition menu_at{device_source, 30, 9};
constexpr SourcePosition found_again_at{device_source, 40, 11};
// The first path resolves through element 1 and member VALUE to var_a; the second asks for element
// 7, which arr lacks, so it logs a message and stays in the list unresolved with mask 0x0F.
constexpr DataItem paths_request[] = {
    looked_up_item({u"arr", at(1), u"VALUE", a_variable, found_at}).info(),
    looked_up_item({u"arr", at(7), u"VALUE", a_variable, no_element_at}).masked(0x0F),
};
// The MENU path reaches menu_m, which is not a variable, so it is logged and kept unresolved; then
// var_a named directly, then var_a found by path, to compare their references.
constexpr DataItem paths_reply[] = {
    looked_up_item({u"arr", at(1), u"MENU", a_variable, menu_at}).info().index(),
    variable_item(u"var_a"),
    looked_up_item({u"arr", at(1), u"VALUE", a_variable, found_again_at}),
};

// A command's registration name with the description handed to build_command.
struct Fixture {
    std::u16string_view name;
    CommandDescription command;
};

// "mixed" fills both lists and two codes, "bare" has no items, so only the empty-list handling
// shows, and "paths" exercises lookups; WRITE traces as Operation 1 and COMMAND as 2.
const Fixture fixtures[] = {
    {u"mixed",
     {.number = 129,
      .operation = WRITE,
      .request = mixed_request,
      .reply = mixed_reply,
      .response_codes = mixed_codes}},
    {u"bare", {.number = 38, .operation = COMMAND, .response_codes = only_success}},
    {u"paths",
     {.number = 1, .operation = READ, .request = paths_request, .reply = paths_reply, .response_codes = only_success}},
};

// One row for arr's elements or coll's members; index is read only for elements and member only
// for members.
struct Entry {
    SHORT index;  // elements only
    const char16_t* member;
    const char16_t* item;
    DDItemKind kind;
};
// Only index 1 exists, which is why at(7) finds nothing.
const Entry arr_elements[] = {{1, nullptr, u"coll", DDItemKind::Collection}};
const Entry coll_members[] = {
    {0, u"VALUE", u"var_a", DDItemKind::Variable},
    {0, u"MENU", u"menu_m", DDItemKind::Menu},
};

// Builds a model where each fixture command is built by build_command on demand, var_a and menu_m
// are plain items, and arr and coll fill their element and member lists when built, so lookup
// paths have something to walk.
ComPtr<IDDDataModel> fixture_model()
{
    ComPtr<hostsim_test::FakeModel> model = platform::make_object<hostsim_test::FakeModel>();
    for (const Fixture& f : fixtures) {
        model->item(std::u16string(f.name), DDItemKind::Command,
                    [&f](IDDKernel* kernel, IDDComponentModel* component_model, IDispatch* obj) {
                        ComPtr<IDDCommand> command;
                        // A non-command object is refused before any host call is made.
                        if (FAILED(ComPtr<IDispatch>(obj).query(command))) return E_NOINTERFACE;
                        // build_command takes a pointer to the command pointer; command keeps the
                        // object alive for the whole call.
                        IDDCommand* raw = command.get();
                        return build_command(kernel, component_model, &raw, f.command);
                    });
    }
    model->item(u"var_a", DDItemKind::Variable);
    model->item(u"menu_m", DDItemKind::Menu);
    model->item(u"arr", DDItemKind::ItemArray, [](IDDKernel*, IDDComponentModel*, IDispatch* obj) {
        return guarded([&] {
            const ComPtr<IDDArray> array = as<IDDArray>(ComPtr<IDispatch>(obj));
            // The Elements list must be attached first, since each Add below reaches it through
            // get_Elements.
            check(array->putref_Elements(create<IDDArrayElements>(CLSID_DDArrayElements).get()));
            for (const Entry& e : arr_elements) {
                const ComPtr<IDDArrayElement> element = create<IDDArrayElement>(CLSID_DDArrayElement);
                check(element->put_Index(e.index));
                check(element->putref_Reference(define_reference(e.item, e.kind).get()));
                IDDArrayElement* raw = element.get();
                // Both trailing Add arguments point to the same zero.
                LONG zero = 0;
                check(get<IDDArrayElements>(array.get(), &IDDArray::get_Elements)->Add(&raw, &zero, &zero));
            }
        });
    });
    // Same pattern as arr, but members are named rather than indexed.
    model->item(u"coll", DDItemKind::Collection, [](IDDKernel*, IDDComponentModel*, IDispatch* obj) {
        return guarded([&] {
            const ComPtr<IDDCollection> collection = as<IDDCollection>(ComPtr<IDispatch>(obj));
            check(collection->putref_Members(create<IDDCollectionMembers>(CLSID_DDCollectionMembers).get()));
            for (const Entry& e : coll_members) {
                const ComPtr<IDDCollectionMember> member = create<IDDCollectionMember>(CLSID_DDCollectionMember);
                // The member name is what a path step such as "VALUE" or "MENU" matches.
                check(member->put_Name(platform::Bstr(e.member).get()));
                check(member->putref_Reference(define_reference(e.item, e.kind).get()));
                IDDCollectionMember* raw = member.get();
                check(get<IDDCollectionMembers>(collection.get(), &IDDCollection::get_Members)->Add(&raw));
            }
        });
    });
    // Hands back the fake under the data-model interface the host expects.
    return ComPtr<IDDDataModel>(model.get());
}

// A trace line without object numbers.
std::string unnumbered(const std::string& line)
{
    // Compiled once; "#" plus digits is removed, so "new DDTransaction#3" becomes "new
    // DDTransaction" and traces from different hosts or builds compare equal.
    static const std::regex number("#[0-9]+");
    return std::regex_replace(line, number, "");
}

// Keeps the lines' count and order.
Lines unnumbered(const Lines& lines)
{
    Lines out;
    for (const std::string& line : lines) out.push_back(unnumbered(line));
    return out;
}

class CommandRecipe : public ::testing::Test {
protected:
    // A failed init aborts the test before any build runs.
    void SetUp() override { ASSERT_EQ(fixture.init_all(), S_OK); }

    // Traces one build of the named command and checks its status; status starts at E_FAIL, so a
    // trace that never sets it fails unless E_FAIL was expected.
    Lines calls_of(std::u16string_view name, HRESULT expected = S_OK)
    {
        HRESULT status = E_FAIL;
        Lines lines = fixture.trace(name, DDItemKind::Command, &status);
        EXPECT_EQ(status, expected);
        return unnumbered(lines);
    }

    // Built from fixture_model when the test object is constructed, before SetUp calls init_all.
    ComponentHost fixture{fixture_model()};
};

// ---- the order of the calls ---------------------------------------------------------------

TEST_F(CommandRecipe, MakesTheRecipesCallsInOrder)
{
    // The trace shows each code's description as this fuller text, not the short text in
    // mixed_codes.
    const std::string no_error = as_shown(
        u"No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|"
        u"tokuteino era-ha arimasenn");
    const std::string update_fail =
        as_shown(u"Update fail|fr|La mise à jour a échoué|de|Fehlerbehebung|kt|altupude-toni siltupaisimasita");
    // Lists fill from their last item, so the two status items are added after the declared reply
    // items, yet still come out first.
    const Lines expected = {
        "DDCommand.Number let 129",
        "DDCommand.Operation let 1",
        "new DDTransaction",
        "DDTransaction.Number let 0",
        "new DDDataItems",
        "DDTransaction.Request set DDDataItems",
        // The request, last item first.
        "new DDDataItem",
        "DDDataItem.ItemType let 0",
        "DDDataItem.Constant let I2:5",
        "DDTransaction.Request get -> DDDataItems",
        "DDDataItems.Add call DDDataItem, 1, 0",
        "new DDDataItem",
        "DDDataItem.ItemType let 1",
        "new DDReference",
        "DDReference.Define call \"alpha\", 0",
        "DDDataItem.Reference set DDReference",
        "DDDataItem.Mask let 0",
        "DDDataItem.IsInfo let True",
        "DDDataItem.IsIndex let True",
        "DDTransaction.Request get -> DDDataItems",
        "DDDataItems.Add call DDDataItem, 1, 0",
        // The reply after the whole request.
        "new DDDataItems",
        "DDTransaction.Reply set DDDataItems",
        "new DDDataItem",
        "DDDataItem.ItemType let 0",
        "DDDataItem.Constant let I2:254",
        "DDTransaction.Reply get -> DDDataItems",
        "DDDataItems.Add call DDDataItem, 1, 0",
        "new DDDataItem",
        "DDDataItem.ItemType let 1",
        "new DDReference",
        "DDReference.Define call \"gamma\", 0",
        "DDDataItem.Reference set DDReference",
        "DDDataItem.Mask let 0",
        "DDDataItem.IsInfo let True",
        "DDTransaction.Reply get -> DDDataItems",
        "DDDataItems.Add call DDDataItem, 1, 0",
        "new DDDataItem",
        "DDDataItem.ItemType let 1",
        "new DDReference",
        "DDReference.Define call \"beta\", 0",
        "DDDataItem.Reference set DDReference",
        "DDDataItem.Mask let 7",
        "DDTransaction.Reply get -> DDDataItems",
        "DDDataItems.Add call DDDataItem, 1, 0",
        "new DDDataItem",
        "DDDataItem.ItemType let 1",
        "new DDReference",
        "DDReference.Define call \"device_status\", 0",
        "DDDataItem.Reference set DDReference",
        "DDDataItem.Mask let 0",
        "DDTransaction.Reply get -> DDDataItems",
        "DDDataItems.Add call DDDataItem, 1, 0",
        "new DDDataItem",
        "DDDataItem.ItemType let 1",
        "new DDReference",
        "DDReference.Define call \"response_code\", 0",
        "DDDataItem.Reference set DDReference",
        "DDDataItem.Mask let 0",
        "DDTransaction.Reply get -> DDDataItems",
        "DDDataItems.Add call DDDataItem, 1, 0",
        // The transaction once both lists are complete, then the codes.
        "DDCommand.Transactions get -> DDTransactions",
        "DDTransactions.Add call DDTransaction",
        "new DDResponseCodes",
        "DDCommand.ResponseCodes set DDResponseCodes",
        "new DDResponseCode",
        "DDResponseCode.Value let 0",
        "DDResponseCode.Type let 0",
        "DDResponseCode.Description let " + no_error,
        "DDResponseCode.Help let \"\"",
        "DDCommand.ResponseCodes get -> DDResponseCodes",
        "DDResponseCodes.Add call DDResponseCode",
        "new DDResponseCode",
        "DDResponseCode.Value let 8",
        "DDResponseCode.Type let 2",
        "DDResponseCode.Description let " + update_fail,
        "DDResponseCode.Help let \"\"",
        "DDCommand.ResponseCodes get -> DDResponseCodes",
        "DDResponseCodes.Add call DDResponseCode",
    };
    // A line-for-line comparison, so an extra, missing or reordered call fails the test.
    EXPECT_EQ(calls_of(u"mixed"), expected);
}

TEST_F(CommandRecipe, AnEmptyRequestListIsSetBeforeTheReplyList)
{
    // Operation COMMAND traces as 2 here.
    const Lines calls = calls_of(u"bare");
    // Only the first eight calls matter: the request list is created and set even with no items,
    // before the reply list.
    const Lines head(calls.begin(), calls.begin() + 8);
    EXPECT_EQ(head, (Lines{"DDCommand.Number let 38", "DDCommand.Operation let 2", "new DDTransaction",
                           "DDTransaction.Number let 0", "new DDDataItems", "DDTransaction.Request set DDDataItems",
                           "new DDDataItems", "DDTransaction.Reply set DDDataItems"}));
}

// ---- what the build leaves ------------------------------------------------------------------

TEST_F(CommandRecipe, ListsComeOutInWireOrderWithTheStatusItemsFirst)
{
    // A plain build with no trace; the snapshot then reads what the host objects hold.
    ASSERT_EQ(fixture.build(u"mixed", DDItemKind::Command), S_OK);
    const hostsim::Node command = fixture.snapshot(u"mixed", DDItemKind::Command);
    EXPECT_EQ(text(command, {"Number"}), "129");
    EXPECT_EQ(text(command, {"Operation"}), "1");
    EXPECT_EQ(text(command, {"Transactions", "[0]", "Number"}), "0");
    // Wire order is the reverse of the trace's add order: alpha first, then constant 5.
    EXPECT_EQ(item_summaries(member(command, {"Transactions", "[0]", "Request"})), (Lines{"alpha INFO INDEX", "#5"}));
    EXPECT_EQ(item_summaries(member(command, {"Transactions", "[0]", "Reply"})),
              (Lines{"response_code", "device_status", "beta &7", "gamma INFO", "#254"}));
}

// A rebuild appends a second transaction, but the response codes are a fresh list, not a longer
// one.
TEST_F(CommandRecipe, ASecondBuildAddsATransactionAndReplacesTheCodes)
{
    ASSERT_EQ(fixture.build(u"mixed", DDItemKind::Command), S_OK);
    const std::string first_codes = text(fixture.snapshot(u"mixed", DDItemKind::Command), {"ResponseCodes"});
    ASSERT_EQ(fixture.build(u"mixed", DDItemKind::Command), S_OK);
    const hostsim::Node command = fixture.snapshot(u"mixed", DDItemKind::Command);
    const hostsim::Node* transactions = member(command, "Transactions");
    ASSERT_TRUE(transactions);
    ASSERT_EQ(transactions->members.size(), 2u);
    // Different text means two distinct transaction objects, not one added twice.
    EXPECT_NE(transactions->members[0].second.text, transactions->members[1].second.text);
    for (const auto& [position, transaction] : transactions->members) {
        EXPECT_EQ(text(transaction, {"Number"}), "0");
        EXPECT_EQ(item_summaries(member(transaction, "Reply")).size(), 5u);
    }
    // The list differs from the first build's, yet still holds two codes, so the old codes are not
    // carried over.
    EXPECT_NE(text(command, {"ResponseCodes"}), first_codes);
    EXPECT_EQ(code_summaries(command).size(), 2u);
}

// Fails each call of a build in turn, each on a fresh host: the build ends
// with that call's status, and the command keeps exactly what was set or
// attached before it.
TEST(CommandRecipeFaults, AFailedCallEndsTheBuildAndKeepsWhatWasAttached)
{
    // The fault-free trace, taken on its own host, gives the numbering of calls to fail.
    Lines sound;
    {
        ComponentHost host{fixture_model()};
        ASSERT_EQ(host.init_all(), S_OK);
        sound = unnumbered(host.trace(u"mixed", DDItemKind::Command));
    }
    // Since no step returns E_ABORT itself, getting it back proves the build stopped at the
    // injected failure.
    constexpr HRESULT injected = E_ABORT;  // a status no step gives of its own
    // k is 1-based: calls 1 to k-1 succeed and call k fails; e.g. k = 3 fails "new DDTransaction",
    // leaving Number and Operation set and no transaction or codes.
    for (std::size_t k = 1; k <= sound.size(); ++k) {
        SCOPED_TRACE("failing call " + std::to_string(k) + ": " + sound[k - 1]);
        const Lines before(sound.begin(), sound.begin() + static_cast<long>(k) - 1);
        ComponentHost host{fixture_model()};
        ASSERT_EQ(host.init_all(), S_OK);
        host.host().faults().fail_call(static_cast<long>(k), injected);
        EXPECT_EQ(host.build(u"mixed", DDItemKind::Command), injected);
        // Faults are cleared before the snapshot so its own host calls are not failed.
        host.host().faults().clear();

        const hostsim::Node command = host.snapshot(u"mixed", DDItemKind::Command);
        // absent marks an unset property; each property must be present exactly when its set call
        // came before the failing one.
        EXPECT_EQ(text(command, {"Number"}) != std::string(absent), count_starting(before, "DDCommand.Number") == 1);
        EXPECT_EQ(text(command, {"Operation"}) != std::string(absent),
                  count_starting(before, "DDCommand.Operation") == 1);
        const hostsim::Node* transactions = member(command, "Transactions");
        // The transaction is added only once both lists are complete, so a failure inside either
        // list leaves no transaction at all.
        EXPECT_EQ(transactions ? transactions->members.size() : 0u,
                  static_cast<std::size_t>(count_starting(before, "DDTransactions.Add")));
        // The codes list exists only if its set call came first, and then holds one code per Add
        // before the failure.
        const bool codes_set = count_starting(before, "DDCommand.ResponseCodes set") == 1;
        EXPECT_EQ(member(command, "ResponseCodes") != nullptr, codes_set);
        if (codes_set) {
            EXPECT_EQ(code_summaries(command).size(),
                      static_cast<std::size_t>(count_starting(before, "DDResponseCodes.Add")));
        }
    }
}

TEST_F(CommandRecipe, LookedUpItemsKeepTheirPlaceWhenThePathFindsNothing)
{
    // Only messages from this build are compared.
    fixture.host().clear_messages();
    ASSERT_EQ(fixture.build(u"paths", DDItemKind::Command), S_OK);
    const hostsim::Node command = fixture.snapshot(u"paths", DDItemKind::Command);
    // The unresolved request item keeps its slot, shown as "-" with its mask.
    EXPECT_EQ(item_summaries(member(command, {"Transactions", "[0]", "Request"})), (Lines{"var_a INFO", "- &F"}));
    EXPECT_EQ(item_summaries(member(command, {"Transactions", "[0]", "Reply"})),
              (Lines{"response_code", "device_status", "- INFO INDEX", "var_a", "var_a"}));
    // Lists fill from their last item, the request first.
    EXPECT_EQ(fixture.host().messages(), (std::vector<std::u16string>{
                                             u"K419E0201.ddl:  20,  7: reference evaluates to Nothing",
                                             u"K419E0201.ddl:  30,  9: reference must evaluate to variable",
                                         }));

    // A found item carries the variable's own reference; a named one a fresh reference.
    const std::string own = text(fixture.snapshot(u"var_a"), {"Reference"});
    // Request[0] and Reply[4] were found by path, Reply[3] was named, in wire order after the two
    // status items.
    EXPECT_EQ(text(command, {"Transactions", "[0]", "Request", "[0]", "Reference"}), own);
    EXPECT_EQ(text(command, {"Transactions", "[0]", "Reply", "[4]", "Reference"}), own);
    EXPECT_NE(text(command, {"Transactions", "[0]", "Reply", "[3]", "Reference"}), own);
}

// Nothing from the first build's lookups is reused: both builds resolve the same paths and log the
// same messages.
TEST_F(CommandRecipe, EveryBuildRunsItsLookupsAgain)
{
    for (int build = 0; build < 2; ++build) {
        const Lines calls = calls_of(u"paths");
        // Four looked-up items, two in the request and two in the reply, give four ResolveArray
        // calls per build.
        EXPECT_EQ(count_starting(calls, "Kernel.ResolveArray"), 4);
        // The two unresolved paths log again on every build.
        EXPECT_EQ(count_starting(calls, "MessageLog.AddMessage"), 2);
    }
}

}  // namespace

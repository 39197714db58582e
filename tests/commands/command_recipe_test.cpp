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
#include "platform/object.h"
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
constexpr DataItem mixed_reply[] = {
    variable_item(u"beta").masked(0x07),
    variable_item(u"gamma").info(),
    constant_item(254),
};
constexpr ResponseCode mixed_codes[] = {
    {0, SUCCESS, u"No specific error"},
    {8, MISC_WARNING, u"Update fail"},
};

constexpr ResponseCode only_success[] = {{0, SUCCESS, u"No specific error"}};

struct Fixture {
    std::u16string_view name;
    CommandDescription command;
};

const Fixture fixtures[] = {
    {u"mixed",
     {.number = 129,
      .operation = WRITE,
      .request = mixed_request,
      .reply = mixed_reply,
      .response_codes = mixed_codes}},
    {u"bare", {.number = 38, .operation = COMMAND, .response_codes = only_success}},
};

ComPtr<IDDDataModel> fixture_model()
{
    ComPtr<hostsim_test::FakeModel> model = platform::make_object<hostsim_test::FakeModel>();
    for (const Fixture& f : fixtures) {
        model->item(std::u16string(f.name), DDItemKind::Command,
                    [&f](IDDKernel* kernel, IDDComponentModel* component_model, IDispatch* obj) {
                        ComPtr<IDDCommand> command;
                        if (FAILED(ComPtr<IDispatch>(obj).query(command))) return E_NOINTERFACE;
                        IDDCommand* raw = command.get();
                        return build_command(kernel, component_model, &raw, f.command);
                    });
    }
    return ComPtr<IDDDataModel>(model.get());
}

// A trace line without object numbers.
std::string unnumbered(const std::string& line)
{
    static const std::regex number("#[0-9]+");
    return std::regex_replace(line, number, "");
}

Lines unnumbered(const Lines& lines)
{
    Lines out;
    for (const std::string& line : lines) out.push_back(unnumbered(line));
    return out;
}

class CommandRecipe : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(fixture.init_all(), S_OK); }

    Lines calls_of(std::u16string_view name, HRESULT expected = S_OK)
    {
        HRESULT status = E_FAIL;
        Lines lines = fixture.trace(name, DDItemKind::Command, &status);
        EXPECT_EQ(status, expected);
        return unnumbered(lines);
    }

    ComponentHost fixture{fixture_model()};
};

// ---- the order of the calls ---------------------------------------------------------------

TEST_F(CommandRecipe, MakesTheRecipesCallsInOrder)
{
    const std::string no_error = as_shown(
        u"No specific error|fr|Pas d'erreur spécifique|de|Kein spez.Fehler|kt|"
        u"tokuteino era-ha arimasenn");
    const std::string update_fail =
        as_shown(u"Update fail|fr|La mise à jour a échoué|de|Fehlerbehebung|kt|altupude-toni siltupaisimasita");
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
    EXPECT_EQ(calls_of(u"mixed"), expected);
}

TEST_F(CommandRecipe, AnEmptyRequestListIsSetBeforeTheReplyList)
{
    const Lines calls = calls_of(u"bare");
    const Lines head(calls.begin(), calls.begin() + 8);
    EXPECT_EQ(head, (Lines{"DDCommand.Number let 38", "DDCommand.Operation let 2", "new DDTransaction",
                           "DDTransaction.Number let 0", "new DDDataItems", "DDTransaction.Request set DDDataItems",
                           "new DDDataItems", "DDTransaction.Reply set DDDataItems"}));
}

}  // namespace

// Registration of the catalogue on the in-memory host: the host calls of
// every Init operation in order, the lists they fill, and what a failure at
// any call leaves behind.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "frame/catalogue.h"
#include "frame/data_model.h"
#include "hostsim/hostsim.h"

namespace {

using hostsim::InitKind;

// One kind of item an Init operation registers.
struct Group {
    // The host class name is used both in the expected call text and as the prefix of the item's
    // object label.
    std::string host_class;
    DDItemKind kind;
    std::vector<std::u16string_view> names;
    std::string list;  // the registration list the references go to, or empty
};

// Works for any catalogue table whose entries have a name, and keeps the table order that
// registration follows.
template <class Table>
std::vector<std::u16string_view> names_of(const Table& table)
{
    std::vector<std::u16string_view> names;
    for (const auto& entry : table) names.push_back(entry.name);
    return names;
}

struct InitCase {
    InitKind init;
    std::vector<Group> groups;
};

// Relations is the only Init with several groups: unit and refresh relations go to RelationList,
// write-as-one relations to no list.
std::vector<InitCase> init_cases()
{
    using namespace pelmora;
    return {
        {InitKind::Variables, {{"DDVariable", DDItemKind::Variable, names_of(variable_catalogue), ""}}},
        {InitKind::Commands, {{"DDCommand", DDItemKind::Command, names_of(command_catalogue), "CommandList"}}},
        {InitKind::Collections, {{"DDCollection", DDItemKind::Collection, names_of(collection_catalogue), ""}}},
        {InitKind::Menus, {{"DDMenu", DDItemKind::Menu, names_of(menu_catalogue), ""}}},
        {InitKind::EditDisplays, {{"DDEditDisplay", DDItemKind::EditDisplay, names_of(edit_display_catalogue), ""}}},
        {InitKind::Methods, {{"DDMethod", DDItemKind::Method, names_of(method_catalogue), ""}}},
        {InitKind::Relations,
         {{"DDUnitRelation", DDItemKind::UnitRelation, names_of(unit_relation_catalogue), "RelationList"},
          {"DDRefreshRelation", DDItemKind::RefreshRelation, names_of(refresh_relation_catalogue), "RelationList"},
          {"DDWriteAsOneRelation", DDItemKind::WriteAsOneRelation, names_of(write_as_one_catalogue), ""}}},
        {InitKind::Arrays, {{"DDArray", DDItemKind::ItemArray, names_of(array_catalogue), ""}}},
    };
}

// The name is not escaped here, matching the recorded call text for these catalogue names.
std::string quoted(std::u16string_view name)
{
    return "\"" + to_utf8(name) + "\"";
}

// The calls that register one item; {item}, {ref} and {view} stand for the
// creation numbers of the objects involved.
std::vector<std::string> registration_calls(const Group& group, std::u16string_view name)
{
    // "{item}" stays in the text so registers_in_order can bind it to whatever object number the
    // host gave.
    const std::string item = group.host_class + "#{item}";
    std::vector<std::string> calls = {
        "new " + item,
        "new DDReference#{ref}",
        "DDReference#{ref}.Define call " + quoted(name) + ", " + std::to_string(to_code(group.kind)),
    };
    // Only listed groups make the Add call, always with the arguments 0, 0, and it comes before
    // the item gets its reference.
    if (!group.list.empty()) calls.push_back(group.list + ".Add call DDReference#{ref}, 0, 0");
    calls.push_back(item + ".Reference set DDReference#{ref}");
    // Every registration fetches Items again, so these three calls repeat once per item.
    calls.push_back("ComponentModel.Items get -> Items");
    calls.push_back(item + ".Item get -> DDItem#{view}");
    calls.push_back("Items.Add call DDItem#{view}");
    return calls;
}

// Matches recorded lines against the calls of consecutive registrations:
// within one registration each placeholder stands for one object, and no
// object is used by two registrations.
::testing::AssertionResult registers_in_order(const std::vector<std::string>& lines, const InitCase& c)
{
    // at walks the recorded lines; owner spans the whole Init so an object number can never serve
    // two registrations or two roles.
    std::size_t at = 0;
    std::map<std::string, std::string> owner;  // object number -> the registration and role using it
    for (const Group& group : c.groups) {
        for (std::u16string_view name : group.names) {
            // bound is per registration: the first use of a placeholder fixes its number, and
            // later uses must repeat it.
            std::map<std::string, std::string> bound;
            for (const std::string& expected : registration_calls(group, name)) {
                if (at == lines.size()) return ::testing::AssertionFailure() << "no call left for " << expected;
                std::string pattern, names;
                std::vector<std::string> roles;
                static const std::regex placeholder(R"(\{(\w+)\})");
                std::string rest = expected;
                // Turns an expected call into a regex: literal text is escaped, each placeholder
                // becomes (\d+) and its role is remembered; "new DDCommand#{item}" becomes "new
                // DDCommand#(\d+)" with role item.
                for (std::smatch m; std::regex_search(rest, m, placeholder); rest = m.suffix()) {
                    // Escaping metacharacters makes the dot in "ComponentModel.Items" match only a
                    // dot.
                    pattern += std::regex_replace(m.prefix().str(), std::regex(R"([.^$|()\[\]*+?\\{}])"), R"(\$&)");
                    pattern += "(\\d+)";
                    roles.push_back(m[1]);
                }
                pattern += std::regex_replace(rest, std::regex(R"([.^$|()\[\]*+?\\{}])"), R"(\$&)");
                std::smatch found;
                const std::string& line = lines[at];
                // regex_match needs the whole line to match, so extra text in a recorded call
                // fails.
                if (!std::regex_match(line, found, std::regex(pattern)))
                    return ::testing::AssertionFailure()
                           << "call " << at + 1 << ": " << line << "\n  expected " << expected;
                for (std::size_t r = 0; r < roles.size(); ++r) {
                    const std::string number = found[r + 1];
                    const std::string role = to_utf8(name) + " " + roles[r];
                    auto [it, fresh] = bound.emplace(roles[r], number);
                    if (it->second != number)
                        return ::testing::AssertionFailure() << "call " << at + 1 << ": " << line << " uses #" << number
                                                             << " where " << role << " is #" << it->second;
                    // The role includes the item name, so the same number showing up for another
                    // item's reference is reported as two owners.
                    auto [own, unused] = owner.emplace(number, role);
                    if (own->second != role)
                        return ::testing::AssertionFailure()
                               << "call " << at + 1 << ": #" << number << " is both " << own->second << " and " << role;
                    (void)fresh;
                    (void)unused;
                }
                ++at;
            }
        }
    }
    // Recorded calls left over after every expected registration mean the Init did more than
    // register its catalogue.
    if (at != lines.size()) return ::testing::AssertionFailure() << "unexpected call: " << lines[at];
    return ::testing::AssertionSuccess();
}

// Every test case builds its own model, so registrations from one case never reach another.
ComPtr<IDDDataModel> new_model()
{
    return ComPtr<IDDDataModel>(platform::make_object<pelmora::DDDataModel>().get());
}

std::size_t item_count(const InitCase& c)
{
    std::size_t n = 0;
    for (const Group& g : c.groups) n += g.names.size();
    return n;
}

TEST(Registration, EveryInitMakesItsCallsItemAfterItemAndTouchesNoOtherList)
{
    // total sums every Init's item count for the catalogue-wide check at the end.
    std::size_t total = 0;
    for (const InitCase& c : init_cases()) {
        SCOPED_TRACE(std::string(hostsim::init_name(c.init)));
        const ComPtr<IDDDataModel> model = new_model();
        hostsim::Host host(model.get());
        host.recorder().enable();
        // The recorder is on before init, so every host call made by the operation is in lines().
        ASSERT_EQ(host.init(c.init), S_OK);
        EXPECT_TRUE(registers_in_order(host.recorder().lines(), c));

        // The item table reads back every name and kind, in order.
        const auto items = host.items();
        std::size_t k = 0;
        for (const Group& g : c.groups)
            for (std::u16string_view name : g.names) {
                ASSERT_LT(k, items.size());
                EXPECT_EQ(items[k].name, name);
                EXPECT_EQ(items[k].kind, g.kind);
                ++k;
            }
        EXPECT_EQ(items.size(), k);
        total += k;
    }
    // The count of all catalogue entries registered across the eight Init operations.
    EXPECT_EQ(total, 359u);
}

// The k-th reference of a registration list is the k-th listed item's own Reference.
TEST(Registration, ListedReferencesAreTheItemsOwnReferenceObjects)
{
    // Only these two Init operations fill a registration list.
    for (InitKind init : {InitKind::Commands, InitKind::Relations}) {
        SCOPED_TRACE(std::string(hostsim::init_name(init)));
        const ComPtr<IDDDataModel> model = new_model();
        hostsim::Host host(model.get());
        ASSERT_EQ(host.init(init), S_OK);
        IDDReferenceList* list = init == InitKind::Commands ? host.command_list() : host.relation_list();
        const hostsim::Node listed = hostsim::describe(list);
        const auto items = host.items();
        // In Relations the listed groups come before write-as-one, so the first 16 items are
        // exactly the listed ones and index k lines up in both.
        const std::size_t expected = init == InitKind::Commands ? 91 : 16;  // range_wao is in no list
        ASSERT_EQ(listed.members.size(), expected);
        for (std::size_t k = 0; k < expected; ++k) {
            ComPtr<IDDReference> own;
            ASSERT_EQ(items[k].view->get_Reference(own.put()), S_OK);
            // A listed reference reads "DDReference#n Kind \"name\"": the same object by its label.
            const std::string label = hostsim::describe(own.get()).text + " ";
            EXPECT_EQ(listed.members[k].second.text.substr(0, label.size()), label) << k;
        }
    }
}

TEST(Registration, ASecondInitRegistersEverythingAgain)
{
    const ComPtr<IDDDataModel> model = new_model();
    hostsim::Host host(model.get());
    ASSERT_EQ(host.init(InitKind::Commands), S_OK);
    ASSERT_EQ(host.init(InitKind::Commands), S_OK);
    // 182 is twice 91: a second run adds every item and list entry again, with nothing merged.
    EXPECT_EQ(host.items().size(), 182u);
    EXPECT_EQ(hostsim::describe(host.command_list()).members.size(), 182u);
}

// ---- the arguments an Init operation needs ---------------------------------------------

using InitMember = HRESULT (IDDDataModel::*)(IDDComponentModel*, IDDReferenceList*, IDDReferenceList*);

// The flags say which list argument the Init needs; the other list may be passed as null.
struct MemberCase {
    const char* name;
    InitMember member;
    bool needs_commands;
    bool needs_relations;
};
const MemberCase members[] = {
    {"InitVariables", &IDDDataModel::InitVariables, false, false},
    {"InitCommands", &IDDDataModel::InitCommands, true, false},
    {"InitCollections", &IDDDataModel::InitCollections, false, false},
    {"InitMenus", &IDDDataModel::InitMenus, false, false},
    {"InitEditDisplays", &IDDDataModel::InitEditDisplays, false, false},
    {"InitMethods", &IDDDataModel::InitMethods, false, false},
    {"InitRelations", &IDDDataModel::InitRelations, false, true},
    {"InitArrays", &IDDDataModel::InitArrays, false, false},
};

TEST(Registration, AListAnInitDoesNotUseMayBeMissingOneItUsesMayNot)
{
    for (const MemberCase& m : members) {
        SCOPED_TRACE(m.name);
        const ComPtr<IDDDataModel> model = new_model();
        hostsim::Host host(model.get());
        IDDComponentModel* cm = host.component_model();
        IDDReferenceList* commands = m.needs_commands ? host.command_list() : nullptr;
        IDDReferenceList* relations = m.needs_relations ? host.relation_list() : nullptr;

        host.recorder().enable();
        if (m.needs_commands || m.needs_relations) {
            // With the component model present but a needed list missing, the call returns
            // E_POINTER and registers nothing.
            EXPECT_EQ((model.get()->*m.member)(cm, nullptr, nullptr), E_POINTER);
            EXPECT_TRUE(host.items().empty());
        }
        // The needed lists are given but no component model; the recorder, on since before the
        // first call, must stay empty for both refused calls.
        EXPECT_EQ((model.get()->*m.member)(nullptr, commands, relations), E_POINTER);
        EXPECT_TRUE(host.recorder().lines().empty()) << "a missing argument is found before any call";

        // The refusals leave the model usable, so the same call now succeeds.
        EXPECT_EQ((model.get()->*m.member)(cm, commands, relations), S_OK);
        EXPECT_FALSE(host.items().empty());
    }
}

// ---- failures ---------------------------------------------------------------------------------

constexpr HRESULT injected = static_cast<HRESULT>(0x8004DEADu);

// Calls of each registration in order, and which of them hand back an object.
std::vector<bool> object_calls_of(const Group& group)
{
    // Must stay in the same order as registration_calls, since fault call numbers count through
    // both.
    std::vector<bool> calls = {true, true, false};  // creation of the item, of the reference; Define
    if (!group.list.empty()) calls.push_back(false);
    calls.insert(calls.end(), {false, true, true, false});  // Reference set; Items; Item; Items.Add
    return calls;
}

// One injected fault and what the host must hold once the Init stops there.
struct Fault {
    long call;     // 1-based over all calls of the operation
    bool nothing;  // the call gives no object instead of failing
    std::size_t registered_before;
    std::size_t listed;  // references in the registration list afterwards
};

// Each call of the first two items and the last, failing and (for gets) giving nothing.
std::vector<Fault> faults_of(const InitCase& c)
{
    std::vector<Fault> faults;
    const std::size_t items = item_count(c);
    // call counts the calls of every item, skipped ones included, so call numbers stay positions
    // over the whole operation.
    long call = 0;
    std::size_t index = 0, listed = 0;
    for (const Group& g : c.groups)
        for (std::size_t i = 0; i < g.names.size(); ++i, ++index) {
            const std::vector<bool> calls = object_calls_of(g);
            for (std::size_t at = 0; at < calls.size(); ++at) {
                ++call;
                // Only the first two items and the last are faulted, which covers the first, a
                // following and the final registration without testing every call.
                if (index >= 2 && index + 1 != items) continue;
                // A listed item stays in its list once its Add (the fourth call) went through.
                const std::size_t listed_after = listed + (!g.list.empty() && at > 3 ? 1 : 0);
                faults.push_back({call, false, index, listed_after});
                // Only calls that hand back an object can also be made to give nothing.
                if (calls[at]) faults.push_back({call, true, index, listed_after});
            }
            // listed grows after each listed item, so later items start from the count of the
            // items before them.
            if (!g.list.empty()) ++listed;
        }
    return faults;
}

TEST(Registration, AFailureAtAnyCallEndsTheInitThereAndLeaksNothing)
{
    for (const InitCase& c : init_cases()) {
        for (const Fault& f : faults_of(c)) {
            SCOPED_TRACE(std::string(hostsim::init_name(c.init)) + " call " + std::to_string(f.call) +
                         (f.nothing ? " gives nothing" : " fails"));
            // The block below destroys model and host before the count is taken again, so anything
            // they still hold would show as a difference.
            const long baseline = hostsim::live_objects();
            {
                const ComPtr<IDDDataModel> model = new_model();
                hostsim::Host host(model.get());
                host.recorder().enable();
                if (f.nothing) {
                    // give_nothing counts object calls only.
                    long object_call = 0, seen = 0;
                    for (const Group& g : c.groups)
                        for (std::size_t i = 0; i < g.names.size(); ++i)
                            for (bool is_object : object_calls_of(g))
                                if (++seen <= f.call && is_object) ++object_call;
                    host.faults().give_nothing(object_call);
                } else {
                    host.faults().fail_call(f.call, injected);
                }
                // A call that gives nothing makes the Init return E_POINTER; a failing call's own
                // code comes back unchanged.
                EXPECT_EQ(host.init(c.init), f.nothing ? E_POINTER : injected);
                EXPECT_TRUE(host.faults().triggered());
                EXPECT_EQ(host.faults().calls(), f.call) << "no call after the failure";
                EXPECT_EQ(host.items().size(), f.registered_before);
                // Only the Init's own list may gain references; the other list stays empty.
                EXPECT_EQ(hostsim::describe(host.command_list()).members.size(),
                          c.init == InitKind::Commands ? f.listed : 0u);
                EXPECT_EQ(hostsim::describe(host.relation_list()).members.size(),
                          c.init == InitKind::Relations ? f.listed : 0u);
            }
            EXPECT_EQ(hostsim::live_objects(), baseline) << "every object is released";
        }
    }
}

}  // namespace

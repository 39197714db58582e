// Every method body under many scripted users and devices, and against a
// host that fails each call in turn: every run ends within a fixed number of
// host calls, the host sees no breach of the method protocol, every object is
// released, and a failed call ends the run with its status. Users and devices
// are sampled: every answer at each prompt and a cancel at each prompt, with
// the default answer everywhere else, against a device that accepts, refuses,
// stays busy or stays silent.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "frame/catalogue.h"
#include "tests/support/component_fixture.h"

namespace {

using hostsim::Answer;
using hostsim::Reply;

// A status no host call returns by itself.
constexpr HRESULT injected = static_cast<HRESULT>(0x8004F419u);
// No run may take more host calls than this: the longest wait is 31 polling cycles, and each
// lookup through dynamic_variables has the host build that array anew, some 330 calls.
constexpr long call_bound = 20000;
// A user who has answered this many prompts cancels the next, so that a loop the user drives ends.
constexpr std::size_t patience = 24;
// Prompts past this one, where a loop repeats its cycle, take another answer one in four.
constexpr std::size_t every_prompt = 12;
// The same for the runs that fail each call in turn: a loop's later passes repeat the first.
constexpr std::size_t fault_patience = 12;

// The commands the methods send.
constexpr LONG commands[] = {15,  39,  40,  41,  43,  45,  46,  48,  145, 146, 147,
                             168, 175, 192, 193, 194, 199, 201, 203, 210, 211, 212};

// What the user answers at one prompt.
enum class Move { Default, Other, Third, Cancel };

// A list offers its options only: the third move takes the last of two.
Answer answer(std::string_view service, std::u16string_view options, Move move)
{
    if (move == Move::Cancel) return Answer::cancel();
    if (service == "SelectFromList") {
        const auto last = static_cast<LONG>(std::count(options.begin(), options.end(), u';'));
        return Answer::choose(std::min<LONG>(last, move == Move::Default ? 0 : move == Move::Other ? 1 : 2));
    }
    if (service == "GetDevVarValue" || service == "GetLocalVarValue") {
        if (move == Move::Other) return Answer::enter(platform::Variant{});  // nothing entered
        return Answer::enter(platform::Variant{move == Move::Default ? LONG{1} : LONG{2}});
    }
    return Answer::confirm();
}

// A user who makes `move` at prompt `at` and the default move elsewhere.
hostsim::Script user(std::size_t at, Move move, std::size_t limit = patience)
{
    hostsim::Script script;
    auto asked = std::make_shared<std::size_t>(0);
    script.user = [=](std::string_view service, std::u16string_view, std::u16string_view options) {
        const std::size_t k = (*asked)++;
        if (k >= limit) return Answer::cancel();
        return answer(service, options, k == at ? move : Move::Default);
    };
    return script;
}

struct Device {
    const char* name;
    void (*apply)(hostsim::Script&);
};

Reply reply(BYTE code, BYTE status_bytes = 0)
{
    Reply r;
    r.response_code = code;
    r.more_status.fill(status_bytes);
    return r;
}

const Device devices[] = {
    {"accepts",
     [](hostsim::Script& s) {
         s.device[48] = {reply(8), reply(0)};
     }},
    {"reports every status bit", [](hostsim::Script& s) { s.device[48] = {reply(0, 0xFF)}; }},
    {"refuses",
     [](hostsim::Script& s) {
         for (const LONG c : commands) s.device[c] = {reply(6, 0xFF)};
     }},
    {"stays busy", [](hostsim::Script& s) { s.device[48] = {reply(8, 0xFF)}; }},
    {"is silent",
     [](hostsim::Script& s) {
         Reply none;
         none.no_answer = true;
         for (const LONG c : commands) s.device[c] = {none};
     }},
};

// Which calls of a long run fail in turn: its start and its end whole, the
// repeated cycles of a long wait or loop between them one call in seven, or
// fewer, so that no run is failed at more than some 330 places.
bool sampled(long k, long calls)
{
    constexpr long start = 120, end = 60, most_between = 150;
    const long stride = std::max(7L, (calls - start - end) / most_between);
    return k <= start || k > calls - end || k % stride == 0;
}

std::string ascii(std::u16string_view name)
{
    return std::string(name.begin(), name.end());
}

class MethodSweep : public ::testing::TestWithParam<std::u16string_view> {
protected:
    void SetUp() override
    {
        baseline = hostsim::live_objects();
        component.emplace();
        ASSERT_EQ(component->init_all(), S_OK);
    }

    // Once the host is gone, nothing a run made may be left alive.
    void TearDown() override
    {
        component.reset();
        EXPECT_EQ(hostsim::live_objects(), baseline);
    }

    // Runs the method; checks the bound, the protocol and the objects.
    hostsim::MethodRun run(const hostsim::Script& script, const std::string& what)
    {
        hostsim::Host& host = component->host();
        host.faults().clear();
        hostsim::MethodRun result = host.run_method(GetParam(), script);
        EXPECT_LE(host.faults().calls(), call_bound) << what;
        for (const std::string& error : result.protocol_errors) ADD_FAILURE() << what << ": " << error;
        // A method that leaves a missing answer to the host is aborted by it, with the host's notice.
        const bool unanswered =
            std::any_of(result.exchanges.begin(), result.exchanges.end(), [](const auto& e) { return !e.answered; });
        if (unanswered && !result.settings.calls.contains("SetNoDeviceAction")) {
            EXPECT_TRUE(result.aborted) << what;
            EXPECT_TRUE(std::any_of(result.shown.begin(), result.shown.end(), [](const auto& shown) {
                return shown.service == "Host";
            })) << what;
        }
        // A lost answer to command 40 may leave the output fixed: a method that reads the answers itself
        // never hands the loop back after one.
        const bool fix_unanswered = std::any_of(result.exchanges.begin(), result.exchanges.end(),
                                                [](const auto& e) { return e.command == 40 && !e.answered; });
        if (fix_unanswered && result.settings.calls.contains("SetNoDeviceAction")) {
            for (const auto& shown : result.shown)
                EXPECT_FALSE(shown.text.starts_with(u"NOTE-Loop may be returned")) << what;
        }
        return result;
    }

    long baseline = 0;
    std::optional<pelmora_test::ComponentHost> component;
};

TEST_P(MethodSweep, EveryUserAndDeviceEndsWithinTheBound)
{
    for (const Device& device : devices) {
        // The prompts of the default run, one more for a prompt only another answer reaches.
        hostsim::Script plain = user(patience, Move::Default);
        device.apply(plain);
        const hostsim::MethodRun first = run(plain, device.name);
        EXPECT_EQ(first.status, S_OK) << device.name;
        std::size_t prompts = 0;
        for (const auto& shown : first.shown) prompts += shown.answer.has_value();
        prompts = std::min(prompts + 1, patience);

        for (std::size_t at = 0; at < prompts; ++at) {
            if (at >= every_prompt && at % 4 != 0) continue;
            for (const Move move : {Move::Other, Move::Third, Move::Cancel}) {
                hostsim::Script script = user(at, move);
                device.apply(script);
                const std::string what = std::string(device.name) + ", move " + std::to_string(int(move)) +
                                         " at prompt " + std::to_string(at);
                const hostsim::MethodRun result = run(script, what);
                EXPECT_EQ(result.status, S_OK) << what;
            }
        }
    }
}

TEST_P(MethodSweep, AFailureAtEachHostCallEndsTheRunWithIt)
{
    hostsim::Host& host = component->host();
    // The main path, and runs the user cancels at the first and at the second prompt, with each device.
    const std::tuple<const char*, std::size_t, Move> paths[] = {
        {"main path", fault_patience, Move::Default},
        {"cancelled first", 0, Move::Cancel},
        {"cancelled second", 1, Move::Cancel},
    };
    for (const Device& device : devices)
        for (const auto& [path, at, move] : paths) {
            const std::string name = std::string(path) + ", device " + device.name;
            auto script = [&, at = at, move = move] {
                hostsim::Script s = user(at, move, fault_patience);
                device.apply(s);
                return s;
            };
            // Twice: what the host builds on the way (an abort method it resolves), it builds once.
            run(script(), name);
            host.recorder().clear();
            host.recorder().enable();
            const hostsim::MethodRun whole = run(script(), name);
            host.recorder().disable();
            ASSERT_EQ(whole.status, S_OK) << name;
            // The positions to fail: the run's own calls, and those of each item the host builds on the
            // way the first time it builds it (a later build of the same item repeats the same calls).
            std::vector<long> calls, object_calls;
            long unused_results = 0;  // objects a run may do without: ResolveMethod's, and the lookups'
            std::set<std::string> built;
            std::vector<bool> repeated{false};  // per open build: a build seen before, or inside one
            long object_call = 0;
            for (const hostsim::Recorder::Entry& entry : host.recorder().entries()) {
                if (entry.line.starts_with(">> ")) {
                    repeated.push_back(repeated.back() || !built.insert(entry.line).second);
                    continue;
                }
                if (entry.line.starts_with("<< ")) {
                    if (repeated.size() > 1) repeated.pop_back();
                    continue;
                }
                if (entry.call == 0) continue;
                object_call += entry.object_call;
                if (repeated.back()) continue;
                calls.push_back(entry.call);
                if (!entry.object_call) continue;
                object_calls.push_back(object_call);
                for (const char* lookup :
                     {"Kernel.ResolveMethod", "Kernel.ResolveArray", "Kernel.ArrayElement", "Kernel.CollectionMember"})
                    unused_results += entry.line.starts_with(lookup);
            }

            for (std::size_t i = 0; i < calls.size(); ++i) {
                if (!sampled(long(i) + 1, long(calls.size()))) continue;
                const long k = calls[i];
                host.faults().fail_call(k, injected);
                const hostsim::MethodRun result = host.run_method(GetParam(), script());
                EXPECT_TRUE(host.faults().triggered()) << name << ", call " << k;
                EXPECT_EQ(result.status, injected) << name << ", call " << k;
            }
            long passed = 0;
            for (std::size_t i = 0; i < object_calls.size(); ++i) {
                if (!sampled(long(i) + 1, long(object_calls.size()))) continue;
                const long k = object_calls[i];
                host.faults().give_nothing(k);
                const hostsim::MethodRun result = host.run_method(GetParam(), script());
                EXPECT_TRUE(host.faults().triggered()) << name << ", object call " << k;
                passed += result.status == S_OK;
            }
            EXPECT_LE(passed, unused_results) << name;
            host.faults().clear();
        }
}

std::vector<std::u16string_view> method_names()
{
    std::vector<std::u16string_view> names;
    for (const pelmora::MethodEntry& entry : pelmora::method_catalogue) names.push_back(entry.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Methods, MethodSweep, ::testing::ValuesIn(method_names()),
                         [](const auto& info) { return ascii(info.param); });

}  // namespace

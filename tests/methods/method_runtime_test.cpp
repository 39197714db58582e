// The method runtime on fixture bodies: the locals hand-over, the abort check
// and the abort pass, the status polling loop, and failed host calls.
#include "methods/method_runtime.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/hostsim/fake_model.h"

namespace {

using hostsim::Answer;
using hostsim::Reply;
using hostsim_test::FakeModel;
using pelmora::CharArray;
using pelmora::IdArray;
using pelmora::MethodRun;
using pelmora::no_ids;

// A data model whose method bodies are fixture bodies on the runtime; an
// abort pass runs them through this model again.
class RuntimeModel : public FakeModel {
public:
    using RunBody = std::function<void(MethodRun&)>;

    // Looks the body up by the full BSTR name. A name with no fixture body returns S_OK without
    // running and without being recorded in runs. A known body is recorded and then run through
    // run_method_body with dispatch, so any abort method the runtime starts from inside it comes
    // back into this model.
    HRESULT ExecuteMethodBody(IDDKernel* k, IDDComponentModel* cm, BSTR* n, IDDItem** o,
                              VARIANT_BOOL* in_abort) override
    {
        const auto body = run_bodies.find(std::u16string(*n, SysStringLen(*n)));
        if (body == run_bodies.end()) return S_OK;
        runs.emplace_back(*n, SysStringLen(*n));
        return pelmora::run_method_body(k, cm, n, o, in_abort, body->second, &dispatch);
    }

    // Fixture bodies keyed by method name; a test fills them before the run.
    std::map<std::u16string, RunBody> run_bodies;
    std::vector<std::u16string> runs;  // bodies started, in order

    // Set by SetUp and cleared by TearDown; dispatch is a plain function and reaches the model
    // only through this pointer.
    static RuntimeModel* current;

private:
    static HRESULT dispatch(IDDKernel* k, IDDComponentModel* cm, BSTR* n, IDDItem** o, VARIANT_BOOL* in_abort)
    {
        return current->ExecuteMethodBody(k, cm, n, o, in_abort);
    }
};

RuntimeModel* RuntimeModel::current = nullptr;

// "Target.Member" of a trace line ("DDMethodContext#3.Send call 3, ..." gives
// "DDMethodContext.Send"); nested-build frames and notes give "".
std::string member_of(const std::string& line)
{
    const auto space = line.find(' ');
    // std::min takes whichever of space or '(' comes first; when neither occurs, both are npos and
    // the whole line becomes the head.
    const std::string head = line.substr(0, std::min(space, line.find('(')));
    const auto dot = head.find('.');
    // No dot means a nested-run frame or a note, not a member call.
    if (dot == std::string::npos) return "";
    std::string target = head.substr(0, dot);
    // Drops the instance number after '#' so calls on different objects of one type compare equal.
    if (const auto hash = target.find('#'); hash != std::string::npos) target.resize(hash);
    return target + head.substr(dot);
}

class MethodRuntime : public ::testing::Test {
protected:
    // Declares pv and the three methods before init_all, then sets pv to 3, and only then takes
    // the live object count, so leak checks compare against a settled host.
    void SetUp() override
    {
        RuntimeModel::current = model.get();
        model->item(u"pv", DDItemKind::Variable);
        for (const char16_t* name : {u"m", u"cleanup", u"second_cleanup"}) model->item(name, DDItemKind::Method);
        ASSERT_EQ(host.init_all(), S_OK);
        ASSERT_EQ(host.set_value(u"pv", platform::Variant{SHORT{3}}), S_OK);
        baseline = hostsim::live_objects();
    }

    void TearDown() override { RuntimeModel::current = nullptr; }

    // Installs body as method m and records only this run's calls, since the recorder is cleared
    // before the run and disabled after it.
    hostsim::MethodRun run(const hostsim::Script& script, RuntimeModel::RunBody body)
    {
        model->run_bodies[u"m"] = std::move(body);
        host.recorder().clear();
        host.recorder().enable();
        hostsim::MethodRun result = host.run_method(u"m", script);
        host.recorder().disable();
        return result;
    }

    // The members called, in order, without the nested-run frames.
    std::vector<std::string> members()
    {
        std::vector<std::string> out;
        for (const std::string& line : host.recorder().lines())
            if (std::string m = member_of(line); !m.empty()) out.push_back(m);
        return out;
    }

    // model is declared before host so it already exists when host is built from its raw pointer.
    ComPtr<RuntimeModel> model = platform::make_object<RuntimeModel>();
    hostsim::Host host{model.get()};
    // Live object count after SetUp; tests compare against it to show that a run leaves no objects
    // behind.
    long baseline = 0;
};

// Calls every service once. As an abort method nothing ends it, its own Abort included.
void every_service(MethodRun& run)
{
    CharArray& status = run.char_array(u"status", 3);
    CharArray& more = run.char_array(u"xmtr_status", 25);
    IdArray& ids = run.id_array(u"id", 2);
    float& value = run.real(u"value");
    run.method_context();
    // The calls from here to the end are the 25 distinct services that the hand-over test expects
    // to see.
    run.set_comm_status_action(255, 0);
    run.set_device_status_action(255, 0);
    run.set_all_response_codes_action(0);
    run.set_response_code_action(5, 1);
    run.set_no_device_action(0);
    run.set_number_of_retries(3);
    // Adding and then removing second_cleanup leaves it off the list, so it never runs in the
    // abort pass that uses this body.
    run.add_abort_method(u"second_cleanup");
    run.remove_abort_method(u"second_cleanup");
    run.assign_float(u"pv", 1.5f);
    run.assign_integer(u"pv", 3);
    run.float_value(u"pv");
    run.integer_value(u"pv");
    // Fills id slot 0 with pv's id so the acknowledge prompt has an id to show.
    ids.set(0, run.var_id(u"pv"));
    run.acknowledge(u"a", &ids);
    run.delay(1, u"d");
    run.select_from_list(u"s", no_ids, u"x;y");
    run.get_dev_var_value(u"g", no_ids, u"pv");
    run.get_local_var_value(u"l", no_ids, value);
    (void)run.send(3, status);
    (void)run.send_command(3);
    run.get_more_status(status, more);
    run.display_response_status(3, 0);
    run.display_xmtr_status(u"pv", 1);
    run.abort();
    run.process_abort();
}

TEST_F(MethodRuntime, HandOverPrecedesExactlyThePromptsAndTheCheckFollowsExactlyTheThirteen)
{
    // cleanup gets every_service, so the abort pass calls each service once from inside an abort
    // method.
    model->run_bodies[u"cleanup"] = every_service;
    hostsim::Script script;
    // Prompts with no scripted answer do not cancel, so every prompt in the abort method goes
    // through.
    script.cancel_when_out_of_answers = false;
    script.device[3] = {Reply{}};
    script.device[48] = {Reply{}};
    // The top body only arms cleanup and calls process_abort, which starts the abort pass.
    const hostsim::MethodRun result = run(script, [](MethodRun& run) {
        run.method_context();
        run.add_abort_method(u"cleanup");
        run.process_abort();
    });
    ASSERT_EQ(result.status, S_OK);
    // second_cleanup is absent because every_service removes it again before the list is run.
    ASSERT_EQ(model->runs, (std::vector<std::u16string>{u"m", u"cleanup"}));

    const std::set<std::string> prompting{"Acknowledge", "Delay", "SelectFromList", "GetDevVarValue",
                                          "GetLocalVarValue"};
    const std::set<std::string> checked{
        "Abort",          "Acknowledge",      "Delay",         "DisplayResponseStatus", "DisplayXmtrStatus",
        "GetDevVarValue", "GetLocalVarValue", "GetMoreStatus", "ProcessAbort",          "SelectFromList",
        "Send",           "SendCommand",      "VarId"};
    // The calls of the abort method's own context: from its MethodContext to
    // the aborted body's second read of its abort list.
    const std::vector<std::string> all = members();
    std::vector<std::string> calls;
    // The first MethodContext belongs to m and the second to cleanup; calls are collected only
    // from the second one on.
    int contexts = 0;
    for (const std::string& m : all) {
        if (m == "ComponentModel.MethodContext") ++contexts;
        if (contexts < 2 || !m.starts_with("DDMethodContext.")) continue;
        if (m == "DDMethodContext.AbortMethods") break;
        calls.push_back(m.substr(std::string_view("DDMethodContext.").size()));
    }
    std::set<std::string> seen;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const std::string& service = calls[i];
        // These three are skipped: they are neither judged as services nor counted among them.
        if (service == "SetLocals" || service == "Aborted" || service == "AbortMethods") continue;
        seen.insert(service);
        // A service counts as handed over when SetLocals comes right before it, and as checked
        // when Aborted comes right after it; each of these must hold exactly for the services in
        // its set.
        const bool handed = i > 0 && calls[i - 1] == "SetLocals";
        const bool followed = i + 1 < calls.size() && calls[i + 1] == "Aborted";
        EXPECT_EQ(handed, prompting.contains(service)) << service;
        EXPECT_EQ(followed, checked.contains(service)) << service;
    }
    // 25 distinct services, one for each call every_service makes after method_context.
    EXPECT_EQ(seen.size(), 25u);
    // One SetLocals per prompting service and one Aborted per checked service, so no extra
    // hand-overs or checks slip in.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "SetLocals"), 5);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Aborted"), 13);
    EXPECT_EQ(hostsim::live_objects(), baseline);
}

TEST_F(MethodRuntime, EachHandOverShowsTheLocalsAsTheyStandAtThatPrompt)
{
    hostsim::Script script;
    script.cancel_when_out_of_answers = false;
    // Locals are bound by reference, so writing count and level between the prompts changes what
    // the second prompt shows: 1 and 0.5 become 2 and 4.25.
    const hostsim::MethodRun result = run(script, [](MethodRun& run) {
        LONG& count = run.integer(u"count", 1);
        float& level = run.real(u"level", 0.5f);
        run.char_array(u"status", 3);
        run.method_context();
        run.acknowledge(u"count %{count} level %{level}");
        count = 2;
        level = 4.25f;
        run.acknowledge(u"count %{count} level %{level}");
    });
    ASSERT_EQ(result.status, S_OK);
    ASSERT_EQ(result.shown.size(), 2u);
    EXPECT_EQ(result.shown[0].text, u"count 1 level 0.5");
    EXPECT_EQ(result.shown[1].text, u"count 2 level 4.25");
    EXPECT_TRUE(result.protocol_errors.empty());
}

TEST_F(MethodRuntime, AbortPassWithAnEmptyListReadsTheListTwiceAndEnds)
{
    bool went_on = false;
    // A default Script; went_on staying false shows the body is ended at its first prompt.
    const hostsim::MethodRun result = run({}, [&](MethodRun& run) {
        run.method_context();
        run.acknowledge(u"first");
        went_on = true;
    });
    ASSERT_EQ(result.status, S_OK);
    EXPECT_FALSE(went_on);
    const std::vector<std::string> calls = members();
    const auto prompt = std::find(calls.begin(), calls.end(), "DDMethodContext.Acknowledge");
    ASSERT_NE(prompt, calls.end());
    std::vector<std::string> after(prompt + 1, calls.end());
    // Reference-list calls are dropped so only the context calls after the prompt are compared:
    // one abort check, then two reads of the list with nothing run between them.
    std::erase_if(after, [](const std::string& m) { return m.starts_with("DDReferenceList."); });
    EXPECT_EQ(after, (std::vector<std::string>{"DDMethodContext.Aborted", "DDMethodContext.AbortMethods",
                                               "DDMethodContext.AbortMethods"}));
}

TEST_F(MethodRuntime, AbortPassRunsEachEntryWithInAbortTrueThenResolvesEach)
{
    std::vector<std::string> cleanup_saw;
    for (const char16_t* name : {u"cleanup", u"second_cleanup"}) {
        // name is captured by value, so each body records its own method name.
        model->run_bodies[name] = [&, name](MethodRun& run) {
            run.method_context();
            // An abort inside an abort method goes on.
            run.abort();
            cleanup_saw.push_back(to_utf8(name));
        };
    }
    bool went_on = false;
    const hostsim::MethodRun result = run({}, [&](MethodRun& run) {
        run.method_context();
        run.add_abort_method(u"cleanup");
        run.add_abort_method(u"second_cleanup");
        run.acknowledge(u"first");
        went_on = true;
    });
    ASSERT_EQ(result.status, S_OK);
    EXPECT_FALSE(went_on);
    // Both entries ran, in the order they were added.
    EXPECT_EQ(cleanup_saw, (std::vector<std::string>{"cleanup", "second_cleanup"}));
    // One method context per run: m's, then one for each abort method.
    EXPECT_EQ(result.contexts, (std::vector<std::u16string>{u"m", u"cleanup", u"second_cleanup"}));

    const std::vector<std::string> calls = members();
    auto at = std::find(calls.begin(), calls.end(), "DDMethodContext.Acknowledge");
    ASSERT_NE(at, calls.end());
    std::vector<std::string> after(at + 1, calls.end());
    std::erase_if(after, [](const std::string& m) { return m.starts_with("DDReferenceList."); });
    // Per entry, the item is looked up by name and given a fresh MethodContext, and its Abort is
    // followed by one Aborted check that does not end it.
    const std::vector<std::string> one_entry{"ComponentModel.Items",
                                             "Items.Item",
                                             "DDItem.Method",
                                             "DDReference.Name",
                                             "ComponentModel.MethodContext",
                                             "DDMethodContext.Abort",
                                             "DDMethodContext.Aborted"};
    std::vector<std::string> expected{"DDMethodContext.Aborted", "DDMethodContext.AbortMethods"};
    expected.insert(expected.end(), one_entry.begin(), one_entry.end());
    expected.insert(expected.end(), one_entry.begin(), one_entry.end());
    // After both entries the list is read a second time and each entry's method is resolved, one
    // ResolveMethod per entry.
    expected.insert(expected.end(), {"DDMethodContext.AbortMethods", "Kernel.ResolveMethod", "Kernel.ResolveMethod"});
    EXPECT_EQ(after, expected);
}

// Send and SendCommand tell whether the device answered, whatever its response code.
TEST_F(MethodRuntime, SendsTellWhetherTheDeviceAnswered)
{
    Reply refused, silent;
    refused.response_code = 7;
    silent.no_answer = true;
    hostsim::Script script;
    // Command 3 replies in order: code 7 still counts as an answer and no_answer does not, so the
    // sends give true, false, true, false.
    script.device[3] = {refused, silent, Reply{}, silent};
    std::vector<bool> answered;
    const hostsim::MethodRun result = run(script, [&](MethodRun& run) {
        CharArray& status = run.char_array(u"status", 3);
        run.method_context();
        run.set_no_device_action(0);  // the body reads the answers itself
        answered.push_back(run.send(3, status));
        answered.push_back(run.send(3, status));
        answered.push_back(run.send_command(3));
        answered.push_back(run.send_command(3));
    });
    ASSERT_EQ(result.status, S_OK);
    EXPECT_EQ(answered, (std::vector<bool>{true, false, true, false}));
}

// The polling loop against a device that answers command 48 with `first` and
// then `later` for ever: the number of cycles.
struct PollingCase {
    LONG retries;
    BYTE first;
    BYTE later;
    // Expected command 48 exchanges; this is also the expected count of Busy delays and the final
    // number_of_tries.
    std::size_t cycles;
};

class PollingBound : public MethodRuntime, public ::testing::WithParamInterface<PollingCase> {};

TEST_P(PollingBound, MakesAtMostRetriesPlusOneCycles)
{
    const PollingCase c = GetParam();
    hostsim::Script script;
    Reply first, later;
    first.response_code = c.first;
    later.response_code = c.later;
    script.device[48] = {first, later};
    // Starts at -1 so a loop that never writes number_of_tries shows up as a mismatch.
    LONG tries = -1;
    bool busy = false;
    const hostsim::MethodRun result = run(script, [&](MethodRun& run) {
        CharArray& status = run.char_array(u"status", 3);
        CharArray& xmtr_status = run.char_array(u"xmtr_status", 25);
        LONG& number_of_tries = run.integer(u"number_of_tries");
        LONG& delay_time = run.integer(u"delay_time", 10);
        LONG& digital_status_retries = run.integer(u"digital_status_retries", c.retries);
        run.method_context();
        run.status_polling_loop({u"Busy.", number_of_tries, delay_time, digital_status_retries, status, xmtr_status});
        tries = number_of_tries;
        busy = run.still_busy(status);
    });
    ASSERT_EQ(result.status, S_OK);
    EXPECT_EQ(result.exchanges.size(), c.cycles);
    EXPECT_EQ(std::count_if(result.shown.begin(), result.shown.end(),
                            [](const auto& s) { return s.service == "Delay" && s.text == u"Busy."; }),
              std::ptrdiff_t(c.cycles));
    EXPECT_EQ(tries, LONG(c.cycles));
    // Still busy only when the loop used all retries + 1 cycles and the last code was 8. {0, 8, 8,
    // 1} ends busy after its single cycle; {15, 8, 6, 2} stops after the 6 and is not busy.
    EXPECT_EQ(busy, c.cycles == std::size_t(c.retries) + 1 && c.later == 8);
}

// {15, 0, 0, 1}: a first code of 0 ends the loop after one cycle. {30, 8, 8, 31}: a code of 8 for
// ever runs out at retries + 1.
INSTANTIATE_TEST_SUITE_P(Runtime, PollingBound,
                         ::testing::Values(PollingCase{0, 8, 8, 1}, PollingCase{15, 8, 8, 16}, PollingCase{15, 0, 0, 1},
                                           PollingCase{15, 8, 6, 2}, PollingCase{30, 8, 8, 31}));

// The shared steps of an operation in the device: start, start failure,
// polling, still busy, outcome.
struct OperationCase {
    const char* name;
    BYTE start_code;
    // Replies to command 48 in order; the last one answers again when the list runs out, as the
    // two cycles StillBusy gets from one read show.
    std::vector<Reply> status_reads;
    std::vector<std::string> shown;  // service and text
    // Whether the run ends as aborted.
    bool aborted;
};

class OperationSteps : public MethodRuntime, public ::testing::WithParamInterface<OperationCase> {};

Reply status_read(BYTE code, BYTE byte4 = 0)
{
    Reply r;
    r.response_code = code;
    r.more_status[4] = byte4;
    return r;
}

TEST_P(OperationSteps, ShowWhatTheDeviceAnswered)
{
    const OperationCase& c = GetParam();
    hostsim::Script script;
    script.cancel_when_out_of_answers = false;
    script.device[3] = {status_read(c.start_code)};
    script.device[48] = c.status_reads;
    const hostsim::MethodRun result = run(script, [](MethodRun& run) {
        CharArray& status = run.char_array(u"status", 3);
        CharArray& xmtr_status = run.char_array(u"xmtr_status", 25);
        LONG& number_of_tries = run.integer(u"number_of_tries");
        LONG& delay_time = run.integer(u"delay_time", 10);
        // One retry, so at most two polling cycles.
        LONG& digital_status_retries = run.integer(u"digital_status_retries", 1);
        run.method_context();
        (void)run.send(3, status);
        run.start_failure_path(3, status, u"Refused.");
        run.status_polling_loop({u"Busy.", number_of_tries, delay_time, digital_status_retries, status, xmtr_status});
        if (run.still_busy(status)) {
            run.acknowledge(u"Stuck.");
            return;
        }
        run.outcome_test(status, xmtr_status, {4, 0x40, u"pv", u"Failed.", u"Passed."});
    });
    ASSERT_EQ(result.status, S_OK);
    std::vector<std::string> shown;
    for (const auto& s : result.shown) shown.push_back(s.service + ":" + to_utf8(s.text));
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(result.aborted, c.aborted);
}

// Passed: code 0 ends polling after one cycle and byte 4 lacks 0x40. OtherBitsAreNoFailure: 0xBF
// sets every bit but 0x40 and still passes. Failed: 8 then 0 with 0x40 gives two cycles, the
// transmitter status and Failed. StatusReadRefused: code 6 shows the response status and stops.
// StillBusy: 8 with both cycles spent gives Stuck. StartRefused: code 5 on command 3 shows Refused
// and aborts before any polling.
INSTANTIATE_TEST_SUITE_P(
    Runtime, OperationSteps,
    ::testing::Values(
        OperationCase{"Passed", 0, {status_read(0)}, {"Delay:Busy.", "Acknowledge:Passed."}, false},
        OperationCase{
            "OtherBitsAreNoFailure", 0, {status_read(0, 0xBF)}, {"Delay:Busy.", "Acknowledge:Passed."}, false},
        OperationCase{"Failed",
                      0,
                      {status_read(8), status_read(0, 0x40)},
                      {"Delay:Busy.", "Delay:Busy.", "DisplayXmtrStatus:", "Acknowledge:Failed."},
                      false},
        OperationCase{"StatusReadRefused", 0, {status_read(6)}, {"Delay:Busy.", "DisplayResponseStatus:"}, false},
        OperationCase{
            "StillBusy", 0, {status_read(8, 0x40)}, {"Delay:Busy.", "Delay:Busy.", "Acknowledge:Stuck."}, false},
        OperationCase{"StartRefused", 5, {status_read(0)}, {"DisplayResponseStatus:", "Acknowledge:Refused."}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// An abort method is never ended by an abort check: after a refused start
// and its own Abort it goes on to wait for the device.
TEST_F(MethodRuntime, AnAbortMethodGoesOnAfterARefusedStart)
{
    bool polled = false;
    model->run_bodies[u"cleanup"] = [&](MethodRun& run) {
        CharArray& status = run.char_array(u"status", 3);
        CharArray& xmtr_status = run.char_array(u"xmtr_status", 25);
        LONG& number_of_tries = run.integer(u"number_of_tries");
        LONG& delay_time = run.integer(u"delay_time", 10);
        LONG& digital_status_retries = run.integer(u"digital_status_retries", 0);
        run.method_context();
        (void)run.send(3, status);
        run.start_failure_path(3, status, u"Refused.");
        run.status_polling_loop({u"Busy.", number_of_tries, delay_time, digital_status_retries, status, xmtr_status});
        polled = true;
    };
    hostsim::Script script;
    script.cancel_when_out_of_answers = false;
    // Command 3 answers code 7, so start_failure_path takes its refused branch; command 48 answers
    // 0 for the single poll that zero retries allow.
    script.device[3] = {status_read(7)};
    script.device[48] = {status_read(0)};
    const hostsim::MethodRun result = run(script, [](MethodRun& run) {
        run.method_context();
        run.add_abort_method(u"cleanup");
        run.process_abort();
    });
    ASSERT_EQ(result.status, S_OK);
    EXPECT_TRUE(polled);
    std::vector<std::string> shown;
    for (const auto& s : result.shown) shown.push_back(s.service + ":" + to_utf8(s.text));
    // The refused start shows its status and prompt, and the Busy delay proves that polling still
    // ran.
    EXPECT_EQ(shown, (std::vector<std::string>{"DisplayResponseStatus:", "Acknowledge:Refused.", "Delay:Busy."}));
}

// A fixture body that passes every kind of step: locals, prompts, sends, the
// shared routines and an abort pass with a nested run.
void busy_body(MethodRun& run)
{
    CharArray& status = run.char_array(u"status", 3);
    CharArray& xmtr_status = run.char_array(u"xmtr_status", 25);
    IdArray& ids = run.id_array(u"id", 1);
    LONG& number_of_tries = run.integer(u"number_of_tries");
    LONG& delay_time = run.integer(u"delay_time", 10);
    LONG& digital_status_retries = run.integer(u"digital_status_retries", 1);
    run.method_context();
    run.status_action_prologue();
    // Arms cleanup, so ending the run early leads to an abort pass that runs it.
    run.add_abort_method(u"cleanup");
    ids.set(0, run.var_id(u"pv"));
    // %{0} refers to slot 0 of ids, which holds pv's id.
    run.select_from_list(u"Go? %{0}", &ids, u"Yes;No");
    (void)run.send(3, status);
    run.start_failure_path(3, status, u"Refused.");
    run.status_polling_loop({u"Busy.", number_of_tries, delay_time, digital_status_retries, status, xmtr_status});
    run.outcome_test(status, xmtr_status, {4, 0x40, u"pv", u"Failed.", u"Passed."});
    run.acknowledge(u"Cancelled here.");
}

TEST_F(MethodRuntime, AFailedHostCallEndsTheRunWithItsStatusAndLeaksNothing)
{
    model->run_bodies[u"cleanup"] = [](MethodRun& run) {
        run.char_array(u"status", 3);
        run.method_context();
        (void)run.send_command(3);
        run.delay(5, u"Cleaning up.");
    };
    hostsim::Script script;
    // A choice, a confirmation, then a cancel; the whole run reaches cleanup, as the runs check
    // below confirms.
    script.answers = {Answer::choose(0), Answer::confirm(), Answer::cancel()};
    Reply busy, failed;
    busy.response_code = 8;
    // A busy 8 and then 0x40 in byte 4, so busy_body polls twice before its outcome test.
    failed.more_status = {0, 0, 0, 0, 0x40};
    script.device[3] = {Reply{}};
    script.device[48] = {busy, failed};

    // The whole run, to count its calls.
    host.faults().clear();
    const hostsim::MethodRun whole = run(script, busy_body);
    ASSERT_EQ(whole.status, S_OK);
    ASSERT_EQ(model->runs, (std::vector<std::u16string>{u"m", u"cleanup"}));
    // Counts taken from the clean run: every host call, and the calls that return an object; each
    // is then made to fail in turn.
    const long calls = host.faults().calls();
    const long object_calls = host.faults().object_calls();
    // Guards that the run made enough calls for the loops below to mean something.
    ASSERT_GT(calls, 30);

    constexpr HRESULT planted = static_cast<HRESULT>(0x80041234);
    // Fails call k with planted for every k; each failing run must end with that exact status and
    // leave the live object count at its baseline.
    for (long k = 1; k <= calls; ++k) {
        host.faults().fail_call(k, planted);
        const hostsim::MethodRun failed = run(script, busy_body);
        EXPECT_TRUE(host.faults().triggered()) << k;
        EXPECT_EQ(failed.status, planted) << "call " << k;
        EXPECT_EQ(hostsim::live_objects(), baseline) << "call " << k;
    }
    // Every object the run asks for is needed, but for the result of ResolveMethod, which goes unused.
    int passed = 0;
    // Makes the k-th object call return nothing; every such run must still trigger the fault and
    // leak nothing.
    for (long k = 1; k <= object_calls; ++k) {
        host.faults().give_nothing(k);
        const hostsim::MethodRun nothing = run(script, busy_body);
        EXPECT_TRUE(host.faults().triggered()) << k;
        passed += nothing.status == S_OK;
        EXPECT_EQ(hostsim::live_objects(), baseline) << "object call " << k;
    }
    // Only one object call may come back empty while the run still ends with S_OK.
    EXPECT_EQ(passed, 1);
    // Leaves no planted fault for later tests.
    host.faults().clear();
}

}  // namespace

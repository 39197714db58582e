// Method runs: prompts with their placeholders and the scripted user, the
// abort list, and command exchanges with the scripted device.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/collection.h"
#include "tests/hostsim/fake_model.h"

namespace {

using hostsim::Answer;
using hostsim_test::as;
using hostsim_test::create;
using hostsim_test::FakeModel;
using hostsim_test::reference;

// Asks the component model for the context of the run the host started with this name and item;
// EXPECT rather than ASSERT lets a failed call still return, and run turns a null context into
// E_NOINTERFACE.
ComPtr<IDDMethodContext> context_of(IDDComponentModel* cm, BSTR name, IDDItem* obj)
{
    IDDItem* o = obj;
    BSTR n = name;
    ComPtr<IDispatch> context;
    EXPECT_EQ(cm->MethodContext(&o, &n, context.put()), S_OK);
    return as<IDDMethodContext>(context);
}

// The body's locals handed over before a prompt: each by reference to the body's own variable.
HRESULT set_locals(IDDMethodContext* context, std::initializer_list<std::pair<std::u16string_view, VARIANT>> locals)
{
    // Each local goes in under its name as key; the two `missing` arguments fill Add's remaining
    // parameters.
    ComPtr<INameKeyedCollection> collection = create<INameKeyedCollection>(CLSID_NameKeyedCollection);
    for (const auto& [name, item] : locals) {
        platform::Variant key(name), missing;
        // The VARIANT struct is copied as it is, so a by-reference entry still points at the
        // body's own variable.
        VARIANT value = item;
        if (const HRESULT hr = collection->Add(&value, &key, &missing, &missing); FAILED(hr)) return hr;
    }
    INameKeyedCollection* arg = collection.get();
    // An empty list still makes this call, which the host expects before each prompt; without it
    // the run records a protocol error.
    return context->SetLocals(&arg);
}

// The VARIANT only points at `value` and does not own it, so the LONG must stay alive while the
// host may read it through the locals.
VARIANT by_reference(LONG* value)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BYREF | VT_I4;
    v.plVal = value;
    return v;
}

// Same for a float, tagged VT_R4 so the host reads it as a four-byte floating-point value.
VARIANT by_reference(float* value)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BYREF | VT_R4;
    v.pfltVal = value;
    return v;
}

// Each test gets a fresh model and host; SetUp registers the items, builds them all and starts pv
// at SHORT 3.
class MethodRuns : public ::testing::Test {
protected:
    void SetUp() override
    {
        model->item(u"pv", DDItemKind::Variable);
        // status_bits gets one bit-enumeration entry under mask 4, which DisplayXmtrStatus later
        // shows as "Coil open".
        model->item(u"status_bits", DDItemKind::Variable, [](IDDKernel*, IDDComponentModel*, IDispatch* obj) {
            ComPtr<IDDVarType> type;
            as<IDDVariable>(ComPtr<IDispatch>(obj))->get_Type(type.put());
            ComPtr<IDDBitEnumValue> bit = create<IDDBitEnumValue>(CLSID_DDBitEnumValue);
            platform::Bstr text(u"Coil open");
            bit->put_Description(text.get());
            IDDBitEnumValue* arg = bit.get();
            return type->putref_BitEnumeration(4, &arg);
        });
        // Command 3 gets one transaction whose request holds a reference to pv and the constant
        // 254, plus response code 5 described as "Busy".
        model->item(u"cmd", DDItemKind::Command, [](IDDKernel*, IDDComponentModel*, IDispatch* obj) {
            const ComPtr<IDDCommand> command = as<IDDCommand>(ComPtr<IDispatch>(obj));
            command->put_Number(3);
            ComPtr<IDDTransactions> transactions;
            command->get_Transactions(transactions.put());
            ComPtr<IDDTransaction> transaction = create<IDDTransaction>(CLSID_DDTransaction);
            ComPtr<IDDDataItems> request = create<IDDDataItems>(CLSID_DDDataItems);
            LONG one = 1, zero = 0;
            ComPtr<IDDDataItem> variable = create<IDDDataItem>(CLSID_DDDataItem);
            variable->put_ItemType(to_code(DDDataItemType::Reference));
            variable->putref_Reference(reference(u"pv", DDItemKind::Variable).get());
            ComPtr<IDDDataItem> constant = create<IDDDataItem>(CLSID_DDDataItem);
            constant->put_ItemType(to_code(DDDataItemType::Constant));
            constant->put_Constant(platform::Variant{SHORT{254}});
            for (IDDDataItem* item : {variable.get(), constant.get()}) request->Add(&item, &one, &zero);
            transaction->putref_Request(request.get());
            IDDTransaction* t = transaction.get();
            transactions->Add(&t);
            ComPtr<IDDResponseCodes> codes = create<IDDResponseCodes>(CLSID_DDResponseCodes);
            ComPtr<IDDResponseCode> busy = create<IDDResponseCode>(CLSID_DDResponseCode);
            busy->put_Value(5);
            platform::Bstr text(u"Busy");
            busy->put_Description(text.get());
            IDDResponseCode* code = busy.get();
            codes->Add(&code);
            return command->putref_ResponseCodes(codes.get());
        });
        // The method has no body yet; run installs one before each method run.
        model->item(u"m", DDItemKind::Method);
        ASSERT_EQ(host.init_all(), S_OK);
        ASSERT_EQ(host.set_value(u"pv", platform::Variant{SHORT{3}}), S_OK);
    }

    // Runs `body` as the method "m".
    hostsim::MethodRun run(const hostsim::Script& script, std::function<void(IDDMethodContext*)> body)
    {
        // The body for "m" fetches its context from the host's call and returns S_OK once `body`
        // has run, so assertion failures inside `body` show through gtest and not through the
        // run's status.
        model->bodies[u"m"] = [&](IDDKernel*, IDDComponentModel* cm, BSTR name, IDDItem* obj) {
            const ComPtr<IDDMethodContext> context = context_of(cm, name, obj);
            if (!context) return E_NOINTERFACE;
            body(context.get());
            return S_OK;
        };
        // run_method plays the whole method under `script` and returns what happened: the prompts
        // shown, the exchanges, the errors and whether it aborted.
        return host.run_method(u"m", script);
    }

    // Declared before `host` because members are built in declaration order and `host` takes this
    // model's pointer.
    ComPtr<FakeModel> model = platform::make_object<FakeModel>();
    hostsim::Host host{model.get()};
};

// The five scripted answers are used in prompt order: confirm, choose 2, enter 7 into pv, enter
// 9.5 into the local `high`, and cancel, which aborts the run at the fifth prompt.
TEST_F(MethodRuns, PromptsShowTheirPlaceholdersAndTakeTheScriptedAnswers)
{
    hostsim::Script script;
    script.answers = {Answer::confirm(), Answer::choose(2), Answer::enter(platform::Variant{LONG{7}}),
                      Answer::enter(platform::Variant{9.5}), Answer::cancel()};
    LONG low = 4, choice = -1, entered = -1;
    float high = 2.5f;
    VARIANT_BOOL aborted_before = VARIANT_TRUE, aborted_after = VARIANT_FALSE;
    const hostsim::MethodRun result = run(script, [&](IDDMethodContext* context) {
        platform::Bstr pv(u"pv");
        SHORT id = 0;
        ASSERT_EQ(context->VarId(pv.ref(), &id), S_OK);
        // A one-element VT_I4 array holding pv's id, so that the numbered placeholders in the
        // prompt text show pv's value.
        SAFEARRAY* ids = SafeArrayCreateVector(VT_I4, 0, 1);
        LONG at = 0, id_value = id, r = 0;
        SafeArrayPutElement(ids, &at, &id_value);
        platform::Variant var_ids;
        var_ids.vt = VT_ARRAY | VT_I4;
        var_ids.parray = ids;
        platform::Variant no_ids{SHORT{0}};

        ASSERT_EQ(set_locals(context, {{u"low", by_reference(&low)}, {u"high", by_reference(&high)}}), S_OK);
        // The text shows as "Range 4 to 2.5; PV 3, 3%": the named placeholders read the locals
        // through their pointers, both %{0} and %0 read id 0, and the final % stays as text.
        platform::Bstr text(u"Range %{low} to %{high}; PV %{0}, %0%");
        ASSERT_EQ(context->Acknowledge(text.ref(), &var_ids, &r), S_OK);
        ASSERT_EQ(set_locals(context, {}), S_OK);
        platform::Bstr pick(u"Pick"), options(u"a;b;c");
        ASSERT_EQ(context->SelectFromList(pick.ref(), &no_ids, options.ref(), &choice), S_OK);
        ASSERT_EQ(set_locals(context, {}), S_OK);
        platform::Bstr enter(u"Enter");
        // The entered 7 is written to pv in the host, not into `entered`, which receives the
        // service's result of 0.
        ASSERT_EQ(context->GetDevVarValue(enter.ref(), &no_ids, pv.ref(), &entered), S_OK);
        ASSERT_EQ(set_locals(context, {}), S_OK);
        // The entered 9.5 lands in `high` through the pointer given here.
        ASSERT_EQ(context->GetLocalVarValue(enter.ref(), &no_ids, &high, &r), S_OK);
        ASSERT_EQ(context->get_Aborted(&aborted_before), S_OK);
        ASSERT_EQ(context->Acknowledge(text.ref(), &no_ids, &r), S_OK);  // no SetLocals: noted
        // The scripted cancel given to the prompt just before is what sets Aborted.
        ASSERT_EQ(context->get_Aborted(&aborted_after), S_OK);
    });
    ASSERT_EQ(result.status, S_OK);
    ASSERT_EQ(result.shown.size(), 5u);
    EXPECT_EQ(result.shown[0].text, u"Range 4 to 2.5; PV 3, 3%");
    EXPECT_EQ(result.shown[1].service, "SelectFromList");
    EXPECT_EQ(result.shown[1].options, u"a;b;c");
    EXPECT_EQ(choice, 2);
    EXPECT_EQ(entered, 0);
    EXPECT_EQ(host.value(u"pv").lVal, 7);
    EXPECT_EQ(high, 9.5f);
    EXPECT_EQ(aborted_before, VARIANT_FALSE);
    EXPECT_EQ(aborted_after, VARIANT_TRUE) << "the scripted cancel aborts the run";
    EXPECT_TRUE(result.aborted);
    EXPECT_EQ(result.contexts, std::vector<std::u16string>{u"m"});
    // The prompt without SetLocals is still shown and answered; the run only records the protocol
    // error.
    EXPECT_EQ(result.protocol_errors, std::vector<std::string>{"Acknowledge without SetLocals before it"});
}

// An answer its prompt cannot take (the script out of step with the prompts)
// is a protocol error naming the prompt and the answer; an answer it takes is not.
TEST_F(MethodRuns, AnAnswerThePromptCannotTakeIsAProtocolError)
{
    // Makes a BSTR variant from UTF-8 text, for answers that enter text.
    const auto text = [](const char* utf8) { return platform::Variant(std::u16string_view(to_utf16(utf8))); };
    // An empty `error` means the prompt takes the answer: Acknowledge takes confirm or cancel,
    // SelectFromList confirm or a choice from 0 to its last option, GetDevVarValue an entry, and
    // GetLocalVarValue an empty entry or number text.
    const struct {
        std::string service;
        Answer answer;
        std::string error;  // empty: taken
    } cases[] = {
        {"Acknowledge", Answer::confirm(), ""},
        {"Acknowledge", Answer::cancel(), ""},
        {"Acknowledge", Answer::enter(platform::Variant{LONG{5}}), "Acknowledge cannot take the answer enter I4:5"},
        {"Acknowledge", Answer::enter(platform::Variant{}), "Acknowledge cannot take the answer enter nothing"},
        {"Acknowledge", Answer::choose(1), "Acknowledge cannot take the answer choose 1"},
        {"SelectFromList", Answer::confirm(), ""},
        {"SelectFromList", Answer::choose(2), ""},
        {"SelectFromList", Answer::choose(3),
         "SelectFromList cannot take the answer choose 3 (its options are 0 to 2)"},
        {"SelectFromList", Answer::enter(platform::Variant{LONG{1}}),
         "SelectFromList cannot take the answer enter I4:1"},
        {"GetDevVarValue", Answer::enter(text("x")), ""},
        {"GetDevVarValue", Answer::choose(0), "GetDevVarValue cannot take the answer choose 0"},
        {"GetLocalVarValue", Answer::enter(platform::Variant{}), ""},
        {"GetLocalVarValue", Answer::enter(text("4.5")), ""},
        {"GetLocalVarValue", Answer::enter(text("x")),
         "GetLocalVarValue cannot take the answer enter BSTR:\"x\" (it takes a number)"},
        {"GetLocalVarValue", Answer::choose(0), "GetLocalVarValue cannot take the answer choose 0"},
    };
    // Each case runs a fresh method with one prompt and one scripted answer; the prompt is shown
    // either way, and the errors must be exactly the expected one or none.
    for (const auto& c : cases) {
        hostsim::Script script;
        script.answers = {c.answer};
        const hostsim::MethodRun result = run(script, [&](IDDMethodContext* context) {
            platform::Variant no_ids{SHORT{0}};
            platform::Bstr prompt(u"?"), options(u"a;b;c"), pv(u"pv");
            LONG r = 0;
            float local = 0;
            ASSERT_EQ(set_locals(context, {}), S_OK);
            // The service named by the case is chosen; any name not matched earlier falls to
            // GetLocalVarValue.
            const HRESULT asked =
                c.service == "Acknowledge"      ? context->Acknowledge(prompt.ref(), &no_ids, &r)
                : c.service == "SelectFromList" ? context->SelectFromList(prompt.ref(), &no_ids, options.ref(), &r)
                : c.service == "GetDevVarValue" ? context->GetDevVarValue(prompt.ref(), &no_ids, pv.ref(), &r)
                                                : context->GetLocalVarValue(prompt.ref(), &no_ids, &local, &r);
            ASSERT_EQ(asked, S_OK);
        });
        const std::string what = c.service + " " + hostsim::answer_text(c.answer);
        ASSERT_EQ(result.shown.size(), 1u) << what;
        EXPECT_EQ(result.protocol_errors, c.error.empty() ? std::vector<std::string>{} : std::vector{c.error}) << what;
    }
}

// A placeholder whose number no id array can hold shows nothing, as any
// other placeholder that names nothing does.
TEST_F(MethodRuns, APlaceholderNumberTooLargeForAnIdShowsNothing)
{
    // 99999999999999999999 is beyond 64 bits and 4294967296 is 2 to the 32nd, so both placeholders
    // name nothing and the text shows as "abc".
    const hostsim::MethodRun result = run({}, [&](IDDMethodContext* context) {
        platform::Variant no_ids{SHORT{0}};
        LONG r = 0;
        platform::Bstr text(u"a%{99999999999999999999}b%{4294967296}c");
        ASSERT_EQ(set_locals(context, {}), S_OK);
        ASSERT_EQ(context->Acknowledge(text.ref(), &no_ids, &r), S_OK);
    });
    ASSERT_EQ(result.status, S_OK);
    ASSERT_EQ(result.shown.size(), 1u);
    EXPECT_EQ(result.shown[0].text, u"abc");
}

// A user asked at each prompt (the terminal) sees the prompt as shown and
// its answer is recorded with it; Delay asks nothing.
TEST_F(MethodRuns, AnAskedUserSeesEachPromptAndItsAnswerIsKept)
{
    std::vector<std::string> asked;
    hostsim::Script script;
    script.answers = {Answer::cancel()};  // never taken while the user is asked
    // With `user` set, each prompt that needs an answer goes to this callback with its service
    // name, shown text and options, and the scripted cancel is left unused.
    script.user = [&](std::string_view service, std::u16string_view prompt, std::u16string_view options) {
        asked.push_back(std::string(service) + " " + to_utf8(prompt) + " [" + to_utf8(options) + "]");
        return service == "SelectFromList" ? Answer::choose(1) : Answer::confirm();
    };
    LONG choice = -1, r = 0;
    const hostsim::MethodRun result = run(script, [&](IDDMethodContext* context) {
        platform::Variant no_ids{SHORT{0}};
        LONG seconds = 1;
        platform::Bstr wait(u"Wait"), pick(u"Pick"), options(u"a;b"), done(u"Done");
        ASSERT_EQ(set_locals(context, {}), S_OK);
        ASSERT_EQ(context->Delay(&seconds, wait.ref(), &no_ids), S_OK);
        ASSERT_EQ(set_locals(context, {}), S_OK);
        ASSERT_EQ(context->SelectFromList(pick.ref(), &no_ids, options.ref(), &choice), S_OK);
        ASSERT_EQ(set_locals(context, {}), S_OK);
        ASSERT_EQ(context->Acknowledge(done.ref(), &no_ids, &r), S_OK);
    });
    ASSERT_EQ(result.status, S_OK);
    // Delay is shown but not asked, so only two prompts reach the user, and the Acknowledge has
    // empty options.
    EXPECT_EQ(asked, (std::vector<std::string>{"SelectFromList Pick [a;b]", "Acknowledge Done []"}));
    EXPECT_EQ(choice, 1);
    EXPECT_FALSE(result.aborted);
    ASSERT_EQ(result.shown.size(), 3u);
    // The Delay entry has no answer; the SelectFromList entry keeps the user's choice of 1.
    EXPECT_FALSE(result.shown[0].answer.has_value());
    ASSERT_TRUE(result.shown[1].answer.has_value());
    EXPECT_EQ(result.shown[1].answer->choice, 1);
}

// Adds three entries, removes "second" and processes the abort; the remaining entries keep the
// order they were added in.
TEST_F(MethodRuns, TheAbortListKeepsItsOrderAndItsEntriesAreFound)
{
    std::vector<std::u16string> entries;
    VARIANT_BOOL before = VARIANT_TRUE, after = VARIANT_FALSE, fresh = VARIANT_TRUE;
    bool found = false;
    const hostsim::MethodRun result = run({}, [&](IDDMethodContext* context) {
        VARIANT_BOOL ok = VARIANT_FALSE;
        for (const char16_t* name : {u"m", u"second", u"third"}) {
            platform::Bstr text(name);
            ASSERT_EQ(context->AddAbortMethod(text.ref(), &ok), S_OK);
        }
        platform::Bstr second(u"second");
        ASSERT_EQ(context->RemoveAbortMethod(second.ref(), &ok), S_OK);
        ASSERT_EQ(context->get_Aborted(&before), S_OK);
        // ProcessAbort marks the run as aborted, so Aborted turns from false to true.
        ASSERT_EQ(context->ProcessAbort(), S_OK);
        ASSERT_EQ(context->get_Aborted(&after), S_OK);

        ComPtr<IDispatch> list;
        ASSERT_EQ(context->get_AbortMethods(list.put()), S_OK);
        platform::Variant holder;
        // The list is enumerated through its DISPID_NEWENUM property, whose IUnknown is queried
        // for IEnumVARIANT.
        ASSERT_EQ(list->Invoke(DISPID_NEWENUM, DISPATCH_PROPERTYGET, nullptr, 0, &holder), S_OK);
        ComPtr<IEnumVARIANT> enumerator;
        ASSERT_EQ(holder.punkVal->QueryInterface(IEnumVARIANT::iid, enumerator.put_void()), S_OK);
        platform::Variant entry;
        ULONG fetched = 0;
        // Next is asked for one entry at a time until it stops returning S_OK with one fetched.
        while (enumerator->Next(1, &entry, &fetched) == S_OK && fetched == 1) {
            ComPtr<IDDReference> ref = as<IDDReference>(ComPtr<IDispatch>(entry.pdispVal));
            platform::Bstr name;
            ref->get_Name(name.put());
            entries.emplace_back(name.view());
            // The entry for "m" is a reference that the component model's Items resolves back to
            // the method item.
            if (name.view() == u"m") {
                ComPtr<IDDItems> items;
                host.component_model()->get_Items(items.put());
                IDDReference* arg = ref.get();
                ComPtr<IDispatch> item;
                ASSERT_EQ(items->get_Item(&arg, item.put()), S_OK);
                found = bool(item);
            }
            // Next writes into `entry` without releasing what it held, so it is cleared before the
            // next call.
            entry.clear();
        }
        // An abort method's run gets a context of its own.
        ComPtr<IDispatch> view = host.find(u"m", DDItemKind::Method);
        ComPtr<IDDItem> obj;
        as<IDDMethod>(view)->get_Item(obj.put());
        platform::Bstr other(u"third");
        // A context opened with the name "third" starts un-aborted although the current one is
        // aborted, and the run lists it after "m".
        const ComPtr<IDDMethodContext> second_context = context_of(host.component_model(), other.get(), obj.get());
        ASSERT_EQ(second_context->get_Aborted(&fresh), S_OK);
    });
    ASSERT_EQ(result.status, S_OK);
    EXPECT_EQ(entries, (std::vector<std::u16string>{u"m", u"third"}));
    EXPECT_TRUE(found);
    EXPECT_EQ(before, VARIANT_FALSE);
    EXPECT_EQ(after, VARIANT_TRUE);
    EXPECT_EQ(fresh, VARIANT_FALSE);
    EXPECT_EQ(result.contexts, (std::vector<std::u16string>{u"m", u"third"}));
}

// The status-action services keep the last reaction given: per response
// code and per mask where they take one, else per service.
TEST_F(MethodRuns, StatusActionsAreKeptPerCodeAndMask)
{
    // Only the last action per key is kept: code 5 is set to 0 and then 1, so it ends at 1, while
    // code 8 keeps 0; the mask or code is part of the key.
    const hostsim::MethodRun result = run({}, [&](IDDMethodContext* context) {
        BYTE mask = 255, code = 5, other_code = 8;
        LONG zero = 0, one = 1, retries = 3;
        ASSERT_EQ(context->SetCommStatusAction(&mask, &zero), S_OK);
        ASSERT_EQ(context->SetAllResponseCodesAction(&zero), S_OK);
        ASSERT_EQ(context->SetResponseCodeAction(&code, &zero), S_OK);
        ASSERT_EQ(context->SetResponseCodeAction(&other_code, &zero), S_OK);
        ASSERT_EQ(context->SetResponseCodeAction(&code, &one), S_OK);
        ASSERT_EQ(context->SetNumberOfRetries(&retries), S_OK);
    });
    ASSERT_EQ(result.status, S_OK);
    const std::map<std::string, std::vector<LONG>> expected{{"SetCommStatusAction(255)", {0}},
                                                            {"SetAllResponseCodesAction", {0}},
                                                            {"SetResponseCodeAction(5)", {1}},
                                                            {"SetResponseCodeAction(8)", {0}},
                                                            {"SetNumberOfRetries", {3}}};
    EXPECT_EQ(result.settings.calls, expected);
}

// script.device maps a command number to its replies in turn: command 3 answers once with code 5
// and sets pv to 9, and command 48 answers first with five more-status bytes and then stays
// silent.
TEST_F(MethodRuns, CommandsGoToTheScriptedDeviceByNumber)
{
    hostsim::Script script;
    hostsim::Reply busy;
    busy.response_code = 5;
    busy.values.emplace_back(u"pv", platform::Variant{SHORT{9}});
    script.device[3] = {busy};
    hostsim::Reply more;
    more.more_status = {1, 2, 3, 4, 5};
    hostsim::Reply silent;
    silent.no_answer = true;
    script.device[48] = {more, silent};

    std::vector<BYTE> status_bytes, more_bytes;
    LONG first_read = -1, second_read = -1;
    HRESULT unknown = S_OK;
    const hostsim::MethodRun result = run(script, [&](IDDMethodContext* context) {
        LONG zero = 0;
        ASSERT_EQ(context->SetNoDeviceAction(&zero), S_OK);  // the body reads a missing answer itself
        ComPtr<IDDCharArray> status = create<IDDCharArray>(CLSID_DDCharArray);
        ComPtr<IDDCharArray> more_status = create<IDDCharArray>(CLSID_DDCharArray);
        // The status buffer is sized to 3 bytes and the more-status buffer to 25 before the
        // services fill them.
        LONG three = 3, twenty_five = 25, command = 3, r = 0;
        status->SetSize(&three);
        more_status->SetSize(&twenty_five);
        IDDCharArray* s = status.get();
        IDDCharArray* m = more_status.get();
        ASSERT_EQ(context->Send(&command, &s, &r), S_OK);
        SHORT code = 5;
        // Code 5 is shown with the description "Busy" from cmd's response codes.
        ASSERT_EQ(context->DisplayResponseStatus(&command, &code), S_OK);
        // This call takes the first reply for command 48: result 0 and more_status bytes 1 to 5;
        // the second call meets the silent reply and returns non-zero.
        ASSERT_EQ(context->GetMoreStatus(&s, &m, &first_read), S_OK);
        for (LONG i = 0; i < 5; ++i) {
            BYTE b = 0;
            more_status->GetByte(&i, &b);
            more_bytes.push_back(b);
        }
        ASSERT_EQ(context->GetMoreStatus(&s, &m, &second_read), S_OK);
        BYTE b = 0;
        status->GetByte(&zero, &b);
        status_bytes.push_back(b);
        platform::Bstr bits(u"status_bits");
        LONG mask = 4;
        // Mask 4 is the bit enumerated for status_bits, so its description is shown.
        ASSERT_EQ(context->DisplayXmtrStatus(bits.ref(), &mask), S_OK);
        LONG nowhere = 99;
        // No command 99 is registered: the call returns E_INVALIDARG and makes no exchange, which
        // leaves three.
        unknown = context->SendCommand(&nowhere, &r);
    });
    ASSERT_EQ(result.status, S_OK);
    ASSERT_EQ(result.exchanges.size(), 3u);
    EXPECT_EQ(result.exchanges[0].command, 3);
    EXPECT_EQ(result.exchanges[0].response_code, 5);
    ASSERT_EQ(result.exchanges[0].request.size(), 2u);
    // The constant appears as "#254" and comes before pv, although the fixture added pv first.
    EXPECT_EQ(result.exchanges[0].request[0].first, u"#254") << "request items in wire order";
    EXPECT_EQ(result.exchanges[0].request[1].first, u"pv");
    EXPECT_EQ(result.exchanges[0].request[1].second.iVal, 3) << "the request carries the value before the reply";
    // The reply's value for pv is written back, replacing 3 with 9.
    EXPECT_EQ(host.value(u"pv").iVal, 9);
    EXPECT_EQ(first_read, 0);
    EXPECT_NE(second_read, 0);
    EXPECT_EQ(more_bytes, (std::vector<BYTE>{1, 2, 3, 4, 5}));
    EXPECT_EQ(status_bytes, std::vector<BYTE>{0}) << "the silent exchange left the status as it was";
    EXPECT_TRUE(result.exchanges[0].answered);
    EXPECT_FALSE(result.exchanges[2].answered);
    EXPECT_FALSE(result.aborted) << "the body took the missing answer itself";
    ASSERT_EQ(result.shown.size(), 2u);
    EXPECT_EQ(result.shown[0].text, u"Busy");
    EXPECT_EQ(result.shown[1].text, u"Coil open");
    EXPECT_EQ(unknown, E_INVALIDARG);
}

// A device that does not answer: the host tells the user and aborts the
// method, unless the method has set SetNoDeviceAction(0) and reads the
// missing answer itself. The service's result says nothing came either way.
TEST_F(MethodRuns, ASilentDeviceAbortsTheMethodUnlessItTakesTheMissingAnswerItself)
{
    // GetMoreStatus is sent as command 48 and the other services as command 3, each scripted to
    // one silent reply; an unset action and action 1 both abort, only action 0 lets the body go
    // on.
    enum class Service { Send, SendCommand, GetMoreStatus };
    struct Case {
        Service service;
        std::optional<LONG> no_device_action;
        bool aborted;
    };
    const Case cases[] = {
        {Service::Send, std::nullopt, true},
        {Service::SendCommand, std::nullopt, true},
        {Service::GetMoreStatus, std::nullopt, true},
        {Service::Send, 1, true},
        {Service::Send, 0, false},
        {Service::SendCommand, 0, false},
        {Service::GetMoreStatus, 0, false},
    };
    for (const Case& c : cases) {
        const LONG command = c.service == Service::GetMoreStatus ? 48 : 3;
        SCOPED_TRACE(testing::Message() << "command " << command << " action "
                                        << (c.no_device_action ? std::to_string(*c.no_device_action) : "unset"));
        hostsim::Script script;
        hostsim::Reply silent;
        silent.no_answer = true;
        script.device[command] = {silent};
        LONG result_of_service = 0;
        VARIANT_BOOL aborted = VARIANT_FALSE;
        const hostsim::MethodRun result = run(script, [&](IDDMethodContext* context) {
            if (c.no_device_action) {
                LONG action = *c.no_device_action;
                ASSERT_EQ(context->SetNoDeviceAction(&action), S_OK);
            }
            ComPtr<IDDCharArray> status = create<IDDCharArray>(CLSID_DDCharArray);
            ComPtr<IDDCharArray> more_status = create<IDDCharArray>(CLSID_DDCharArray);
            LONG three = 3, twenty_five = 25, number = command;
            status->SetSize(&three);
            more_status->SetSize(&twenty_five);
            IDDCharArray* s = status.get();
            IDDCharArray* m = more_status.get();
            switch (c.service) {
                case Service::Send:
                    ASSERT_EQ(context->Send(&number, &s, &result_of_service), S_OK);
                    break;
                case Service::SendCommand:
                    ASSERT_EQ(context->SendCommand(&number, &result_of_service), S_OK);
                    break;
                case Service::GetMoreStatus:
                    ASSERT_EQ(context->GetMoreStatus(&s, &m, &result_of_service), S_OK);
                    break;
            }
            ASSERT_EQ(context->get_Aborted(&aborted), S_OK);
        });
        ASSERT_EQ(result.status, S_OK);
        // The service reports a non-zero result whether or not the run aborts.
        EXPECT_NE(result_of_service, 0);
        EXPECT_EQ(aborted == VARIANT_TRUE, c.aborted);
        EXPECT_EQ(result.aborted, c.aborted);
        ASSERT_EQ(result.exchanges.size(), 1u);
        EXPECT_FALSE(result.exchanges[0].answered);
        // An abort shows one host message naming the command, with no answer recorded for it.
        if (c.aborted) {
            ASSERT_EQ(result.shown.size(), 1u);
            EXPECT_EQ(result.shown[0].service, "Host");
            EXPECT_EQ(result.shown[0].text, u"No answer from the device to command " +
                                                to_utf16(std::to_string(command)) + u". Method aborted.");
            EXPECT_FALSE(result.shown[0].answer.has_value());
        } else {
            EXPECT_TRUE(result.shown.empty());
        }
    }
}

// A scripted user who answers by default once the answers run out gives up
// after a fixed number of default answers; the answers the script gives do
// not count.
TEST_F(MethodRuns, AScriptedUserGivesUpAfterTheDefaultAnswerLimit)
{
    // With cancel_when_out_of_answers false, prompts past the scripted answers get a default
    // answer until default_answer_limit of them have been given; the next prompt is answered with
    // cancel and the user counts as having given up.
    hostsim::Script script;
    script.cancel_when_out_of_answers = false;
    script.answers = {Answer::choose(1), Answer::confirm(), Answer::confirm()};
    std::size_t prompts = 0;
    const hostsim::MethodRun result = run(script, [&](IDDMethodContext* context) {
        platform::Variant no_ids{SHORT{0}};
        platform::Bstr again(u"Again?");
        VARIANT_BOOL aborted = VARIANT_FALSE;
        LONG r = 0;
        // The bound of ten times the limit ends the loop if the user never gives up.
        while (aborted == VARIANT_FALSE && prompts < 10 * hostsim::default_answer_limit) {
            ASSERT_EQ(set_locals(context, {}), S_OK);
            ASSERT_EQ(context->Acknowledge(again.ref(), &no_ids, &r), S_OK);
            ++prompts;
            ASSERT_EQ(context->get_Aborted(&aborted), S_OK);
        }
    });
    ASSERT_EQ(result.status, S_OK);
    // Three scripted answers, default_answer_limit defaults and the one cancelled prompt: if the
    // limit were 5, that would be 3 + 5 + 1 = 9 prompts.
    EXPECT_EQ(prompts, script.answers.size() + hostsim::default_answer_limit + 1);
    EXPECT_TRUE(result.user_gave_up);
    EXPECT_TRUE(result.aborted);
    ASSERT_TRUE(result.shown.back().answer.has_value());
    EXPECT_EQ(result.shown.back().answer->kind, Answer::Kind::Cancel);
}

// The script's language "de" picks the text that follows "de" in the "|"-separated dictionary
// string.
TEST_F(MethodRuns, ValuesDictionaryTextsAndTheNameOfNothing)
{
    hostsim::Script script;
    script.language = u"de";
    std::u16string german;
    SHORT nothing_id = -1, as_integer = -1;
    double as_float = -1;
    VARIANT_BOOL assigned = VARIANT_TRUE;
    HRESULT unknown = S_OK;
    const hostsim::MethodRun result = run(script, [&](IDDMethodContext* context) {
        platform::Bstr text(u"Flow|fr|Débit|de|Durchfluss|kt|.b.flow.e."), out;
        ASSERT_EQ(context->GetDictionaryString(text.ref(), out.ref()), S_OK);
        german = out.view();
        platform::Bstr pv(u"pv"), nothing(u"!Nothing!"), unknown_name(u"no_such_variable");
        float value = 1.5f;
        // Assign and read back: 1.5 through the float services and 12 through the integer ones.
        ASSERT_EQ(context->AssignFloat(pv.ref(), &value, &assigned), S_OK);
        ASSERT_EQ(context->FloatValue(pv.ref(), &as_float), S_OK);
        LONG whole = 12;
        ASSERT_EQ(context->AssignInteger(pv.ref(), &whole, &assigned), S_OK);
        ASSERT_EQ(context->IntegerValue(pv.ref(), &as_integer), S_OK);
        // "!Nothing!" gets id 0, and assigning to it reports VARIANT_FALSE; `assigned` keeps only
        // this last result.
        ASSERT_EQ(context->VarId(nothing.ref(), &nothing_id), S_OK);
        ASSERT_EQ(context->AssignFloat(nothing.ref(), &value, &assigned), S_OK);
        // An unknown name returns DISP_E_MEMBERNOTFOUND instead of a value.
        unknown = context->IntegerValue(unknown_name.ref(), &as_integer);
    });
    ASSERT_EQ(result.status, S_OK);
    EXPECT_EQ(german, u"Durchfluss");
    EXPECT_EQ(as_float, 1.5);
    EXPECT_EQ(as_integer, 12);
    EXPECT_EQ(nothing_id, 0);
    EXPECT_EQ(assigned, VARIANT_FALSE) << "\"!Nothing!\" is accepted and changes nothing";
    EXPECT_EQ(unknown, DISP_E_MEMBERNOTFOUND);
}

}  // namespace

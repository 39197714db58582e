// The recorder's trace lines, fault injection and live-object accounting.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/hostsim/fake_model.h"

namespace {

using hostsim_test::as;
using hostsim_test::create;
using hostsim_test::FakeModel;

using hostsim_test::label;

class Recorder : public ::testing::Test {
protected:
    // The line the call makes, objects made beforehand.
    std::string line_of(const std::function<void()>& call)
    {
        // Clearing before enabling makes the returned lines belong to this call alone; anything
        // the call needs must be created before line_of runs.
        host.recorder().clear();
        host.recorder().enable();
        call();
        host.recorder().disable();
        const std::vector<std::string> lines = host.recorder().lines();
        // When the call does not make exactly one line, the count is returned in angle brackets so
        // that a mismatch shows how many lines there were.
        return lines.size() == 1 ? lines.front() : "<" + std::to_string(lines.size()) + " lines>";
    }

    hostsim::Host host{nullptr};
};

TEST_F(Recorder, EveryCallBecomesOneLineWithItsArgumentsAndTypes)
{
    const ComPtr<IDDVariable> variable = create<IDDVariable>(CLSID_DDVariable);
    ComPtr<IDDVarType> type;
    variable->get_Type(type.put());
    const ComPtr<IDDEnumValue> entry = create<IDDEnumValue>(CLSID_DDEnumValue);
    const ComPtr<IDDBitEnumValue> bit = create<IDDBitEnumValue>(CLSID_DDBitEnumValue);
    const ComPtr<IDDReference> ref = create<IDDReference>(CLSID_DDReference);
    const ComPtr<IDDArrayElement> element = create<IDDArrayElement>(CLSID_DDArrayElement);
    const ComPtr<IDDDataItem> data = create<IDDDataItem>(CLSID_DDDataItem);
    const std::string V = label(variable.get()), T = label(type.get()), E = label(entry.get()), B = label(bit.get()),
                      R = label(ref.get());

    // The first 11 characters are "DDVariable#", and the type made with the variable carries the
    // next number.
    EXPECT_EQ(T, "DDVarType#" + std::to_string(std::stol(V.substr(11)) + 1)) << "numbered right after its variable";

    // Line shape: object label, member, then "let" for a value put, "set" for an object putref,
    // "get" with "->" and the result, or "call" with its arguments; null objects show as Nothing
    // and empty variants as EMPTY. Cases run in order, so the set of Enumeration(244) comes before
    // its get.
    const struct {
        std::string expected;
        std::function<void()> call;
    } cases[] = {
        {T + ".EnumUpperBound let 253",
         [&] {
             LONG v = 253;
             type->put_EnumUpperBound(&v);
         }},
        {T + ".Enumeration(244) set " + E,
         [&] {
             // This set comes before the get case that follows, so that get reads back E.
             IDDEnumValue* e = entry.get();
             type->putref_Enumeration(244, &e);
         }},
        {T + ".Enumeration(244) get -> " + E,
         [&] {
             ComPtr<IDDEnumValue> out;
             type->get_Enumeration(244, out.put());
         }},
        {T + ".Enumeration(7) get -> Nothing",
         [&] {
             // Nothing was ever stored under key 7, so the get logs Nothing.
             ComPtr<IDDEnumValue> out;
             type->get_Enumeration(7, out.put());
         }},
        {V + ".Type get -> " + T,
         [&] {
             ComPtr<IDDVarType> out;
             variable->get_Type(out.put());
         }},
        {R + ".Define call \"units_code\", 0",
         [&] {
             // The reference is defined here, and the kernel case below then resolves it.
             platform::Bstr name(u"units_code");
             LONG kind = 0;
             ref->Define(name.ref(), &kind);
         }},
        {"Kernel.ResolveVariable call " + R + " -> Nothing",
         [&] {
             // The host has no model, so resolving the defined reference finds nothing.
             IDDReference* r = ref.get();
             ComPtr<IDispatch> out;
             host.kernel()->ResolveVariable(&r, out.put());
         }},
        {T + ".ScalingFactor let R8:0.01",
         [&] {
             platform::Variant v{0.01};
             type->put_ScalingFactor(&v);
         }},
        {T + ".MinValue(0) let I4:16777215",
         [&] {
             LONG i = 0;
             // A variant argument is logged with its type tag, here I4 for the LONG.
             platform::Variant v{LONG{16777215}};
             type->put_MinValue(&i, &v);
         }},
        {T + ".ScalingFactor let EMPTY",
         [&] {
             platform::Variant v;
             type->put_ScalingFactor(&v);
         }},
        {T + ".Size let 2",
         [&] {
             SHORT v = 2;
             type->put_Size(&v);
         }},
        {V + ".Handling(1) let True",
         [&] {
             LONG i = 1;
             variable->put_Handling(&i, VARIANT_TRUE);
         }},
        {V + ".Help let \"Say \\\"é\\\"\\r\\n\"",
         [&] {
             // The recorded string escapes quotes and the CR LF pair, but é is kept as it is.
             platform::Bstr text(u"Say \"é\"\r\n");
             variable->put_Help(text.get());
         }},
        {V + ".Label let null", [&] { variable->put_Label(nullptr); }},
        {V + ".Label let \"\"",
         [&] {
             // An empty string is logged as "" and a null one as null, so the two stay apart.
             platform::Bstr empty(u"");
             variable->put_Label(empty.get());
         }},
        {V + ".Value get -> EMPTY",
         [&] {
             platform::Variant v;
             variable->get_Value(&v);
         }},
        {B + ".Actions set Nothing", [&] { bit->putref_Actions(nullptr); }},
        {label(element.get()) + ".Index get -> 0",
         [&] {
             // The index reads back as 0 even though the out value was preset to -1, so the logged
             // value comes from the element.
             SHORT v = -1;
             element->get_Index(&v);
         }},
        {label(data.get()) + ".Constant let I2:254",
         [&] {
             platform::Variant v{SHORT{254}};
             data->put_Constant(v);
         }},
        {label(data.get()) + ".IsInfo let True", [&] { data->put_IsInfo(VARIANT_TRUE); }},
        {"ComponentModel.Items get -> Items",
         [&] {
             // Host-owned objects such as the component model's items show by name rather than by
             // a numbered label.
             ComPtr<IDDItems> out;
             host.component_model()->get_Items(out.put());
         }},
        {"CommandList.Add call " + R + ", 0, 0",
         [&] {
             // An object argument is logged by its label, followed by the plain numbers.
             IDDReference* r = ref.get();
             LONG zero = 0;
             host.command_list()->Add(&r, &zero, &zero);
         }},
    };
    for (const auto& c : cases) EXPECT_EQ(line_of(c.call), c.expected);

    // Creations carry the host's number of the new object.
    const std::string created = line_of([] { create<IDDEnumValue>(CLSID_DDEnumValue); });
    EXPECT_TRUE(created.starts_with("new DDEnumValue#")) << created;
}

TEST_F(Recorder, RecordsOnlyWhileOnAndClears)
{
    const ComPtr<IDDEnumValue> entry = create<IDDEnumValue>(CLSID_DDEnumValue);
    EXPECT_TRUE(host.recorder().lines().empty());
    // Only the put made while recording is on is logged; the put of 2 after disable leaves no
    // line.
    host.recorder().enable();
    entry->put_Value(1);
    host.recorder().disable();
    entry->put_Value(2);
    EXPECT_EQ(host.recorder().lines(), std::vector<std::string>{label(entry.get()) + ".Value let 1"});
    host.recorder().clear();
    EXPECT_TRUE(host.recorder().lines().empty());
}

// A call still open across a clear ends after it: its tail must not land on a
// line made since, whether lines are kept or streamed.
TEST(RecorderClear, ACallOpenAcrossAClearFinishesNoLaterLine)
{
    // Both modes must end with the same lines, whether they are kept in the recorder or handed to
    // a sink.
    for (const bool streaming : {false, true}) {
        SCOPED_TRACE(streaming ? "streamed" : "kept");
        hostsim::Recorder recorder;
        std::vector<std::string> streamed;
        if (streaming) recorder.stream_to([&](const std::string& line) { streamed.push_back(line); });
        recorder.enable();
        // open gives back a handle that close later finishes; the clear drops the old call, so
        // closing its handle afterwards must write nothing.
        const std::size_t old_call = recorder.open({"Old.Call", 1});
        recorder.clear();
        const std::size_t new_call = recorder.open({"New.Call", 2});
        // The note is made while New.Call is still open, yet its line comes after New.Call's line,
        // since that call was opened first.
        recorder.note("a note");
        recorder.close(old_call, " -> late");
        recorder.close(new_call, " -> done");
        // Streamed and kept lines are joined so that one expectation serves both modes.
        std::vector<std::string> lines = streamed;
        for (const std::string& line : recorder.lines()) lines.push_back(line);
        EXPECT_EQ(lines, (std::vector<std::string>{"New.Call -> done", "a note"}));
    }
}

// Resolves an item array through the kernel, which builds it inside the call.
HRESULT resolve_array(IDDKernel* kernel, std::u16string_view name)
{
    // The resolved array is dropped; only the status is returned, so the build loops can stop on a
    // failure.
    const ComPtr<IDDReference> ref = hostsim_test::reference(name, DDItemKind::ItemArray);
    IDDReference* arg = ref.get();
    ComPtr<IDispatch> array;
    return kernel->ResolveArray(&arg, array.put());
}

// The lines of one build of a variable that resolves an array many times,
// each array's build resolving another array inside it (arrays are built
// again on every resolution), on a fresh host: kept, or streamed to a sink.
struct NestedBuild {
    std::vector<std::string> lines;
    std::size_t most_held = 0;  // the most lines the recorder held at once
};

NestedBuild nested_build(bool streaming)
{
    // Each resolution of "outer" builds it again, and that build resolves "inner", so "inner" is
    // built 500 times.
    constexpr int resolutions = 500;
    NestedBuild result;
    ComPtr<FakeModel> model = platform::make_object<FakeModel>();
    hostsim::Host host{model.get()};
    // The recorder's held entries are sampled inside each inner build, in the sink, and once at
    // the end; the largest sample is kept.
    const auto note_held = [&] { result.most_held = std::max(result.most_held, host.recorder().entries().size()); };
    model->item(u"v", DDItemKind::Variable, [&](IDDKernel* kernel, IDDComponentModel*, IDispatch*) {
        HRESULT hr = S_OK;
        for (int i = 0; i < resolutions && SUCCEEDED(hr); ++i) hr = resolve_array(kernel, u"outer");
        return hr;
    });
    model->item(u"outer", DDItemKind::ItemArray,
                [](IDDKernel* kernel, IDDComponentModel*, IDispatch*) { return resolve_array(kernel, u"inner"); });
    model->item(u"inner", DDItemKind::ItemArray, [&](IDDKernel*, IDDComponentModel*, IDispatch* obj) {
        note_held();
        const ComPtr<IDDArrayElements> elements = create<IDDArrayElements>(CLSID_DDArrayElements);
        return as<IDDArray>(ComPtr<IDispatch>(obj))->putref_Elements(elements.get());
    });
    EXPECT_EQ(host.init_all(), S_OK);
    // The sink is attached before recording starts, so it sees every line of the build.
    if (streaming) {
        host.recorder().stream_to([&](const std::string& line) {
            note_held();
            result.lines.push_back(line);
        });
    }
    host.recorder().enable();
    EXPECT_EQ(host.build(u"v", DDItemKind::Variable), S_OK);
    host.recorder().disable();
    note_held();
    // In kept mode the lines are read only after the build, so the recorder has to have held them
    // all until then.
    if (!streaming) result.lines = host.recorder().lines();
    EXPECT_EQ(model->builds[u"inner"], resolutions);
    return result;
}

TEST(RecorderStreaming, HandsOverTheSameLinesInOrderHoldingOnlyTheOpenNesting)
{
    const NestedBuild kept = nested_build(false);
    const NestedBuild streamed = nested_build(true);
    // 500 nested resolutions each add several lines, so a short trace would mean the nesting was
    // never recorded.
    ASSERT_GT(kept.lines.size(), 5000u);
    // A resolution's line comes before the build made inside it, with its result.
    const auto resolution = std::find_if(kept.lines.begin(), kept.lines.end(), [](const std::string& line) {
        return line.starts_with("Kernel.ResolveArray call DDReference#");
    });
    ASSERT_NE(resolution, kept.lines.end());
    EXPECT_TRUE(resolution->find(" -> DDArray#") != std::string::npos) << *resolution;
    // The resolution's line, with its result already filled in, comes before the lines of the
    // build nested inside it.
    EXPECT_EQ(*(resolution + 1), ">> ComputeArrayAttrs \"outer\"");

    EXPECT_EQ(streamed.lines, kept.lines);
    // Kept mode holds every line until the end, while streaming holds only the lines of calls
    // still open, never more than 10.
    EXPECT_EQ(kept.most_held, kept.lines.size());
    EXPECT_LE(streamed.most_held, 10u) << "the recorder keeps lines it could have handed over";
}

// A variable whose build makes a fixed run of calls: two gets and a creation among them.
class Faults : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The calls are chained so that the first failure or null skips every later step; a null
        // object becomes E_POINTER.
        model->item(u"v", DDItemKind::Variable, [](IDDKernel*, IDDComponentModel*, IDispatch* obj) {
            const ComPtr<IDDVariable> variable = as<IDDVariable>(ComPtr<IDispatch>(obj));
            platform::Bstr text(u"Label");
            HRESULT hr = variable->put_Label(text.get());
            ComPtr<IDDVarType> type;
            if (SUCCEEDED(hr)) hr = variable->get_Type(type.put());
            if (SUCCEEDED(hr) && !type) hr = E_POINTER;
            ComPtr<IDDEnumValue> entry;
            if (SUCCEEDED(hr))
                hr = CoCreateInstance(CLSID_DDEnumValue, nullptr, CLSCTX_INPROC_SERVER, IDDEnumValue::iid,
                                      entry.put_void());
            if (SUCCEEDED(hr) && !entry) hr = E_POINTER;
            IDDEnumValue* arg = entry.get();
            if (SUCCEEDED(hr)) hr = type->putref_Enumeration(1, &arg);
            ComPtr<IDDClassFlags> flags;
            if (SUCCEEDED(hr)) hr = variable->get_Class(flags.put());
            if (SUCCEEDED(hr) && !flags) hr = E_POINTER;
            return hr;
        });
        ASSERT_EQ(host.init_all(), S_OK);
    }

    ComPtr<FakeModel> model = platform::make_object<FakeModel>();
    hostsim::Host host{model.get()};
};

constexpr HRESULT injected = static_cast<HRESULT>(0x8004F001u);

TEST_F(Faults, TheKthCallFailsWithTheChosenStatusAndDoesNothing)
{
    // A clean build after clearing counts the calls: 5 in all, 3 of them returning objects (Type,
    // new, Class).
    host.faults().clear();
    ASSERT_EQ(host.build(u"v", DDItemKind::Variable), S_OK);
    const long calls = host.faults().calls();
    ASSERT_EQ(calls, 5);  // Label, Type, new, Enumeration, Class
    EXPECT_EQ(host.faults().object_calls(), 3);

    for (long k = 1; k <= calls; ++k) {
        host.recorder().clear();
        host.recorder().enable();
        // Failing call k lets calls 1 to k-1 run and skips the rest, so exactly k lines are left
        // and the last one names the injected status.
        host.faults().fail_call(k, injected);
        EXPECT_EQ(host.build(u"v", DDItemKind::Variable), injected) << k;
        EXPECT_TRUE(host.faults().triggered()) << k;
        host.recorder().disable();
        const std::vector<std::string> lines = host.recorder().lines();
        ASSERT_EQ(lines.size(), std::size_t(k)) << k;
        EXPECT_TRUE(lines.back().ends_with(" failed " + status_name(injected))) << lines.back();
    }
    // The failed write left the label as it was.
    const ComPtr<IDispatch> v = host.find(u"v", DDItemKind::Variable);
    // With injection off the label is set to "Other"; failing call 1, the label write, must then
    // leave "Other" in place.
    host.faults().clear();
    platform::Bstr other(u"Other");
    ASSERT_EQ(as<IDDVariable>(v)->put_Label(other.get()), S_OK);
    host.faults().fail_call(1, injected);
    ASSERT_EQ(host.build(u"v", DDItemKind::Variable), injected);
    // The snapshot is scanned for the Label member, whose text is shown quoted.
    for (const auto& [key, value] : hostsim::describe(v.get()).members) {
        if (key == "Label") {
            EXPECT_EQ(value.text, "\"Other\"");
        }
    }
}

TEST_F(Faults, TheKthObjectCallSucceedsWithNothing)
{
    const struct {
        long k;
        std::string line_start;
    } cases[] = {{1, ".Type get -> Nothing"}, {2, "new DDEnumValue -> Nothing"}, {3, ".Class get -> Nothing"}};
    for (const auto& c : cases) {
        host.recorder().clear();
        host.recorder().enable();
        // The k-th object call succeeds but gives null, and the build's null check turns that into
        // E_POINTER; the chain stops there, so that call's line is the last one.
        host.faults().give_nothing(c.k);
        EXPECT_EQ(host.build(u"v", DDItemKind::Variable), E_POINTER) << c.k;
        EXPECT_TRUE(host.faults().triggered());
        host.recorder().disable();
        EXPECT_TRUE(host.recorder().lines().back().ends_with(c.line_start)) << host.recorder().lines().back();
    }
}

TEST_F(Faults, AFailedCreationReturnsTheStatusAndNoObject)
{
    // The creation is the next call, so it fails with the chosen status and leaves its out pointer
    // null.
    host.faults().fail_call(1, E_OUTOFMEMORY);
    ComPtr<IDDReference> ref;
    EXPECT_EQ(CoCreateInstance(CLSID_DDReference, nullptr, CLSCTX_INPROC_SERVER, IDDReference::iid, ref.put_void()),
              E_OUTOFMEMORY);
    EXPECT_FALSE(ref);
}

TEST(LiveObjects, EveryHostObjectIsReleasedWithTheHost)
{
    const long baseline = hostsim::live_objects();
    {
        ComPtr<FakeModel> model = platform::make_object<FakeModel>();
        model->item(u"v", DDItemKind::Variable, [](IDDKernel*, IDDComponentModel*, IDispatch* obj) {
            ComPtr<IDDItem> view;
            return as<IDDVariable>(ComPtr<IDispatch>(obj))->get_Item(view.put());
        });
        model->item(u"c", DDItemKind::Command);
        hostsim::Host host(model.get());
        ASSERT_EQ(host.init_all(), S_OK);
        ASSERT_EQ(host.build_all(), S_OK);
        EXPECT_GT(hostsim::live_objects(), baseline);

        // What the component makes and drops while the host lives is released at once.
        const long before = hostsim::live_objects();
        // Call 1, the variable creation, succeeds and the variable is dropped at once; call 2, the
        // reference creation, fails. The count must come back to its earlier value.
        host.faults().fail_call(2, injected);
        create<IDDVariable>(CLSID_DDVariable);
        ComPtr<IDDReference> ref;
        EXPECT_EQ(CoCreateInstance(CLSID_DDReference, nullptr, CLSCTX_INPROC_SERVER, IDDReference::iid, ref.put_void()),
                  injected);
        EXPECT_EQ(hostsim::live_objects(), before);
    }
    // Once the host and model are gone, every object they made has been released.
    EXPECT_EQ(hostsim::live_objects(), baseline);
}

}  // namespace

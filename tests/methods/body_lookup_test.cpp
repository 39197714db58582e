// What the method runtime adds for the standard bodies, on a small made-up
// description: the lookup of a dynamic_variables[1] member by statement, with
// its messages and the name its service still receives, and dictionary texts
// stored in a character array and shown from it.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "frame/host_calls.h"
#include "frame/references.h"
#include "methods/method_runtime.h"
#include "tests/hostsim/fake_model.h"

namespace {

using namespace pelmora;
using hostsim_test::FakeModel;

// What element 1 of dynamic_variables names, if anything.
struct ElementOne {
    const char16_t* item;  // null: the array has no element 1
    DDItemKind kind;
};

// A description whose dynamic_variables holds ElementOne; the collection
// "pv_set" has ANALOG_VALUE (a variable) and MENU (a menu). Bodies run on the runtime.
class LookupModel : public FakeModel {
public:
    using RunBody = std::function<void(MethodRun&)>;

    // Every model has the items flow_analog_value, pv_menu, the method m and the collection
    // pv_set. The dynamic_variables array is added only when with_array is set. element_one is
    // captured by value, so the array's builder can still use it after the constructor has
    // returned.
    LookupModel(bool with_array, ElementOne element_one)
    {
        item(u"flow_analog_value", DDItemKind::Variable);
        item(u"pv_menu", DDItemKind::Menu);
        item(u"m", DDItemKind::Method);
        // The builder receives the new collection as an IDispatch. It attaches a member list
        // first, because each Add below goes through get_Members.
        item(u"pv_set", DDItemKind::Collection, [](IDDKernel*, IDDComponentModel*, IDispatch* obj) {
            return guarded([&] {
                const ComPtr<IDDCollection> collection = hostsim_test::as<IDDCollection>(ComPtr<IDispatch>(obj));
                check(collection->putref_Members(
                    hostsim_test::create<IDDCollectionMembers>(CLSID_DDCollectionMembers).get()));
                // Only these two names resolve: ANALOG_VALUE to a variable and MENU to a menu. Any
                // other name, such as the ALARM_CODE the tests use, matches no member.
                const std::pair<const char16_t*, ElementOne> members[] = {
                    {u"ANALOG_VALUE", {u"flow_analog_value", DDItemKind::Variable}},
                    {u"MENU", {u"pv_menu", DDItemKind::Menu}},
                };
                for (const auto& [name, target] : members) {
                    const ComPtr<IDDCollectionMember> member =
                        hostsim_test::create<IDDCollectionMember>(CLSID_DDCollectionMember);
                    check(member->put_Name(platform::Bstr(name).get()));
                    check(member->putref_Reference(define_reference(target.item, target.kind).get()));
                    // Add takes the address of an interface pointer, so the raw pointer is copied
                    // to a local. member keeps its own reference until the end of the iteration.
                    IDDCollectionMember* raw = member.get();
                    check(get<IDDCollectionMembers>(collection.get(), &IDDCollection::get_Members)->Add(&raw));
                }
            });
        });
        // Returning here leaves the description with no dynamic_variables item at all, which is
        // the "no array" case.
        if (!with_array) return;
        item(
            u"dynamic_variables", DDItemKind::ItemArray, [element_one](IDDKernel*, IDDComponentModel*, IDispatch* obj) {
                return guarded([&] {
                    const ComPtr<IDDArray> array = hostsim_test::as<IDDArray>(ComPtr<IDispatch>(obj));
                    // The element list is attached even when it stays empty, so the array exists
                    // but has no element 1.
                    check(array->putref_Elements(hostsim_test::create<IDDArrayElements>(CLSID_DDArrayElements).get()));
                    if (!element_one.item) return;
                    const ComPtr<IDDArrayElement> element = hostsim_test::create<IDDArrayElement>(CLSID_DDArrayElement);
                    // The lookup reads element 1, so the element is found only at this index.
                    check(element->put_Index(1));
                    check(element->putref_Reference(define_reference(element_one.item, element_one.kind).get()));
                    IDDArrayElement* raw = element.get();
                    LONG zero = 0;
                    check(get<IDDArrayElements>(array.get(), &IDDArray::get_Elements)->Add(&raw, &zero, &zero));
                });
            });
    }

    // Every method the host runs executes the one stored body, whatever name it is asked for.
    HRESULT ExecuteMethodBody(IDDKernel* k, IDDComponentModel* cm, BSTR* n, IDDItem** o,
                              VARIANT_BOOL* in_abort) override
    {
        return run_method_body(k, cm, n, o, in_abort, body);
    }

    // Each test sets this after host.init_all and before running the method. It is used only when
    // a body executes.
    RunBody body;
};

// Two statements naming the same member, each with its own position.
constexpr DynamicMemberReference first_statement{u"ANALOG_VALUE", device_source, 1074, 43, 49};
// The numbers after the source are a line and two columns. A message that element 1 is not a
// collection cites the first column, as in 1074, 43. Messages about the member cite the second, as
// in 1074, 49.
constexpr DynamicMemberReference second_statement{u"ANALOG_VALUE", common_practice_2_library, 435, 63, 69};

struct Outcome {
    HRESULT status = S_OK;
    std::vector<std::u16string> names;     // what each AssignFloat received
    std::vector<std::u16string> messages;  // the message log
};

// Each call builds its own model and host, so cases share no state. The body is installed after
// init_all. The recorder is enabled just before the run, so only the method's calls are recorded.
Outcome run_two_statements(bool with_array, ElementOne element_one, const char16_t* member)
{
    const ComPtr<LookupModel> model = platform::make_object<LookupModel>(with_array, element_one);
    hostsim::Host host(model.get());
    EXPECT_EQ(host.init_all(), S_OK);
    model->body = [member](MethodRun& run) {
        run.method_context();
        // Each statement is copied before its member is replaced, which leaves the constants
        // untouched. assign_float gets whatever the lookup returns, so each statement yields one
        // AssignFloat even when the lookup fails.
        for (DynamicMemberReference reference : {first_statement, second_statement}) {
            reference.member = member;
            run.assign_float(run.lookup_dynamic_member(reference), 4.0f);
        }
    };
    host.recorder().enable();
    Outcome outcome;
    outcome.status = host.run_method(u"m", {}).status;
    for (const std::string& line : host.recorder().lines()) {
        const std::string call = ".AssignFloat call \"";
        // The name is the text between the quote that follows the call marker and the next quote.
        // From .AssignFloat call "flow_analog_value" it takes flow_analog_value. Each byte becomes
        // one char16_t, which keeps ASCII names intact.
        if (const auto at = line.find(call); at != std::string::npos) {
            const std::string name = line.substr(at + call.size(), line.find('"', at + call.size()) - at - call.size());
            outcome.names.emplace_back(name.begin(), name.end());
        }
    }
    outcome.messages = host.messages();
    return outcome;
}

TEST(BodyLookup, EachStatementLooksUpAfreshAndItsServiceStillRuns)
{
    // This is the name the service receives when a lookup finds nothing.
    const std::u16string nothing = u"!Nothing!";
    // The expected prefixes give the source, the line and the member's column. The second source
    // is written with its backslashes doubled.
    auto at_first = [](std::u16string_view text) {
        return std::u16string(u"K419E0201.ddl:1074, 49: ") + std::u16string(text);
    };
    auto at_second = [](std::u16string_view text) {
        return std::u16string(u"00\\\\03\\\\0702\\\\CMN7_2.DDL: 435, 69: ") + std::u16string(text);
    };
    struct Case {
        const char* what;
        bool with_array;
        ElementOne element_one;
        const char16_t* member;
        std::u16string name;
        std::vector<std::u16string> messages;
    };
    const ElementOne collection{u"pv_set", DDItemKind::Collection};
    // A missing array or a missing element 1 gives Nothing with no message. Three cases each give
    // one message per statement while the service still receives Nothing: an element 1 that is not
    // a collection, a member name with no match, and a member that is not a variable.
    const Case cases[] = {
        {"found", true, collection, u"ANALOG_VALUE", u"flow_analog_value", {}},
        {"no array", false, collection, u"ANALOG_VALUE", nothing, {}},
        {"no element 1", true, {nullptr, DDItemKind::Collection}, u"ANALOG_VALUE", nothing, {}},
        {"element 1 is a variable",
         true,
         {u"flow_analog_value", DDItemKind::Variable},
         u"ANALOG_VALUE",
         nothing,
         {u"K419E0201.ddl:1074, 43: reference must evaluate to collections",
          u"00\\\\03\\\\0702\\\\CMN7_2.DDL: 435, 63: reference must evaluate to collections"}},
        {"no such member",
         true,
         collection,
         u"ALARM_CODE",
         nothing,
         {at_first(u"reference evaluates to Nothing"), at_second(u"reference evaluates to Nothing")}},
        {"member is a menu",
         true,
         collection,
         u"MENU",
         nothing,
         {at_first(u"reference must evaluate to variables"), at_second(u"reference must evaluate to variables")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = run_two_statements(c.with_array, c.element_one, c.member);
        // A failed lookup is reported only in the message log; the run itself still ends with
        // S_OK.
        EXPECT_EQ(outcome.status, S_OK);
        // Two equal names, plus one message per statement where messages are expected, show that
        // the second statement does its own lookup.
        EXPECT_EQ(outcome.names, (std::vector<std::u16string>{c.name, c.name}));
        EXPECT_EQ(outcome.messages, c.messages);
    }
}

TEST(BodyDictionaryTexts, ALookedUpTextIsStoredAndShownFromItsArrayAfterTheHandOver)
{
    // ElementOne{} has a null item, so the array exists without element 1. This test does not use
    // the array.
    const ComPtr<LookupModel> model = platform::make_object<LookupModel>(true, ElementOne{});
    hostsim::Host host(model.get());
    ASSERT_EQ(host.init_all(), S_OK);
    model->body = [](MethodRun& run) {
        // Both arrays hold 20 characters. The locals are declared before method_context is called.
        CharArray& prompt = run.char_array(u"disp_string1", 20);
        CharArray& options = run.char_array(u"disp_string2", 20);
        float& low = run.real(u"low", 4.0f);
        run.method_context();
        // The script picks fr, so the French variant of each text is the one stored. With low at
        // 4, "De %{low}" shows as "De 4".
        run.load_dictionary_text(prompt, u"From %{low}|fr|De %{low}|de|Von %{low}");
        run.load_dictionary_text(options, u"Yes;No|fr|Oui;Non|de|Ja;Nein");
        run.select_from_list(prompt, no_ids, options);
        run.get_local_var_value(prompt, no_ids, low);
        // The default text is 28 characters, longer than the 20-character array. The French
        // "Court" is the variant that is stored and acknowledged.
        run.acknowledge(run.load_dictionary_text(prompt, u"A text longer than the array|fr|Court"));
    };
    hostsim::Script script;
    script.language = u"fr";
    // The answers serve, in order, the list (option 1), the entry for low (2.5) and the
    // acknowledge.
    script.answers = {hostsim::Answer::choose(1), hostsim::Answer::enter(platform::Variant{2.5}),
                      hostsim::Answer::confirm()};
    host.recorder().enable();
    const hostsim::MethodRun run = host.run_method(u"m", script);
    ASSERT_EQ(run.status, S_OK);
    ASSERT_EQ(run.shown.size(), 3u);
    EXPECT_EQ(run.shown[0].text, u"De 4");
    EXPECT_EQ(run.shown[0].options, u"Oui;Non");
    // The entry prompt still shows 4, because the entered 2.5 is not yet in low when the prompt is
    // formatted.
    EXPECT_EQ(run.shown[1].text, u"De 4");
    EXPECT_EQ(run.shown[2].text, u"Court");
    EXPECT_TRUE(run.protocol_errors.empty());

    // The text is read from the array only after the locals are handed over.
    std::vector<std::string> calls;
    // Matching "." + name + " " keeps GetString from matching GetDictionaryString, since the dot
    // must come right before the name.
    for (const std::string& line : host.recorder().lines())
        for (const char* member : {"GetDictionaryString", "SetString", "SetLocals", "GetString", "SelectFromList",
                                   "GetLocalVarValue", "Acknowledge"})
            if (line.find(std::string(".") + member + " ") != std::string::npos) calls.push_back(member);
    // Each load is a GetDictionaryString followed by a SetString into the array. Each display
    // starts with SetLocals and then reads back with GetString. SelectFromList reads twice, once
    // for its prompt and once for its options.
    const std::vector<std::string> expected{
        "GetDictionaryString", "SetString", "GetDictionaryString", "SetString",
        "SetLocals",           "GetString", "GetString",           "SelectFromList",
        "SetLocals",           "GetString", "GetLocalVarValue",    "GetDictionaryString",
        "SetString",           "SetLocals", "GetString",           "Acknowledge"};
    EXPECT_EQ(calls, expected);
}

TEST(BodyArithmetic, AValueBeyondSinglePrecisionHasNoSinglePrecisionForm)
{
    // 4.019999980926514 is the double nearest the float 4.02 and converts to it. -FLT_MAX is
    // exactly representable, so it converts too.
    EXPECT_EQ(single_precision(4.019999980926514), 4.02f);
    EXPECT_EQ(single_precision(-double(std::numeric_limits<float>::max())), -std::numeric_limits<float>::max());
    // Values past the float range, NaN and infinity all yield an empty optional.
    for (const double bad :
         {1e39, -1e39, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        EXPECT_FALSE(single_precision(bad).has_value()) << bad;
    }
}

}  // namespace

// A prompt's number placeholder shows the variable's value as a host shows
// it: an enumerated value as its entry's text in the run's language, a float
// in its display format, anything else as the number.
#include <gtest/gtest.h>

#include "tests/hostsim/fake_model.h"

namespace {

using hostsim_test::as;
using hostsim_test::create;
using hostsim_test::FakeModel;

// A builder giving the variable's type a type code, a display format and enumeration entries.
FakeModel::Builder typed(DDVarTypeCode code, const char16_t* format,
                         std::vector<std::pair<LONG, const char16_t*>> entries = {})
{
    // The builder captures by value, so the format and the entries are still alive whenever the
    // host runs it on the variable's object; it fills in the variable's own type part rather than
    // a new one.
    return [=](IDDKernel*, IDDComponentModel*, IDispatch* obj) {
        ComPtr<IDDVarType> type;
        as<IDDVariable>(ComPtr<IDispatch>(obj))->get_Type(type.put());
        LONG type_code = to_code(code);
        type->put_TypeCode(&type_code);
        if (format) {
            platform::Bstr text(format);
            type->put_DisplayFormat(text.ref());
        }
        // Each entry is stored under its own value, so value 1 lands under Enumeration(1), the key
        // the placeholder's value looks up.
        for (const auto& [value, description] : entries) {
            ComPtr<IDDEnumValue> entry = create<IDDEnumValue>(CLSID_DDEnumValue);
            entry->put_Value(value);
            platform::Bstr text(description);
            entry->put_Description(text.get());
            IDDEnumValue* arg = entry.get();
            type->putref_Enumeration(value, &arg);
        }
        return S_OK;
    };
}

struct PlaceholderCase {
    const char* name;
    const char16_t* variable;
    platform::Variant value;
    const char16_t* language;
    const char16_t* shown;
};

class PlaceholderValues : public ::testing::TestWithParam<PlaceholderCase> {};

TEST_P(PlaceholderValues, ShowTheValueAsAHostShowsIt)
{
    const PlaceholderCase& c = GetParam();
    ComPtr<FakeModel> model = platform::make_object<FakeModel>();
    model->item(u"result", DDItemKind::Variable,
                typed(DDVarTypeCode::Enumerated, nullptr, {{0, u"Not Run"}, {1, u"Pass|de|Bestanden|fr|Réussi"}}));
    // Format "9.2f" gives a width of 9 with two decimals, so 2.5 shows as five spaces followed by
    // "2.50".
    model->item(u"rate", DDItemKind::Variable, typed(DDVarTypeCode::Float, u"9.2f"));
    model->item(u"plain_rate", DDItemKind::Variable, typed(DDVarTypeCode::Float, nullptr));
    // The integer has a format of "5d", yet the case expects "42" with no padding: only floats are
    // shown through their display format.
    model->item(u"count", DDItemKind::Variable, typed(DDVarTypeCode::Integer, u"5d"));
    model->item(u"m", DDItemKind::Method);
    hostsim::Host host(model.get());
    ASSERT_EQ(host.init_all(), S_OK);
    // The value is set after init_all, before the method runs, and the placeholder reads it at
    // that point.
    ASSERT_EQ(host.set_value(c.variable, c.value), S_OK);

    // The body is installed per case and captures the case by reference; it runs only inside
    // run_method below, while c is still alive.
    model->bodies[u"m"] = [&](IDDKernel*, IDDComponentModel* cm, BSTR name, IDDItem* obj) {
        IDDItem* o = obj;
        BSTR n = name;
        ComPtr<IDispatch> made;
        // MethodContext takes the item and the name through pointers, so local copies are passed.
        EXPECT_EQ(cm->MethodContext(&o, &n, made.put()), S_OK);
        const ComPtr<IDDMethodContext> context = as<IDDMethodContext>(made);
        platform::Bstr variable(c.variable);
        SHORT id = 0;
        EXPECT_EQ(context->VarId(variable.ref(), &id), S_OK);
        // A one-element VT_I4 array holding the variable's id; the placeholder %{0} refers to its
        // element 0.
        SAFEARRAY* ids = SafeArrayCreateVector(VT_I4, 0, 1);
        LONG at = 0, id_value = id, r = 0;
        SafeArrayPutElement(ids, &at, &id_value);
        platform::Variant var_ids;
        var_ids.vt = VT_ARRAY | VT_I4;
        var_ids.parray = ids;
        // An empty collection of locals is set on the context before the prompt is shown.
        ComPtr<INameKeyedCollection> locals = create<INameKeyedCollection>(CLSID_NameKeyedCollection);
        INameKeyedCollection* arg = locals.get();
        EXPECT_EQ(context->SetLocals(&arg), S_OK);
        // The brackets make padding and an empty result visible in the shown text, for example "[
        // 2.50]" and "[]".
        platform::Bstr text(u"[%{0}]");
        return context->Acknowledge(text.ref(), &var_ids, &r);
    };
    hostsim::Script script;
    script.language = c.language;
    const hostsim::MethodRun run = host.run_method(u"m", script);
    ASSERT_EQ(run.status, S_OK);
    // The Acknowledge call is the run's only prompt, so exactly one text is shown.
    ASSERT_EQ(run.shown.size(), 1u);
    EXPECT_EQ(run.shown[0].text, std::u16string(u"[") + c.shown + u"]");
}

// The enumerated cases pass the value as BYTE, SHORT and LONG to show that the variant's type does
// not change the lookup; the value 7 has no entry and shows as a number, and an empty variant
// shows nothing. Test names come from each case's name field.
INSTANTIATE_TEST_SUITE_P(
    Placeholders, PlaceholderValues,
    ::testing::Values(PlaceholderCase{"EnumeratedEntry", u"result", platform::Variant{BYTE{1}}, u"", u"Pass"},
                      PlaceholderCase{"EnumeratedInLanguage", u"result", platform::Variant{SHORT{1}}, u"de",
                                      u"Bestanden"},
                      PlaceholderCase{"EnumeratedWithoutEntry", u"result", platform::Variant{LONG{7}}, u"", u"7"},
                      PlaceholderCase{"FloatInDisplayFormat", u"rate", platform::Variant{2.5f}, u"", u"     2.50"},
                      PlaceholderCase{"FloatWithoutFormat", u"plain_rate", platform::Variant{2.5}, u"", u"2.5"},
                      PlaceholderCase{"IntegerAsNumber", u"count", platform::Variant{LONG{42}}, u"", u"42"},
                      PlaceholderCase{"NoValueYet", u"result", platform::Variant{}, u"", u""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

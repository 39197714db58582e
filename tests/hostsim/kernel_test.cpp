// The kernel and the item table on a small fake component: resolutions build
// what they hand out, re-entrantly; selections find elements and members.
#include <gtest/gtest.h>

#include "tests/hostsim/fake_model.h"

namespace {

using hostsim_test::as;
using hostsim_test::create;
using hostsim_test::FakeModel;
using hostsim_test::reference;

// Resolves a name through the kernel as a builder does.
ComPtr<IDispatch> resolve(IDDKernel* kernel, std::u16string_view name, DDItemKind kind)
{
    // Any kind other than array or method goes through ResolveVariable, which lets tests ask for a
    // collection's name as a variable. Absence shows up as an empty result, while the call itself
    // is still expected to return S_OK.
    ComPtr<IDDReference> ref = reference(name, kind);
    IDDReference* arg = ref.get();
    ComPtr<IDispatch> out;
    HRESULT hr = E_FAIL;
    if (kind == DDItemKind::ItemArray)
        hr = kernel->ResolveArray(&arg, out.put());
    else if (kind == DDItemKind::Method)
        hr = kernel->ResolveMethod(&arg, out.put());
    else
        hr = kernel->ResolveVariable(&arg, out.put());
    EXPECT_EQ(hr, S_OK);
    return out;
}

// Returns "?" when any step fails, so a failed match shows up in the assertion's message instead
// of crashing the test.
std::u16string name_of_view(const ComPtr<IDispatch>& object)
{
    const ComPtr<IDDItem> view = as<IDDItem>(object);
    ComPtr<IDDReference> ref;
    platform::Bstr name;
    if (!view || FAILED(view->get_Reference(ref.put())) || !ref || FAILED(ref->get_Name(name.put()))) return u"?";
    return std::u16string(name.view());
}

// Takes the first member with that key from the host's description; "<absent>" marks a member the
// description lacks.
std::string text_of(IUnknown* object, const std::string& member)
{
    for (const auto& [key, value] : hostsim::describe(object).members)
        if (key == member) return value.text;
    return "<absent>";
}

// A code table, a variable that borrows from it, an array over a variable and
// a collection, and the collection's member.
class Kernel : public ::testing::Test {
protected:
    // "code" writes enumeration entry 1 with the text "One". "user" resolves "code" through the
    // kernel from inside its own build and copies that text to its label. "member" and "m" have no
    // builder. "arr" holds element 0 for "user" and element 1 for "coll". "coll" has one member
    // named "M" that points at "member".
    void SetUp() override
    {
        model->item(u"code", DDItemKind::Variable, [](IDDKernel*, IDDComponentModel*, IDispatch* obj) {
            const ComPtr<IDDVariable> variable = as<IDDVariable>(ComPtr<IDispatch>(obj));
            ComPtr<IDDVarType> type;
            ComPtr<IDDEnumValue> entry = create<IDDEnumValue>(CLSID_DDEnumValue);
            platform::Bstr one(u"One");
            if (FAILED(variable->get_Type(type.put())) || !type) return E_POINTER;
            if (!entry || FAILED(entry->put_Description(one.get()))) return E_FAIL;
            IDDEnumValue* arg = entry.get();
            return type->putref_Enumeration(1, &arg);
        });
        // Resolving from inside a running build is what makes this builder re-entrant. The build
        // of "code" has to finish before this one reads the enumeration.
        model->item(u"user", DDItemKind::Variable, [](IDDKernel* kernel, IDDComponentModel*, IDispatch* obj) {
            const ComPtr<IDDVariable> code = as<IDDVariable>(resolve(kernel, u"code", DDItemKind::Variable));
            ComPtr<IDDVarType> type;
            ComPtr<IDDEnumValue> entry;
            platform::Bstr text;
            if (!code || FAILED(code->get_Type(type.put())) || !type) return E_POINTER;
            if (FAILED(type->get_Enumeration(1, entry.put())) || !entry) return E_POINTER;
            if (FAILED(entry->get_Description(text.put()))) return E_FAIL;
            return as<IDDVariable>(ComPtr<IDispatch>(obj))->put_Label(text.get());
        });
        model->item(u"member", DDItemKind::Variable);
        // The element references are fresh objects, so the kernel has to match them to items by
        // name and kind.
        model->item(u"arr", DDItemKind::ItemArray, [](IDDKernel*, IDDComponentModel*, IDispatch* obj) {
            const ComPtr<IDDArrayElements> elements = create<IDDArrayElements>(CLSID_DDArrayElements);
            const std::pair<const char16_t*, DDItemKind> named[] = {{u"user", DDItemKind::Variable},
                                                                    {u"coll", DDItemKind::Collection}};
            for (SHORT i = 0; i < 2; ++i) {
                ComPtr<IDDArrayElement> element = create<IDDArrayElement>(CLSID_DDArrayElement);
                element->put_Index(i);
                element->putref_Reference(reference(named[i].first, named[i].second).get());
                IDDArrayElement* arg = element.get();
                LONG zero = 0;
                elements->Add(&arg, &zero, &zero);
            }
            return as<IDDArray>(ComPtr<IDispatch>(obj))->putref_Elements(elements.get());
        });
        model->item(u"coll", DDItemKind::Collection, [](IDDKernel*, IDDComponentModel*, IDispatch* obj) {
            const ComPtr<IDDCollectionMembers> members = create<IDDCollectionMembers>(CLSID_DDCollectionMembers);
            ComPtr<IDDCollectionMember> entry = create<IDDCollectionMember>(CLSID_DDCollectionMember);
            platform::Bstr name(u"M");
            entry->put_Name(name.get());
            entry->putref_Reference(reference(u"member", DDItemKind::Variable).get());
            IDDCollectionMember* arg = entry.get();
            members->Add(&arg);
            return as<IDDCollection>(ComPtr<IDispatch>(obj))->putref_Members(members.get());
        });
        model->item(u"m", DDItemKind::Method);
        ASSERT_EQ(host.init_all(), S_OK);
    }

    // Declared before the host, so the model already exists when the host is constructed with its
    // raw pointer.
    ComPtr<FakeModel> model = platform::make_object<FakeModel>();
    hostsim::Host host{model.get()};
};

TEST_F(Kernel, ItemTableAppendsAndFindsByNameAndKind)
{
    std::vector<std::u16string> names;
    for (const auto& item : host.items()) names.push_back(item.name);
    // Catalogue order was code, user, member, arr, coll, m. The array comes out last because
    // collections and methods are registered before arrays.
    EXPECT_EQ(names, (std::vector<std::u16string>{u"code", u"user", u"member", u"coll", u"m", u"arr"}));

    ComPtr<IDDItems> items;
    ASSERT_EQ(host.component_model()->get_Items(items.put()), S_OK);
    const struct {
        const char16_t* name;
        DDItemKind kind;
        bool found;
    } cases[] = {
        {u"coll", DDItemKind::Collection, true},
        {u"coll", DDItemKind::Variable, false},
        {u"Coll", DDItemKind::Collection, false},
        {u"", DDItemKind::Variable, false},
    };
    for (const auto& c : cases) {
        // A fresh reference: the table matches by value, not by object.
        ComPtr<IDDReference> ref = reference(c.name, c.kind);
        IDDReference* arg = ref.get();
        ComPtr<IDispatch> found;
        ASSERT_EQ(items->get_Item(&arg, found.put()), S_OK);
        EXPECT_EQ(bool(found), c.found) << std::string(c.name, c.name + std::char_traits<char16_t>::length(c.name));
        if (c.found) {
            EXPECT_EQ(name_of_view(found), c.name);
        }
    }
}

TEST_F(Kernel, MessageLogKeepsEveryTextWholeInOrder)
{
    // Each message is added through a freshly fetched log, yet all of them land in one host list,
    // kept verbatim, including an empty text and trailing CR LF.
    for (const char16_t* text : {u"K419E0201.ddl:1213, 35: reference evaluates to Nothing", u"", u"second\r\n"}) {
        ComPtr<IDDMessageLog> log;
        ASSERT_EQ(host.component_model()->get_MessageLog(log.put()), S_OK);
        platform::Bstr message(text);
        ASSERT_EQ(log->AddMessage(message.ref()), S_OK);
    }
    EXPECT_EQ(host.messages(), (std::vector<std::u16string>{u"K419E0201.ddl:1213, 35: reference evaluates to Nothing",
                                                            u"", u"second\r\n"}));
    host.clear_messages();
    EXPECT_TRUE(host.messages().empty());
}

TEST_F(Kernel, ResolutionBuildsTheItemFirstInsideTheRunningBuild)
{
    // Turned on before the build so the trace also shows the nested resolution of "code".
    host.recorder().enable();
    ASSERT_EQ(host.build(u"user", DDItemKind::Variable), S_OK);
    EXPECT_EQ(model->builds[u"code"], 1);
    // The label text comes out in quotes because the host's description quotes text values.
    EXPECT_EQ(text_of(host.find(u"user", DDItemKind::Variable).get(), "Label"), "\"One\"");

    const std::vector<std::string> lines = host.recorder().lines();
    const auto resolve_line = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("Kernel.ResolveVariable call DDReference#");
    });
    ASSERT_NE(resolve_line, lines.end());
    // The call line already carries its result, yet the test expects the nested build's start to
    // follow it directly. The call is therefore traced where it begins, with its result filled in.
    EXPECT_TRUE(
        resolve_line->ends_with(" -> " + hostsim::describe(host.find(u"code", DDItemKind::Variable).get()).text))
        << *resolve_line;
    ASSERT_LT(resolve_line + 1, lines.end());
    EXPECT_EQ(*(resolve_line + 1), ">> ComputeVarAttrs \"code\"");
    EXPECT_NE(std::find(resolve_line, lines.end(), "<< ComputeVarAttrs"), lines.end());
}

TEST_F(Kernel, VariablesAreBuiltOnceArraysOnEveryResolution)
{
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(resolve(host.kernel(), u"code", DDItemKind::Variable));
        EXPECT_TRUE(resolve(host.kernel(), u"arr", DDItemKind::ItemArray));
    }
    // After two passes the variable was built once and then reused, while the array was rebuilt on
    // each resolution: 1 against 2.
    EXPECT_EQ(model->builds[u"code"], 1);
    EXPECT_EQ(model->builds[u"arr"], 2);
    const ComPtr<IDispatch> method = resolve(host.kernel(), u"m", DDItemKind::Method);
    // A method resolves to the very object held in the item table.
    EXPECT_EQ(method.get(), host.find(u"m", DDItemKind::Method).get());
}

TEST_F(Kernel, UnknownNamesAndOtherKindsResolveToNothing)
{
    // A wrong kind misses just like an unknown name: "coll" is a collection and "user" is a
    // variable, so neither is found under the kind asked for here.
    EXPECT_FALSE(resolve(host.kernel(), u"nothing_by_this_name", DDItemKind::Variable));
    EXPECT_FALSE(resolve(host.kernel(), u"coll", DDItemKind::Variable));
    EXPECT_FALSE(resolve(host.kernel(), u"user", DDItemKind::ItemArray));
}

// Numeric indexes of any width and the text "1" select element 1. An empty index counts as 0. A
// null index, non-numeric text or an index with no element gives nothing, still with S_OK.
TEST_F(Kernel, ArrayElementSelectsByTheCoercedIndex)
{
    const ComPtr<IDispatch> array = resolve(host.kernel(), u"arr", DDItemKind::ItemArray);
    ASSERT_TRUE(array);
    platform::Variant empty, null_value;
    null_value.vt = VT_NULL;
    const struct {
        const char* what;
        platform::Variant index;
        const char16_t* expected;  // null: nothing
    } cases[] = {
        {"I2 0", platform::Variant{SHORT{0}}, u"user"},
        {"I4 1", platform::Variant{LONG{1}}, u"coll"},
        {"R8 1.0", platform::Variant{1.0}, u"coll"},
        {"UI1 1", platform::Variant{BYTE{1}}, u"coll"},
        {"empty counts as 0", empty, u"user"},
        {"BSTR 1", platform::Variant{std::u16string_view(u"1")}, u"coll"},
        {"no such index", platform::Variant{SHORT{7}}, nullptr},
        {"null", null_value, nullptr},
        {"text", platform::Variant{std::u16string_view(u"x")}, nullptr},
    };
    for (const auto& c : cases) {
        IDispatch* arg = array.get();
        platform::Variant index = c.index;
        ComPtr<IDispatch> found;
        ASSERT_EQ(host.kernel()->ArrayElement(&arg, &index, found.put()), S_OK) << c.what;
        if (!c.expected) {
            EXPECT_FALSE(found) << c.what;
            continue;
        }
        EXPECT_EQ(name_of_view(found), c.expected) << c.what;
    }
    IDispatch* no_array = nullptr;
    platform::Variant zero{SHORT{0}};
    ComPtr<IDispatch> none;
    // A null array, unlike a bad index, is an error code and not just an empty result.
    EXPECT_EQ(host.kernel()->ArrayElement(&no_array, &zero, none.put()), E_POINTER) << "Nothing is no array";
    EXPECT_FALSE(none);
    // "coll" is selected four times and "user" twice, yet each is built only once, so collections
    // are reused after their first build just as variables are.
    EXPECT_EQ(model->builds[u"user"], 1) << "the element's item is built before it is handed out";
    EXPECT_EQ(model->builds[u"coll"], 1);
}

TEST_F(Kernel, CollectionMemberFindsTheExactName)
{
    const ComPtr<IDispatch> array = resolve(host.kernel(), u"arr", DDItemKind::ItemArray);
    IDispatch* array_arg = array.get();
    platform::Variant one{SHORT{1}};
    ComPtr<IDispatch> element;
    ASSERT_EQ(host.kernel()->ArrayElement(&array_arg, &one, element.put()), S_OK);
    ComPtr<IDispatch> collection;
    // Element 1 is the view of "coll"; get_Collection gives the collection object that
    // CollectionMember expects.
    ASSERT_EQ(as<IDDItem>(element)->get_Collection(collection.put()), S_OK);
    ASSERT_TRUE(collection);

    const ComPtr<IDispatch> variable = host.find(u"user", DDItemKind::Variable);
    const struct {
        const char* what;
        IDispatch* collection;
        platform::Variant member;
        bool found;
    } cases[] = {
        {"exact name", collection.get(), platform::Variant{std::u16string_view(u"M")}, true},
        {"other case", collection.get(), platform::Variant{std::u16string_view(u"m")}, false},
        {"not a text", collection.get(), platform::Variant{SHORT{0}}, false},
        {"not a collection", variable.get(), platform::Variant{std::u16string_view(u"M")}, false},
    };

    for (const auto& c : cases) {
        IDispatch* arg = c.collection;
        platform::Variant member = c.member;
        ComPtr<IDispatch> found;
        ASSERT_EQ(host.kernel()->CollectionMember(&arg, &member, found.put()), S_OK) << c.what;
        EXPECT_EQ(bool(found), c.found) << c.what;
        if (c.found) {
            // The member found is the item its reference points to, so its name is "member", not
            // the member's own name "M".
            EXPECT_EQ(name_of_view(found), u"member");
        }
    }
}

}  // namespace

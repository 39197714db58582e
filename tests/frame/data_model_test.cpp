// DDDataModel's Compute, method and validity members on the in-memory host.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "frame/catalogue.h"
#include "frame/data_model.h"
#include "hostsim/hostsim.h"
#include "platform/collection.h"
#include "platform/values.h"

namespace {

class DataModel : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(host.init_all(), S_OK); }

    ComPtr<IDDVariable> variable(std::u16string_view name) const
    {
        ComPtr<IDDVariable> v;
        const ComPtr<IDispatch> found = host.find(name, DDItemKind::Variable);
        if (found) found.query(v);
        return v;
    }

    // ComputeVarAttrs (or ComputeVarType) on the object of `variable_name`,
    // asked for under `name` (null: no string at all); the calls it made.
    struct Outcome {
        // Status the member returned, whether the name matched or not.
        HRESULT status;
        std::vector<std::string> calls;
        // What the caller's Obj variable holds after the call. The tests compare it with result to
        // see whether the member handed back the object it was given.
        IDDVariable* obj_after;
        // Owns whatever the member writes to its result slot. It stays empty when nothing is
        // written, as the failure test checks.
        ComPtr<IDDVariable> result;
    };
    // Both members go through one member pointer, so ComputeVarAttrs and ComputeVarType are called
    // with identical arguments. Obj gets a raw pointer copied from the variable's ComPtr, so the
    // member works on a local the helper can inspect afterwards.
    Outcome compute(std::optional<std::u16string> name, std::u16string_view variable_name = u"units_code",
                    bool as_type = false)
    {
        // A default Bstr is built for nullopt, so the member's Name slot holds no string rather
        // than an empty one.
        platform::Bstr asked = name ? platform::Bstr(*name) : platform::Bstr();
        const ComPtr<IDDVariable> object = variable(variable_name);
        IDDVariable* obj = object.get();
        Outcome out{};
        // The recorder is cleared and enabled only now, so host calls made by the lookup just
        // above never appear in calls.
        host.recorder().clear();
        host.recorder().enable();
        auto member = as_type ? &IDDDataModel::ComputeVarType : &IDDDataModel::ComputeVarAttrs;
        out.status = (model.get()->*member)(host.kernel(), host.component_model(), asked.ref(), &obj, out.result.put());
        host.recorder().disable();
        out.calls = host.recorder().lines();
        out.obj_after = obj;
        // This runs on every call, matched name or not. Members may fill result but must leave the
        // caller's Obj pointer exactly as given.
        EXPECT_EQ(obj, object.get()) << "Obj keeps the caller's object";
        return out;
    }

    // model must stay declared before host: members initialise in declaration order, and host's
    // constructor reads model.get(), which would still be null if the order were swapped.
    ComPtr<IDDDataModel> model{platform::make_object<pelmora::DDDataModel>().get()};
    hostsim::Host host{model.get()};
};

// The exact name runs the builder, and the result is the same object pointer that went in through
// Obj.
TEST_F(DataModel, ExactNameBuildsAndHandsBackTheSameObject)
{
    const Outcome built = compute(u"units_code");
    EXPECT_EQ(built.status, S_OK);
    EXPECT_FALSE(built.calls.empty()) << "the builder ran";
    EXPECT_EQ(built.result.get(), built.obj_after);
}

TEST_F(DataModel, AnyOtherNameLeavesTheObjectUntouchedAndSucceeds)
{
    // Each entry differs from "units_code" by case, a trailing space, being empty or absent, or
    // names an item of another kind. "line_noise_units" differs from a real variable's name only
    // by its first letter's case.
    const std::optional<std::u16string> others[] = {
        u"Units_code",
        u"units_code ",
        u"UNITS_CODE",
        u"",
        std::nullopt,
        u"read_pv",              // a command
        u"temperature",          // a collection
        u"Flowtube_cal_number",  // a refresh relation
        u"line_noise_units",     // the variable is Line_noise_units
    };
    for (const auto& name : others) {
        // Failures are labelled with the name tried, or with "null" for the absent string.
        SCOPED_TRACE(name ? to_utf8(*name) : "null");
        const Outcome outcome = compute(name);
        EXPECT_EQ(outcome.status, S_OK);
        // An empty call list means no builder ran for this name.
        EXPECT_TRUE(outcome.calls.empty());
        EXPECT_EQ(outcome.result.get(), outcome.obj_after);
    }
    // Across all the misses, the host must not have been left any message either.
    EXPECT_TRUE(host.messages().empty());
}

TEST_F(DataModel, VarTypeBuildsTheWholeVariableAsVarAttrsDoes)
{
    // Object numbers differ between two builds; the calls do not.
    auto numbered_alike = [](std::vector<std::string> calls) {
        // Replaces each "#digits" run with "#". For example "#12" and "#7" both become "#", so two
        // builds that number their objects differently still compare equal.
        for (std::string& line : calls) line = std::regex_replace(line, std::regex("#[0-9]+"), "#");
        return calls;
    };
    for (const char16_t* name : {u"units_code", u"device_status", u"no_such_variable"}) {
        // "no_such_variable" has no variable of its own to fetch, so its Obj is filled with the
        // tag variable's object.
        const std::u16string variable_name = name == std::u16string_view(u"no_such_variable") ? u"tag" : name;
        const Outcome attrs = compute(name, variable_name, false);
        const Outcome type = compute(name, variable_name, true);
        // For each name both members run on the same object and must agree on status, calls and
        // result.
        EXPECT_EQ(type.status, attrs.status);
        EXPECT_EQ(numbered_alike(type.calls), numbered_alike(attrs.calls)) << to_utf8(name);
        EXPECT_EQ(type.result.get(), attrs.result.get());
    }
}

TEST_F(DataModel, BuilderFailureIsTheStatusWithNoResult)
{
    // A failure code set up only for this test; the member must return it unchanged and leave
    // result empty.
    constexpr HRESULT injected = static_cast<HRESULT>(0x8004BEEFu);
    host.faults().fail_call(1, injected);
    const Outcome outcome = compute(u"units_code");
    // Faults are cleared straight after the call, so nothing later in the test inherits the
    // injected failure.
    host.faults().clear();
    EXPECT_EQ(outcome.status, injected);
    EXPECT_FALSE(outcome.result);
}

// Each of the three calls leaves out one thing the matched name needs: the result slot, the Obj
// slot, or an object in Obj. Every one must return E_POINTER.
TEST_F(DataModel, MissingSlotsAreRefused)
{
    platform::Bstr name(u"units_code");
    const ComPtr<IDDVariable> object = variable(u"units_code");
    IDDVariable* obj = object.get();
    EXPECT_EQ(model->ComputeVarAttrs(host.kernel(), host.component_model(), name.ref(), &obj, nullptr), E_POINTER);
    ComPtr<IDDVariable> result;
    EXPECT_EQ(model->ComputeVarAttrs(host.kernel(), host.component_model(), name.ref(), nullptr, result.put()),
              E_POINTER);
    IDDVariable* nothing = nullptr;
    EXPECT_EQ(model->ComputeVarAttrs(host.kernel(), host.component_model(), name.ref(), &nothing, result.put()),
              E_POINTER)
        << "a matched name needs its object";
    // None of the refused calls may write a result.
    EXPECT_FALSE(result);
}

TEST_F(DataModel, MethodBodyRunsOnlyForAMethodName)
{
    host.recorder().enable();
    // The method's IDDItem view, fetched below, is what Obj carries for ExecuteMethodBody.
    const ComPtr<IDispatch> method = host.find(u"auto_zero", DDItemKind::Method);
    ComPtr<IDDMethod> typed;
    ASSERT_EQ(method.query(typed), S_OK);
    ComPtr<IDDItem> view;
    ASSERT_EQ(typed->get_Item(view.put()), S_OK);
    // None of these names is the method's exact name: a variable name, "auto_zero" with a capital
    // letter, and the empty string. Each call must succeed without running a body, changing Obj or
    // setting InAbort.
    for (const char16_t* name : {u"units_code", u"Auto_zero", u""}) {
        host.recorder().clear();
        platform::Bstr asked(name);
        IDDItem* obj = view.get();
        VARIANT_BOOL in_abort = VARIANT_FALSE;
        EXPECT_EQ(model->ExecuteMethodBody(host.kernel(), host.component_model(), asked.ref(), &obj, &in_abort), S_OK);
        EXPECT_TRUE(host.recorder().lines().empty()) << to_utf8(name);
        EXPECT_EQ(obj, view.get());
        EXPECT_EQ(in_abort, VARIANT_FALSE);
    }
}

TEST_F(DataModel, CompilerAttributesAreANewEmptyCollectionEachTime)
{
    ComPtr<INameKeyedCollection> first, second;
    // Two calls must give two distinct collections, and the first must be empty.
    ASSERT_EQ(model->GetCompilerAttrs(first.put()), S_OK);
    ASSERT_EQ(model->GetCompilerAttrs(second.put()), S_OK);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.get(), second.get());
    // count starts at -1, so reading 0 proves Count wrote it.
    LONG count = -1;
    EXPECT_EQ(first->Count(&count), S_OK);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(model->GetCompilerAttrs(nullptr), E_POINTER);
}

// Both validity members report VARIANT_TRUE without any host call. The method check passes even
// with a null method in Obj.
TEST_F(DataModel, EveryItemIsValid)
{
    platform::Bstr name(u"units_code");
    const ComPtr<IDDVariable> object = variable(u"units_code");
    IDDVariable* obj = object.get();
    host.recorder().enable();
    // valid starts at VARIANT_FALSE and is reset before the second call, so each VARIANT_TRUE must
    // come from the member.
    VARIANT_BOOL valid = VARIANT_FALSE;
    EXPECT_EQ(model->ComputeVarValidity(host.kernel(), host.component_model(), name.ref(), &obj, &valid), S_OK);
    EXPECT_EQ(valid, VARIANT_TRUE);
    valid = VARIANT_FALSE;
    IDDMethod* method = nullptr;
    EXPECT_EQ(model->ComputeMethodValidity(host.kernel(), host.component_model(), name.ref(), &method, &valid), S_OK);
    EXPECT_EQ(valid, VARIANT_TRUE);
    EXPECT_TRUE(host.recorder().lines().empty());
    EXPECT_EQ(obj, object.get());
    EXPECT_EQ(model->ComputeVarValidity(host.kernel(), host.component_model(), name.ref(), &obj, nullptr), E_POINTER);
}

// ---- which names each member serves ------------------------------------------------

// A member called for a name with no object in Obj: a name the member serves
// is refused for want of the object, any other name passes untouched.
using NameCall = std::function<HRESULT(BSTR*)>;

// Adapts a Compute member whose Obj and result share interface I. It calls the member with null
// kernel and component model and a null object in Obj, so the status alone shows whether the
// member claimed the name. The lambda captures model and member by value, so it stays usable after
// this returns.
template <class I>
NameCall without_object(IDDDataModel* model,
                        HRESULT (IDDDataModel::*member)(IDDKernel*, IDDComponentModel*, BSTR*, I**, I**))
{
    return [=](BSTR* name) {
        I* obj = nullptr;
        ComPtr<I> result;
        return (model->*member)(nullptr, nullptr, name, &obj, result.put());
    };
}

// Every member, tried on every catalogue name, must answer E_POINTER for names of its own kind and
// S_OK for all others, including the host menus.
TEST(DataModelNames, EachMemberServesTheNamesOfItsOwnKindAndNoOther)
{
    using namespace pelmora;
    std::vector<std::pair<DDItemKind, std::u16string_view>> catalogue;
    auto add = [&](const auto& table, DDItemKind kind) {
        for (const auto& entry : table) catalogue.emplace_back(kind, entry.name);
    };
    add(variable_catalogue, DDItemKind::Variable);
    add(command_catalogue, DDItemKind::Command);
    add(menu_catalogue, DDItemKind::Menu);
    add(edit_display_catalogue, DDItemKind::EditDisplay);
    add(method_catalogue, DDItemKind::Method);
    add(refresh_relation_catalogue, DDItemKind::RefreshRelation);
    add(unit_relation_catalogue, DDItemKind::UnitRelation);
    add(write_as_one_catalogue, DDItemKind::WriteAsOneRelation);
    add(array_catalogue, DDItemKind::ItemArray);
    add(collection_catalogue, DDItemKind::Collection);
    // The catalogue total is pinned before the two host menu names, which carry a kind no member
    // has, are added.
    ASSERT_EQ(catalogue.size(), 359u);
    // The host's own menus are no items of the description.
    for (const char16_t* host_menu : {u"__DDC__process_variables", u"__DDC__status_display"})
        catalogue.emplace_back(DDItemKind(-1), host_menu);

    const ComPtr<IDDDataModel> model{platform::make_object<DDDataModel>().get()};
    IDDDataModel* m = model.get();
    const struct {
        const char* member;
        DDItemKind kind;
        NameCall call;
    } members[] = {
        {"ComputeVarAttrs", DDItemKind::Variable, without_object(m, &IDDDataModel::ComputeVarAttrs)},
        {"ComputeVarType", DDItemKind::Variable, without_object(m, &IDDDataModel::ComputeVarType)},
        {"ComputeCmdAttrs", DDItemKind::Command, without_object(m, &IDDDataModel::ComputeCmdAttrs)},
        {"ComputeMenuAttrs", DDItemKind::Menu, without_object(m, &IDDDataModel::ComputeMenuAttrs)},
        {"ComputeEditDisplayAttrs", DDItemKind::EditDisplay, without_object(m, &IDDDataModel::ComputeEditDisplayAttrs)},
        {"ComputeMethodAttrs", DDItemKind::Method, without_object(m, &IDDDataModel::ComputeMethodAttrs)},
        {"ComputeRefreshSpecifier", DDItemKind::RefreshRelation,
         without_object(m, &IDDDataModel::ComputeRefreshSpecifier)},
        {"ComputeUnitSpecifier", DDItemKind::UnitRelation, without_object(m, &IDDDataModel::ComputeUnitSpecifier)},
        {"ComputeWriteAsOneSpecifier", DDItemKind::WriteAsOneRelation,
         without_object(m, &IDDDataModel::ComputeWriteAsOneSpecifier)},
        {"ComputeArrayAttrs", DDItemKind::ItemArray, without_object(m, &IDDDataModel::ComputeArrayAttrs)},
        {"ComputeCollectionAttrs", DDItemKind::Collection, without_object(m, &IDDDataModel::ComputeCollectionAttrs)},
        {"ExecuteMethodBody", DDItemKind::Method,
         [m](BSTR* name) {
             // ExecuteMethodBody takes IDDItem** and an InAbort flag, so it cannot go through
             // without_object and gets its own lambda.
             IDDItem* obj = nullptr;
             VARIANT_BOOL in_abort = VARIANT_FALSE;
             return m->ExecuteMethodBody(nullptr, nullptr, name, &obj, &in_abort);
         }},
    };
    for (const auto& member : members) {
        // Wrongly answered names are collected, so one failure reports every name for that member
        // at once.
        std::vector<std::string> wrong;
        for (const auto& [kind, name] : catalogue) {
            platform::Bstr asked(name);
            const HRESULT expected = kind == member.kind ? E_POINTER : S_OK;
            if (member.call(asked.ref()) != expected) wrong.push_back(to_utf8(name));
        }
        EXPECT_TRUE(wrong.empty()) << member.member << " answers wrongly for " << ::testing::PrintToString(wrong);
    }
}

}  // namespace

// The dispatch machinery over tables of its own, where every routine tells
// when it runs, and the real catalogue's name lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "frame/catalogue.h"
#include "frame/dispatch.h"
#include "platform/object.h"
#include "platform/values.h"

namespace {

using pelmora::CatalogueEntry;
using pelmora::MethodEntry;
using pelmora::NameIndex;

// A host item that does nothing: the dispatcher only passes it on.
class QuietItem final : public platform::Object<IDDItem> {
public:
    // Each accessor refuses. The tests only pass this item along and compare its pointer.
    HRESULT get_Reference(IDDReference**) override { return E_NOTIMPL; }
    HRESULT get_Variable(IDispatch**) override { return E_NOTIMPL; }
    HRESULT get_Array(IDispatch**) override { return E_NOTIMPL; }
    HRESULT get_Collection(IDispatch**) override { return E_NOTIMPL; }
    HRESULT get_Method(IDispatch**) override { return E_NOTIMPL; }
};

// A status the failing builder and bodies return, so the tests can check it comes back unchanged.
constexpr HRESULT builder_failure = static_cast<HRESULT>(0x80041234u);

// What the routines saw, in call order.
struct Run {
    std::string routine;
    // Bodies fill this through requested_name; builders leave it empty.
    std::u16string name;        // the name the routine received (bodies only)
    VARIANT_BOOL in_abort = 0;  // bodies only
    // The address of the caller's Name slot, which lets a test check the dispatcher handed on the
    // caller's own variable.
    BSTR* name_slot = nullptr;
    // The address of the Obj slot received; tests compare it with &obj to prove the caller's
    // variable was passed, not a copy.
    IDDItem** obj_slot = nullptr;
    // What *Obj held when the routine ran.
    IDDItem* obj = nullptr;
};
// The routines are plain functions with no context argument, so they record into this global. The
// fixture clears it before every test.
std::vector<Run> runs;

HRESULT build_flow_units(IDDKernel*, IDDComponentModel*, IDDItem** Obj)
{
    // Reads *Obj, so it relies on the dispatcher having refused a null object before calling.
    runs.push_back({"flow_units", u"", 0, nullptr, Obj, *Obj});
    return S_OK;
}
HRESULT build_failing(IDDKernel*, IDDComponentModel*, IDDItem** Obj)
{
    runs.push_back({"failing", u"", 0, nullptr, Obj, *Obj});
    return builder_failure;
}

// "flow_units" and "Line_noise_units" share one builder. The capitalised name lets tests try its
// lower-case spelling as a miss.
constexpr std::array<CatalogueEntry<IDDItem>, 3> builders{{
    {u"flow_units", &build_flow_units},
    {u"Line_noise_units", &build_flow_units},
    {u"failing", &build_failing},
}};
// A name index over the builder table, built as a constant.
constexpr NameIndex builder_index(builders);

HRESULT dispatch(BSTR* Name, IDDItem** Obj)
{
    // Kernel and component model are null because the test builders ignore them.
    return pelmora::dispatch_build<&CatalogueEntry<IDDItem>::build>(builder_index, nullptr, nullptr, Name, Obj);
}

class Dispatch : public ::testing::Test {
protected:
    void SetUp() override { runs.clear(); }
    ComPtr<IDDItem> item{platform::make_object<QuietItem>().get()};
};

TEST_F(Dispatch, ExactNameRunsItsBuilderOnTheCallersOwnObject)
{
    platform::Bstr name(u"flow_units");
    IDDItem* obj = item.get();
    ASSERT_EQ(dispatch(name.ref(), &obj), S_OK);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].obj_slot, &obj) << "the builder works on the caller's variable";
    EXPECT_EQ(runs[0].obj, item.get());
    EXPECT_EQ(obj, item.get());

    // Nothing is cached: the same name runs its builder again.
    ASSERT_EQ(dispatch(name.ref(), &obj), S_OK);
    EXPECT_EQ(runs.size(), 2u) << "a second call builds again";
}

TEST_F(Dispatch, OnlyTheExactNameMatches)
{
    // Each miss differs from "flow_units" by case, spacing, length or emptiness. The last one has
    // an explicit length of 12, so its zero and the "x" after it are part of the name. Matching
    // must use the whole counted length and not stop at the zero.
    const std::u16string misses[] = {
        u"Flow_units",
        u"FLOW_UNITS",
        u"flow_units ",
        u" flow_units",
        u"flow_unit",
        u"flow_units_",
        u"line_noise_units",
        u"",
        std::u16string(u"flow_units\0x", 12),  // a counted string with more after a zero
    };
    for (const std::u16string& miss : misses) {
        platform::Bstr name(miss);
        IDDItem* obj = item.get();
        EXPECT_EQ(dispatch(name.ref(), &obj), S_OK);
        EXPECT_EQ(obj, item.get());
    }
    // A null BSTR and a null Name slot are both just no match, returning S_OK without running
    // anything.
    BSTR null_name = nullptr;
    IDDItem* obj = item.get();
    EXPECT_EQ(dispatch(&null_name, &obj), S_OK);
    EXPECT_EQ(dispatch(nullptr, &obj), S_OK);
    EXPECT_TRUE(runs.empty());

    // The capitalised spelling is found and runs its builder exactly once.
    platform::Bstr upper(u"Line_noise_units");
    EXPECT_EQ(dispatch(upper.ref(), &obj), S_OK);
    EXPECT_EQ(runs.size(), 1u);
}

TEST_F(Dispatch, BuilderFailurePassesThroughAndObjStays)
{
    platform::Bstr name(u"failing");
    IDDItem* obj = item.get();
    // The builder's own status comes back unchanged, and Obj still holds the caller's item.
    EXPECT_EQ(dispatch(name.ref(), &obj), builder_failure);
    EXPECT_EQ(obj, item.get());
    EXPECT_EQ(runs.size(), 1u);
}

TEST_F(Dispatch, MatchedNameWithoutAnObjectFailsWithoutBuilding)
{
    platform::Bstr name(u"flow_units");
    IDDItem* obj = nullptr;
    // The null object is refused before the builder is reached, as is a missing Obj slot.
    EXPECT_EQ(dispatch(name.ref(), &obj), E_POINTER);
    EXPECT_EQ(dispatch(name.ref(), nullptr), E_POINTER);
    EXPECT_TRUE(runs.empty());
    // No match needs no object.
    platform::Bstr other(u"no_such_item");
    // obj is still null here, yet an unmatched name returns S_OK because no object is needed.
    EXPECT_EQ(dispatch(other.ref(), &obj), S_OK);
}

// ---- method bodies re-entering the dispatcher ---------------------------------------

HRESULT body_outer(IDDKernel*, IDDComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*);
// Declared ahead because the methods table below refers to them before their bodies.
HRESULT body_abort(IDDKernel*, IDDComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*);
HRESULT body_abort_failing(IDDKernel*, IDDComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*);
// The attribute routine for every test method; it does nothing and succeeds.
HRESULT no_attributes(IDDKernel*, IDDComponentModel*, IDDMethod**)
{
    return S_OK;
}

// Two names share the recording abort body, and "failing_abort" returns builder_failure.
constexpr std::array<MethodEntry, 4> methods{{
    {u"outer", &no_attributes, &body_outer},
    {u"return_to_normal", &no_attributes, &body_abort},
    {u"leave_fixed_pulse_output", &no_attributes, &body_abort},
    {u"failing_abort", &no_attributes, &body_abort_failing},
}};
constexpr NameIndex method_index(methods);

// The abort methods the outer body runs when aborted, in list order.
std::vector<std::u16string> abort_list;

// Reads *InAbort and *Obj, so it must only be called once the dispatcher has checked both slots.
void record(const char* routine, BSTR* Name, IDDItem** Obj, VARIANT_BOOL* InAbort)
{
    runs.push_back({routine, std::u16string(pelmora::requested_name(Name)), *InAbort, Name, Obj, *Obj});
}

// When not itself aborting, runs each name in abort_list as a method body through the dispatcher.
// Each gets InAbort set and the same Obj slot, and the loop stops at the first failed status.
// "outer ends" is recorded only if every abort call succeeded; unknown names run nothing and
// return S_OK.
HRESULT body_outer(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                   VARIANT_BOOL* InAbort)
{
    record("outer", Name, Obj, InAbort);
    // An aborting call returns at once, so listing "outer" as its own abort method would not
    // recurse.
    if (*InAbort) return S_OK;
    for (const std::u16string& abort_method : abort_list) {
        platform::Bstr abort_name(abort_method);
        // Each abort call gets its own flag set to VARIANT_TRUE; the outer caller's InAbort is
        // left alone.
        VARIANT_BOOL in_abort = VARIANT_TRUE;
        const HRESULT status =
            pelmora::dispatch_method_body(method_index, Kernel, ComponentModel, abort_name.ref(), Obj, &in_abort);
        if (FAILED(status)) return status;
    }
    runs.push_back({"outer ends", u"", 0, nullptr, nullptr, nullptr});
    return S_OK;
}
HRESULT body_abort(IDDKernel*, IDDComponentModel*, BSTR* Name, IDDItem** Obj, VARIANT_BOOL* InAbort)
{
    record("abort", Name, Obj, InAbort);
    return S_OK;
}
HRESULT body_abort_failing(IDDKernel*, IDDComponentModel*, BSTR* Name, IDDItem** Obj, VARIANT_BOOL* InAbort)
{
    record("failing abort", Name, Obj, InAbort);
    return builder_failure;
}

// Keeps name, obj and in_abort as members, so tests can compare the slot addresses the bodies
// recorded with name.ref() and &obj.
class MethodDispatch : public Dispatch {
protected:
    HRESULT execute(const char16_t* method)
    {
        // Each call makes a fresh Name and resets obj to the quiet item.
        name = platform::Bstr(method);
        obj = item.get();
        return pelmora::dispatch_method_body(method_index, nullptr, nullptr, name.ref(), &obj, &in_abort);
    }
    platform::Bstr name;
    IDDItem* obj = nullptr;
    VARIANT_BOOL in_abort = VARIANT_FALSE;
};

TEST_F(MethodDispatch, AbortedBodyRunsItsAbortMethodsThroughTheDispatcher)
{
    abort_list = {u"return_to_normal", u"leave_fixed_pulse_output"};
    ASSERT_EQ(execute(u"outer"), S_OK);
    // Four runs in order: the outer body, two abort bodies, and the outer end marker.
    ASSERT_EQ(runs.size(), 4u);

    EXPECT_EQ(runs[0].routine, "outer");
    EXPECT_EQ(runs[0].name_slot, name.ref()) << "the body gets the caller's own Name";
    EXPECT_EQ(runs[0].obj_slot, &obj) << "and the caller's own Obj";
    EXPECT_EQ(runs[0].in_abort, VARIANT_FALSE);
    // Runs 1 and 2 must follow abort_list order: run i matches abort_list[i - 1].
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(runs[i].routine, "abort");
        EXPECT_EQ(runs[i].name, abort_list[i - 1]);
        EXPECT_EQ(runs[i].in_abort, VARIANT_TRUE);
        EXPECT_EQ(runs[i].obj_slot, &obj) << "abort methods run on the aborted method's Obj";
    }
    EXPECT_EQ(runs[3].routine, "outer ends");
    EXPECT_EQ(obj, item.get());
}

TEST_F(MethodDispatch, FailingAbortMethodEndsTheAbortedBody)
{
    abort_list = {u"failing_abort", u"return_to_normal"};
    // The failing abort comes first, so its status ends the outer body before "return_to_normal"
    // or the end marker. That leaves exactly two runs.
    EXPECT_EQ(execute(u"outer"), builder_failure);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].routine, "failing abort");
}

TEST_F(MethodDispatch, UnknownNamesRunNothing)
{
    // Each name misses a table entry by case, emptiness or a trailing space. The outer body
    // therefore runs no abort method but still reaches its end.
    abort_list = {u"Return_to_normal", u"", u"outer "};
    EXPECT_EQ(execute(u"outer"), S_OK);
    EXPECT_EQ(runs.size(), 2u);  // the outer body and its end
    runs.clear();
    // "flow_units" is a builder name, not a method name, so no body runs.
    EXPECT_EQ(execute(u"flow_units"), S_OK);
    EXPECT_TRUE(runs.empty());
}

TEST_F(MethodDispatch, MatchedBodyNeedsObjAndInAbort)
{
    platform::Bstr outer(u"outer");
    IDDItem* nothing = nullptr;
    // The matched name with a null object, and then with no InAbort slot, is refused before any
    // body runs.
    EXPECT_EQ(pelmora::dispatch_method_body(method_index, nullptr, nullptr, outer.ref(), &nothing, &in_abort),
              E_POINTER);
    IDDItem* some = item.get();
    EXPECT_EQ(pelmora::dispatch_method_body(method_index, nullptr, nullptr, outer.ref(), &some, nullptr), E_POINTER);
    EXPECT_TRUE(runs.empty());
}

// ---- the real catalogue -----------------------------------------------------------------

std::string folded(std::u16string_view name)
{
    // Lower-cases each code unit and keeps it as one char, giving a key that compares names
    // ignoring case.
    std::string out;
    for (char16_t c : name) out.push_back(char(std::tolower(int(c))));
    return out;
}

// For each entry, the index must return that entry's own address, not merely one with an equal
// name. The same name with a trailing space must not be found.
template <class Table>
void expect_every_entry_found(const Table& table, const char* kind)
{
    const NameIndex index(table);
    for (const auto& entry : table) {
        EXPECT_EQ(index.find(entry.name), &entry) << kind;
        EXPECT_EQ(index.find(std::u16string(entry.name) + u" "), nullptr) << kind;
    }
}

TEST(Catalogue, EveryNameIsFoundAtItsOwnEntry)
{
    expect_every_entry_found(pelmora::variable_catalogue, "variable");
    expect_every_entry_found(pelmora::command_catalogue, "command");
    expect_every_entry_found(pelmora::menu_catalogue, "menu");
    expect_every_entry_found(pelmora::edit_display_catalogue, "edit display");
    expect_every_entry_found(pelmora::method_catalogue, "method");
    expect_every_entry_found(pelmora::unit_relation_catalogue, "unit relation");
    expect_every_entry_found(pelmora::refresh_relation_catalogue, "refresh relation");
    expect_every_entry_found(pelmora::write_as_one_catalogue, "write-as-one relation");
    expect_every_entry_found(pelmora::array_catalogue, "array");
    expect_every_entry_found(pelmora::collection_catalogue, "collection");
}

TEST(Catalogue, HoldsThreeHundredFiftyNineNamesNoTwoAlikeEvenIgnoringCase)
{
    std::vector<std::u16string_view> names;
    auto add = [&](const auto& table) {
        for (const auto& entry : table) names.push_back(entry.name);
    };
    add(pelmora::variable_catalogue);
    add(pelmora::command_catalogue);
    add(pelmora::menu_catalogue);
    add(pelmora::edit_display_catalogue);
    add(pelmora::method_catalogue);
    add(pelmora::unit_relation_catalogue);
    add(pelmora::refresh_relation_catalogue);
    add(pelmora::write_as_one_catalogue);
    add(pelmora::array_catalogue);
    add(pelmora::collection_catalogue);
    // The total across all ten tables is pinned, matching the count used by the data model test.
    EXPECT_EQ(names.size(), 359u);
    std::set<std::string> distinct;
    for (std::u16string_view name : names) {
        EXPECT_FALSE(name.empty());
        // A second name equal to an earlier one ignoring case fails the insert, and the failure
        // prints the folded name.
        EXPECT_TRUE(distinct.insert(folded(name)).second) << folded(name);
    }
}

TEST(Catalogue, OrderAndSpellingOfTheEntriesThatAreEasiestToGetWrong)
{
    const auto& v = pelmora::variable_catalogue;
    EXPECT_EQ(v.front().name, u"unique_device_type_code");
    EXPECT_EQ(v[16].name, u"response_code");
    EXPECT_EQ(v[54].name, u"analog_standard_mode");
    EXPECT_EQ(v.back().name, u"vtl_flow_meter_installation");
    // Returns the entry's position, or v.size() when the name is absent, so a missing name fails
    // the neighbour checks below.
    const auto at = [&](std::u16string_view name) {
        return std::find_if(v.begin(), v.end(), [&](const auto& e) { return e.name == name; }) - v.begin();
    };
    // Each line requires the name to sit directly after the one before it, pinning this run of
    // variables in order.
    EXPECT_EQ(at(u"Line_noise_units"), at(u"int_sim_value_units") + 1);
    EXPECT_EQ(at(u"line_noise_value"), at(u"Line_noise_units") + 1);
    EXPECT_EQ(at(u"snr_5hz_value"), at(u"signal_processing_status") + 1);
    EXPECT_EQ(at(u"snr_37hz_value"), at(u"snr_5hz_value") + 1);
    EXPECT_EQ(at(u"sn_ratio_units"), at(u"snr_37hz_value") + 1);

    const auto& c = pelmora::command_catalogue;
    EXPECT_EQ(c.front().name, u"read_unique_identifier");
    EXPECT_EQ(c[33].name, u"read_all_dynamic_variables");
    EXPECT_EQ(c[34].name, u"flow_read_static_data_material");
    EXPECT_EQ(c.back().name, u"read_verification_test_tube_data");

    EXPECT_EQ(pelmora::menu_catalogue[1].name, u"AO_verify_menu");
    EXPECT_EQ(pelmora::menu_catalogue.back().name, u"upload_variables");
    EXPECT_EQ(pelmora::method_catalogue[6].name, u"loop_test");
    EXPECT_EQ(pelmora::method_catalogue[15].name, u"ResetTotalizer");
    EXPECT_EQ(pelmora::unit_relation_catalogue.back().name, u"tv_units_relation");
    EXPECT_EQ(pelmora::refresh_relation_catalogue[2].name, u"Flowtube_cal_number");
    EXPECT_EQ(pelmora::write_as_one_catalogue[0].name, u"range_wao");
    EXPECT_EQ(pelmora::array_catalogue[2].name, u"dynamic_variables");
    EXPECT_EQ(pelmora::collection_catalogue.back().name, u"temperature");
}

}  // namespace

// Every item builder against a host that lets it down: each host call in turn
// fails, and each call that hands back an object in turn gives none. The build
// must end with the failed call's status, or a failure where an object was
// withheld; only a withheld lookup result (an array element or a collection
// member) lets the build go on, since the builder reports it and continues.
// Once the host and the component are gone no host object may be left alive.
// Method bodies have a sweep of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/support/component_fixture.h"

namespace {

using pelmora_test::ComponentHost;

// A status no host call returns by itself, so that it can be traced back.
constexpr HRESULT injected = static_cast<HRESULT>(0x8004F417u);

enum class Fault { Fail, GiveNothing };

struct Item {
    std::u16string name;
    DDItemKind kind;
};

void PrintTo(const Item& item, std::ostream* out)
{
    *out << hostsim::kind_name(item.kind) << ' ' << std::string(item.name.begin(), item.name.end());
}

std::vector<Item> registered_items()
{
    ComponentHost component;
    std::vector<Item> items;
    if (FAILED(component.init_all())) return items;
    for (const hostsim::Host::Registered& item : component.host().items())
        if (item.kind != DDItemKind::Method) items.push_back({item.name, item.kind});
    return items;
}

std::string ascii(std::u16string_view name)
{
    return std::string(name.begin(), name.end());
}

// "DDVarType#8.Enumeration(244) set DDEnumValue#9" -> "DDVarType.Enumeration set".
std::string call_kind(const std::string& line)
{
    static const std::regex number("#[0-9]+|\\([^)]*\\)");
    const std::string bare = std::regex_replace(line, number, "");
    const std::size_t first = bare.find(' ');
    const std::size_t second = bare.find(' ', first + 1);
    return bare.substr(0, second);
}

// What one sound build of the variable does on a host that has already built
// what the variable resolves (code tables are built once; arrays are rebuilt
// on every resolution and so stay part of the build).
struct Profile {
    HRESULT status = E_FAIL;
    long calls = 0;
    long object_calls = 0;
    std::set<long> first_of_kind;         // the first call of each kind
    std::set<long> first_object_of_kind;  // the same, counted among the object calls
    std::set<long> lookup_results;        // object calls that hand back a looked-up element or member
};

bool is_lookup(const std::string& line)
{
    return line.starts_with("Kernel.ArrayElement") || line.starts_with("Kernel.CollectionMember");
}

Profile profile(ComponentHost& component, const Item& item)
{
    Profile p;
    if (p.status = component.build(item.name, item.kind); FAILED(p.status)) return p;
    hostsim::Host& host = component.host();
    host.faults().clear();
    host.recorder().clear();
    host.recorder().enable();
    p.status = component.build(item.name, item.kind);
    host.recorder().disable();
    p.calls = host.faults().calls();
    p.object_calls = host.faults().object_calls();
    std::set<std::string> seen, seen_objects;
    long object_call = 0;
    for (const hostsim::Recorder::Entry& entry : host.recorder().entries()) {
        if (entry.call == 0) continue;
        const std::string kind = call_kind(entry.line);
        if (seen.insert(kind).second) p.first_of_kind.insert(entry.call);
        if (entry.object_call) {
            ++object_call;
            if (is_lookup(entry.line)) p.lookup_results.insert(object_call);
            if (seen_objects.insert(kind).second) p.first_object_of_kind.insert(object_call);
        }
    }
    host.recorder().clear();
    return p;
}

// Which calls to fault, out of n: every one up to 200; past that, evenly
// spaced ones (every 7th, or sparser so that no build is faulted at more than
// about 200 further places), the first call of every kind, and the last call.
std::vector<long> sample(long n, const std::set<long>& first_of_kind)
{
    constexpr long dense = 200, spread = 200;
    std::set<long> ks(first_of_kind.begin(), first_of_kind.end());
    const long stride = std::max(7L, (n - dense + spread - 1) / spread);
    for (long k = 1; k <= n; k += k < dense ? 1 : stride) ks.insert(k);
    if (n > 0) ks.insert(n);
    return {ks.begin(), ks.end()};
}

// Faults the build at each k on one host; returns the k whose build did not
// end as it must, with what went wrong.
std::map<long, std::string> sweep(ComponentHost& component, const Item& item, Fault fault, const std::vector<long>& ks,
                                  const std::set<long>& lookup_results = {})
{
    std::map<long, std::string> wrong;
    hostsim::FaultPlan& faults = component.host().faults();
    for (long k : ks) {
        if (fault == Fault::Fail)
            faults.fail_call(k, injected);
        else
            faults.give_nothing(k);
        const HRESULT status = component.build(item.name, item.kind);
        const bool triggered = faults.triggered();
        faults.clear();
        if (!triggered)
            wrong[k] = "the fault never came";
        else if (fault == Fault::Fail && status != injected)
            wrong[k] = "returned " + status_name(status) + ", not the failed call's status";
        else if (fault == Fault::GiveNothing && lookup_results.contains(k) && status != S_OK)
            wrong[k] = "a lookup that found nothing failed the build with " + status_name(status);
        else if (fault == Fault::GiveNothing && !lookup_results.contains(k) && !FAILED(status))
            wrong[k] = "succeeded without the object";
    }
    return wrong;
}

class AnomalySweep : public ::testing::TestWithParam<Item> {};

TEST_P(AnomalySweep, EveryFaultFailsTheBuildAndReleasesEverything)
{
    const Item& item = GetParam();
    const long baseline = hostsim::live_objects();
    Profile sound;
    std::vector<long> failing, emptying;
    {
        ComponentHost component;
        ASSERT_EQ(component.init_all(), S_OK);
        sound = profile(component, item);
        ASSERT_EQ(sound.status, S_OK) << "a sound host must build the item, not fail with "
                                      << status_name(sound.status);
        if (sound.calls == 0) GTEST_SKIP() << "not built yet: its builder makes no host call";

        failing = sample(sound.calls, sound.first_of_kind);
        emptying = sample(sound.object_calls, sound.first_object_of_kind);
        for (const auto& [k, what] : sweep(component, item, Fault::Fail, failing))
            ADD_FAILURE() << "failing call " << k << " of " << sound.calls << ": " << what;
        for (const auto& [k, what] : sweep(component, item, Fault::GiveNothing, emptying, sound.lookup_results))
            ADD_FAILURE() << "no object from object call " << k << " of " << sound.object_calls << ": " << what;

        // The faults changed nothing a later build depends on.
        const Profile after = profile(component, item);
        EXPECT_EQ(after.status, S_OK);
        EXPECT_EQ(after.calls, sound.calls);
    }
    if (hostsim::live_objects() == baseline) return;

    // Something was kept: find the first fault that leaks, each on a host of its own.
    ADD_FAILURE() << hostsim::live_objects() - baseline << " host objects outlived the host";
    for (Fault fault : {Fault::Fail, Fault::GiveNothing}) {
        for (long k : fault == Fault::Fail ? failing : emptying) {
            const long before = hostsim::live_objects();
            {
                ComponentHost component;
                ASSERT_EQ(component.init_all(), S_OK);
                ASSERT_EQ(component.build(item.name, item.kind), S_OK);
                sweep(component, item, fault, {k}, sound.lookup_results);
            }
            if (hostsim::live_objects() != before) {
                ADD_FAILURE() << (fault == Fault::Fail ? "failing call " : "no object from object call ") << k
                              << " leaks " << hostsim::live_objects() - before << " host objects";
                return;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Items, AnomalySweep, ::testing::ValuesIn(registered_items()),
                         [](const ::testing::TestParamInfo<Item>& info) {
                             return std::string(hostsim::kind_name(info.param.kind)) + "_" + ascii(info.param.name);
                         });

}  // namespace

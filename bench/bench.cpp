// Benchmarks of the frame on the null host (bench/null_host.h), whose calls
// only count or drop what they are given: the eight Init operations (the
// component's registration cost), the name lookup of the dispatchers (the
// sorted index beside a walk of the catalogue in order, each for a hit and a
// miss), and a build of every item of the catalogue.
//
// What the host still costs: each registered item takes two object creations
// through the platform's class table (a lock, a search of the registered
// classes, one allocation each) and a handful of virtual calls that return at
// once. Those creations are the floor of any host (host_object times one;
// when this was written, about 60 ns of a registered item's 160 ns); the rest
// is the component.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/null_host.h"
#include "frame/component_ids.h"
#include "frame/dispatch.h"
#include "frame/exports.h"
#include "platform/comptr.h"
#include "platform/values.h"

namespace {

ComPtr<IDDDataModel> make_model()
{
    ComPtr<IClassFactory> factory;
    if (FAILED(DllGetClassObject(pelmora::CLSID_DDDataModel, IClassFactory::iid, factory.put_void()))) return {};
    ComPtr<IDDDataModel> model;
    if (FAILED(factory->CreateInstance(nullptr, IDDDataModel::iid, model.put_void()))) return {};
    return model;
}

using InitMember = HRESULT (IDDDataModel::*)(IDDComponentModel*, IDDReferenceList*, IDDReferenceList*);

void init(benchmark::State& state, InitMember member)
{
    const ComPtr<IDDDataModel> model = make_model();
    if (!model) return state.SkipWithError("no data model");
    // The null host keeps nothing, so one host serves every round.
    nullhost::Host host;
    IDDDataModel* const m = model.get();
    for (auto _ : state) {
        if (FAILED((m->*member)(host.component_model(), host.command_list(), host.relation_list())))
            return state.SkipWithError("Init failed");
    }
    // Per registered item: items_per_second.
    state.SetItemsProcessed(static_cast<std::int64_t>(host.items_added()));
}
BENCHMARK_CAPTURE(init, InitVariables, &IDDDataModel::InitVariables);
BENCHMARK_CAPTURE(init, InitCommands, &IDDDataModel::InitCommands);
BENCHMARK_CAPTURE(init, InitCollections, &IDDDataModel::InitCollections);
BENCHMARK_CAPTURE(init, InitMenus, &IDDDataModel::InitMenus);
BENCHMARK_CAPTURE(init, InitEditDisplays, &IDDDataModel::InitEditDisplays);
BENCHMARK_CAPTURE(init, InitMethods, &IDDDataModel::InitMethods);
BENCHMARK_CAPTURE(init, InitRelations, &IDDDataModel::InitRelations);
BENCHMARK_CAPTURE(init, InitArrays, &IDDDataModel::InitArrays);

// The floor under every registered item: one object made through the
// platform's class table and released again (registration makes two).
void host_object(benchmark::State& state)
{
    nullhost::Host host;
    for (auto _ : state) {
        ComPtr<IDDReference> reference;
        if (FAILED(CoCreateInstance(CLSID_DDReference, nullptr, CLSCTX_INPROC_SERVER, IDDReference::iid,
                                    reference.put_void())))
            return state.SkipWithError("no stub reference");
        benchmark::DoNotOptimize(reference.get());
    }
}
BENCHMARK(host_object);

// The lookup a literal reading of the dispatchers gives: the name compared
// with each item name in catalogue order until one matches.
template <class Entry, std::size_t N>
class ListWalk {
public:
    constexpr explicit ListWalk(const std::array<Entry, N>& table) : table_(&table) {}

    constexpr const Entry* find(std::u16string_view wanted) const
    {
        for (const Entry& entry : *table_)
            if (entry.name == wanted) return &entry;
        return nullptr;
    }

private:
    const std::array<Entry, N>* table_;
};

constexpr pelmora::NameIndex variable_index(pelmora::variable_catalogue);
constexpr ListWalk variable_walk(pelmora::variable_catalogue);

// The variable dispatcher with either lookup. The host's object is missing,
// so a hit ends before its builder (E_POINTER) and a miss succeeds: what is
// timed is finding the routine, the one step the lookups differ in.
template <class Lookup>
void dispatch(benchmark::State& state, const char16_t* name, const Lookup* lookup)
{
    nullhost::Host host;
    platform::Bstr item_name(name);
    const bool hit = lookup->find(name) != nullptr;
    for (auto _ : state) {
        IDDVariable* missing = nullptr;
        const HRESULT hr = pelmora::dispatch_build<&pelmora::CatalogueEntry<IDDVariable>::build>(
            *lookup, host.kernel(), host.component_model(), item_name.ref(), &missing);
        if (hr != (hit ? E_POINTER : S_OK)) return state.SkipWithError("the dispatcher answered otherwise");
    }
}
// A flowmeter variable, late in catalogue order; the miss differs only in its
// last letter, so the walk compares nearly the whole name where lengths agree.
constexpr const char16_t* hit_name = u"vtl_flow_meter_installation";
constexpr const char16_t* miss_name = u"vtl_flow_meter_installatio";
BENCHMARK_CAPTURE(dispatch, hit, hit_name, &variable_index);
BENCHMARK_CAPTURE(dispatch, miss, miss_name, &variable_index);
BENCHMARK_CAPTURE(dispatch, list_walk_hit, hit_name, &variable_walk);
BENCHMARK_CAPTURE(dispatch, list_walk_miss, miss_name, &variable_walk);

// One build through the data model's Compute member, as a host asks for it.
struct Build {
    std::u16string_view name;
    std::function<HRESULT()> run;
};

template <class Item>
using ComputeMember = HRESULT (IDDDataModel::*)(IDDKernel*, IDDComponentModel*, BSTR*, Item**, Item**);

// A build of every item of one table, each on one object of the item's class
// (the null host keeps nothing, so one object serves every build).
template <class Item, class Table>
bool add_builds(std::vector<Build>& builds, std::vector<std::unique_ptr<platform::Bstr>>& names, IDDDataModel* model,
                const nullhost::Host& host, const Table& table, ComputeMember<Item> compute, REFCLSID clsid)
{
    ComPtr<Item> object;
    if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, Item::iid, object.put_void()))) return false;
    for (const auto& entry : table) {
        BSTR* name = names.emplace_back(std::make_unique<platform::Bstr>(entry.name))->ref();
        builds.push_back({entry.name, [=, &host] {
                              Item* obj = object.get();
                              Item* result = nullptr;
                              const HRESULT hr =
                                  (model->*compute)(host.kernel(), host.component_model(), name, &obj, &result);
                              if (result) result->Release();
                              return hr;
                          }});
    }
    return true;
}

// Every item of the catalogue built once a round, kind by kind
// (items_per_second). It grows with what the builders do.
void build_catalogue(benchmark::State& state)
{
    const ComPtr<IDDDataModel> model = make_model();
    if (!model) return state.SkipWithError("no data model");
    nullhost::Host host;
    std::vector<Build> builds;
    std::vector<std::unique_ptr<platform::Bstr>> names;
    IDDDataModel* const m = model.get();
    using namespace pelmora;
    const bool made =
        add_builds(builds, names, m, host, variable_catalogue, &IDDDataModel::ComputeVarAttrs, CLSID_DDVariable) &&
        add_builds(builds, names, m, host, command_catalogue, &IDDDataModel::ComputeCmdAttrs, CLSID_DDCommand) &&
        add_builds(builds, names, m, host, menu_catalogue, &IDDDataModel::ComputeMenuAttrs, CLSID_DDMenu) &&
        add_builds(builds, names, m, host, edit_display_catalogue, &IDDDataModel::ComputeEditDisplayAttrs,
                   CLSID_DDEditDisplay) &&
        add_builds(builds, names, m, host, method_catalogue, &IDDDataModel::ComputeMethodAttrs, CLSID_DDMethod) &&
        add_builds(builds, names, m, host, unit_relation_catalogue, &IDDDataModel::ComputeUnitSpecifier,
                   CLSID_DDUnitRelation) &&
        add_builds(builds, names, m, host, refresh_relation_catalogue, &IDDDataModel::ComputeRefreshSpecifier,
                   CLSID_DDRefreshRelation) &&
        add_builds(builds, names, m, host, write_as_one_catalogue, &IDDDataModel::ComputeWriteAsOneSpecifier,
                   CLSID_DDWriteAsOneRelation) &&
        add_builds(builds, names, m, host, array_catalogue, &IDDDataModel::ComputeArrayAttrs, CLSID_DDArray) &&
        add_builds(builds, names, m, host, collection_catalogue, &IDDDataModel::ComputeCollectionAttrs,
                   CLSID_DDCollection);
    if (!made) return state.SkipWithError("no stub item");
    for (auto _ : state) {
        for (const Build& build : builds) {
            if (const HRESULT hr = build.run(); FAILED(hr))
                return state.SkipWithError(("building " + to_utf8(build.name) + " failed: " + status_name(hr)).c_str());
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * builds.size()));
}
BENCHMARK(build_catalogue);

}  // namespace

BENCHMARK_MAIN();

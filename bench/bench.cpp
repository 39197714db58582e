// Benchmarks of the frame on the null host (bench/null_host.h), whose calls
// only count or drop what they are given: the eight Init operations (the
// component's registration cost) and name dispatch through ComputeVarAttrs
// (a hit on an item whose builder makes no host call, and a miss).
//
// What the host still costs: each registered item takes two object creations
// through the platform's class table (a lock, a search of the registered
// classes, one allocation each) and a handful of virtual calls that return at
// once. Those creations are the floor of any host (host_object times one;
// when this was written, about 60 ns of a registered item's 160 ns); the rest
// is the component. Dispatch costs the host nothing: the stub variable only
// gains and loses the result's reference.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/null_host.h"
#include "frame/component_ids.h"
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

void dispatch(benchmark::State& state, const char16_t* name)
{
    const ComPtr<IDDDataModel> model = make_model();
    if (!model) return state.SkipWithError("no data model");
    nullhost::Host host;
    // A stub variable serves: a miss never touches it, and the hit's builder makes no host call.
    ComPtr<IDDVariable> variable;
    if (FAILED(
            CoCreateInstance(CLSID_DDVariable, nullptr, CLSCTX_INPROC_SERVER, IDDVariable::iid, variable.put_void())))
        return state.SkipWithError("no stub variable");
    platform::Bstr item_name(name);
    for (auto _ : state) {
        IDDVariable* obj = variable.get();  // the host's own reference, passed in place
        IDDVariable* result = nullptr;
        if (FAILED(model->ComputeVarAttrs(host.kernel(), host.component_model(), item_name.ref(), &obj, &result)))
            return state.SkipWithError("ComputeVarAttrs failed");
        if (result) result->Release();
    }
}
// The miss differs from the hit only in its last letter: the search compares
// nearly the whole name before it gives up.
BENCHMARK_CAPTURE(dispatch, hit, u"vtl_flow_meter_installation");
BENCHMARK_CAPTURE(dispatch, miss, u"vtl_flow_meter_installatio");

}  // namespace

BENCHMARK_MAIN();

// Benchmarks of the frame on an in-memory host with its recorder off, so
// that the host's calls cost next to nothing: the eight Init operations,
// and name dispatch (a hit on an item whose builder does no host work, and a miss).
#include <benchmark/benchmark.h>

#include "frame/component_ids.h"
#include "frame/exports.h"
#include "hostsim/hostsim.h"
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

void init_operation(benchmark::State& state)
{
    ComPtr<IDDDataModel> model = make_model();
    const auto kind = hostsim::init_order[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(hostsim::init_name(kind)));
    for (auto _ : state) {
        // A fresh host each round keeps the item table from growing.
        state.PauseTiming();
        auto host = std::make_unique<hostsim::Host>(model.get());
        state.ResumeTiming();
        if (FAILED(host->init(kind))) state.SkipWithError("Init failed");
        state.PauseTiming();
        host.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(init_operation)->DenseRange(0, 7);

void dispatch(benchmark::State& state, const char16_t* name)
{
    ComPtr<IDDDataModel> model = make_model();
    hostsim::Host host(model.get());
    if (FAILED(host.init(hostsim::InitKind::Variables))) state.SkipWithError("InitVariables failed");
    // Any registered variable object serves: a miss never touches it, and the
    // hit's builder makes no host call.
    ComPtr<IDDVariable> variable;
    host.find(u"vtl_flow_meter_installation", DDItemKind::Variable).query(variable);
    platform::Bstr item_name(name);
    for (auto _ : state) {
        IDDVariable* obj = variable.get();
        obj->AddRef();
        IDDVariable* result = nullptr;
        const HRESULT hr =
            model->ComputeVarAttrs(host.kernel(), host.component_model(), item_name.ref(), &obj, &result);
        if (FAILED(hr)) state.SkipWithError("ComputeVarAttrs failed");
        if (result) result->Release();
        obj->Release();
    }
}
// The last variable of the catalogue: the longest way through a list search.
BENCHMARK_CAPTURE(dispatch, hit, u"vtl_flow_meter_installation");
BENCHMARK_CAPTURE(dispatch, miss, u"vtl_flow_meter_installatio");

}  // namespace

BENCHMARK_MAIN();

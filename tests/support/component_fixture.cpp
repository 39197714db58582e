/*
 * Makes the component's data model the way a host would, through the exported class object and its
 * factory, and wraps it in a ComponentHost that owns an in-memory hostsim::Host built around that
 * model. A snapshot reads one registered object as it stands. A trace runs one build with the
 * host's recorder switched on and returns only that build's lines.
 */
#include "tests/support/component_fixture.h"

#include <utility>

#include "frame/component_ids.h"
#include "frame/exports.h"

namespace pelmora_test {

ComPtr<IDDDataModel> make_data_model()
{
    ComPtr<IClassFactory> factory;
    // Any failed call, or a success that leaves no factory, gives null instead of a half-made
    // model.
    if (FAILED(DllGetClassObject(pelmora::CLSID_DDDataModel, IClassFactory::iid, factory.put_void())) || !factory)
        return nullptr;
    ComPtr<IDDDataModel> model;
    if (FAILED(factory->CreateInstance(nullptr, IDDDataModel::iid, model.put_void()))) return nullptr;
    return model;
}

ComponentHost::ComponentHost() : ComponentHost(make_data_model()) {}

ComponentHost::ComponentHost(ComPtr<IDDDataModel> model)
    : model_(std::move(model)), host_(std::make_unique<hostsim::Host>(model_.get()))
{
}

hostsim::Node ComponentHost::snapshot(std::u16string_view name, DDItemKind kind) const
{
    ComPtr<IDispatch> object = host_->find(name, kind);
    if (!object) return hostsim::Node{"Nothing", {}, false};
    return hostsim::describe(object.get());
}

std::vector<std::string> ComponentHost::trace(std::u16string_view name, DDItemKind kind, HRESULT* status)
{
    hostsim::Recorder& recorder = host_->recorder();
    // Clearing before enabling keeps earlier activity out of this trace, and clearing after
    // copying leaves the recorder empty for the next one.
    recorder.clear();
    recorder.enable();
    const HRESULT built = host_->build(name, kind);
    recorder.disable();
    if (status) *status = built;
    std::vector<std::string> lines = recorder.lines();
    recorder.clear();
    return lines;
}

}  // namespace pelmora_test

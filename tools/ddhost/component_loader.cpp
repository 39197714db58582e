#include "tools/ddhost/component_loader.h"

#include <filesystem>
#include <system_error>

#include "frame/component_ids.h"
#include "tools/ddhost/cli.h"
#include "tools/ddhost/text.h"

namespace ddhost {

namespace {

constexpr const char* module_file_name = "Pelmora.so";

}  // namespace

std::string Component::default_path()
{
    std::error_code error;
    const std::filesystem::path tool = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return module_file_name;
    return (tool.parent_path() / module_file_name).string();
}

Component::Component(std::string path) : path_(std::move(path))
{
    // The loader takes an empty name for the running program itself.
    if (path_.empty()) throw Failure("cannot load the component: the path is empty");
    // The loader searches its library folders for a bare file name; a path on
    // the command line means a file relative to the working folder.
    std::error_code error;
    const std::filesystem::path file = std::filesystem::absolute(path_, error);
    std::string reason;
    module_ = LoadModule(error ? path_.c_str() : file.c_str(), &reason);
    if (!module_) throw Failure("cannot load the component " + quote(path_) + ": " + quote(reason));

    const auto find = [&](const char* name) {
        void* proc = GetModuleProc(module_, name);
        if (!proc) {
            FreeModule(module_);
            module_ = nullptr;
            throw Failure("cannot use " + quote(path_) + " as a component: it exports no " + name);
        }
        return proc;
    };
    get_class_object_ = reinterpret_cast<DllGetClassObjectFn>(find("DllGetClassObject"));
    can_unload_now_ = reinterpret_cast<DllCanUnloadNowFn>(find("DllCanUnloadNow"));
    register_server_ = reinterpret_cast<DllRegisterServerFn>(find("DllRegisterServer"));
    unregister_server_ = reinterpret_cast<DllUnregisterServerFn>(find("DllUnregisterServer"));
}

Component::~Component()
{
    // A host keeps a module loaded while the module says it is in use.
    if (module_ && can_unload_now_() == S_OK) FreeModule(module_);
}

template <class Interface>
ComPtr<Interface> Component::create(REFCLSID clsid, const char* class_name) const
{
    ComPtr<IClassFactory> factory;
    HRESULT hr = get_class_object_(clsid, IClassFactory::iid, factory.put_void());
    if (FAILED(hr) || !factory)
        throw Failure(std::string("the component gives no class object for ") + class_name + ": " +
                      status_name(FAILED(hr) ? hr : E_POINTER));
    ComPtr<Interface> object;
    hr = factory->CreateInstance(nullptr, Interface::iid, object.put_void());
    if (FAILED(hr) || !object)
        throw Failure(std::string("the component creates no ") + class_name + ": " +
                      status_name(FAILED(hr) ? hr : E_POINTER));
    return object;
}

ComPtr<IKernelInformation> Component::create_kernel_information() const
{
    return create<IKernelInformation>(pelmora::CLSID_KernelInformation, "KernelInformation");
}

ComPtr<IDDDataModel> Component::create_data_model() const
{
    return create<IDDDataModel>(pelmora::CLSID_DDDataModel, "DDDataModel");
}

bool Component::resource(const char* type, int id, std::span<const unsigned char>& bytes) const
{
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    if (FAILED(FindModuleResource(module_, type, id, &data, &size)) || !data) return false;
    bytes = {data, size};
    return true;
}

}  // namespace ddhost

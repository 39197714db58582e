// Loads the component module with the platform's loader and reaches it the
// way a host does: through its four exports and the class objects they give.
#pragma once

#include <span>
#include <string>

#include "frame/exports.h"
#include "host/interfaces.h"
#include "platform/comptr.h"
#include "platform/module.h"

namespace ddhost {

class Component {
public:
    // Pelmora.so in the folder that holds the running ddhost.
    static std::string default_path();

    // Loads the module and finds its exports; throws Failure with the path
    // and the loader's reason.
    explicit Component(std::string path);
    // Unloads the module when it says it may be (no object or lock left).
    ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    const std::string& path() const { return path_; }
    HMODULE module() const { return module_; }

    // A new object of each class, through DllGetClassObject and the class
    // object's CreateInstance; throws Failure when the component gives none.
    ComPtr<IKernelInformation> create_kernel_information() const;
    ComPtr<IDDDataModel> create_data_model() const;

    HRESULT register_server() const { return register_server_(); }
    HRESULT unregister_server() const { return unregister_server_(); }

    // The bytes of one of the module's resources; false when it has none.
    bool resource(const char* type, int id, std::span<const unsigned char>& bytes) const;

private:
    template <class Interface>
    ComPtr<Interface> create(REFCLSID clsid, const char* class_name) const;

    std::string path_;
    HMODULE module_ = nullptr;
    DllGetClassObjectFn get_class_object_ = nullptr;
    DllCanUnloadNowFn can_unload_now_ = nullptr;
    DllRegisterServerFn register_server_ = nullptr;
    DllUnregisterServerFn unregister_server_ = nullptr;
};

}  // namespace ddhost

// The exports: class objects, the unload check, and self-registration into
// the platform's registry.
#include "frame/exports.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "frame/component_ids.h"
#include "frame/data_model.h"
#include "frame/host_calls.h"
#include "frame/kernel_information.h"
#include "frame/server.h"
#include "platform/registry.h"

namespace pelmora {

namespace {

// Hands out new, independent objects of one class. A class object keeps the
// server loaded while it lives, like every object of the component.
template <class Class>
class ClassObject final : public platform::Object<IClassFactory>, private ServerObject {
public:
    // Clears *object before anything else, so every failure leaves it null, and refuses an outer
    // object. A new object is made and asked for riid. A failed query or an allocation failure
    // becomes the returned status through guarded.
    HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override
    {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        return guarded([&] { check(platform::make_object<Class>()->QueryInterface(riid, object)); });
    }
    // A TRUE call is balanced by a later FALSE one. This method itself always returns S_OK.
    HRESULT LockServer(BOOL lock) override
    {
        if (lock)
            server_lock();
        else
            server_unlock();
        return S_OK;
    }
};

// Makes a new class object for each request. DllGetClassObject has already cleared *object before
// this runs.
template <class Class>
HRESULT class_object(REFIID riid, void** object)
{
    return guarded([&] { check(platform::make_object<ClassObject<Class>>()->QueryInterface(riid, object)); });
}

// ---- registration ------------------------------------------------------------

std::string key(std::initializer_list<std::string_view> parts)
{
    // Joins the parts with backslashes, with no separator before the first, so {"CLSID", "x"}
    // gives "CLSID\x". A part may itself be a joined key, as in key({library, "FLAGS"}).
    std::string path;
    for (std::string_view part : parts) {
        if (!path.empty()) path += '\\';
        path += part;
    }
    return path;
}

void set_value(const std::string& key_path, std::string_view name, std::string_view value)
{
    // Copies each view into a std::string because a string_view need not end in a null and the
    // registry call takes C strings. A failed write throws, so registration stops at the first
    // failure and keeps what it has already written.
    check(RegistrySetValue(key_path.c_str(), std::string(name).c_str(), std::string(value).c_str()));
}

struct ServerClass {
    std::string_view clsid;
    std::string_view name;
    std::string_view progid;
    std::string_view interface_iid;
    std::string_view interface_name;
};

// One entry per creatable class. Both register_server and registered_keys walk this list, so a
// class added here is written and removed alike.
constexpr ServerClass server_classes[] = {
    {kernel_information_clsid_text, kernel_information_class_name, kernel_information_progid,
     kernel_information_iid_text, kernel_information_interface_name},
    {data_model_clsid_text, data_model_class_name, data_model_progid, data_model_iid_text, data_model_interface_name},
};

// The top keys registration owns: removing them removes all it wrote.
std::vector<std::string> registered_keys()
{
    // Every key register_server writes lies under one of these: the versioned library key under
    // TypeLib\libid, and, for each class, its CLSID key, ProgID key and Interface key.
    std::vector<std::string> keys{key({"TypeLib", libid_text})};
    for (const ServerClass& c : server_classes) {
        keys.push_back(key({"CLSID", c.clsid}));
        keys.push_back(key({c.progid}));
        keys.push_back(key({"Interface", c.interface_iid}));
    }
    return keys;
}

void register_server()
{
    // The module file path becomes the InprocServer32 value and the library's win32 path; the
    // folder becomes HELPDIR.
    platform::Bstr file, folder;
    check(GetModuleFilePath(server_module(), file.put()));
    check(GetModuleFolder(server_module(), folder.put()));
    const std::string server_path = to_utf8(file.view());

    const std::string library = key({"TypeLib", libid_text, library_version});
    set_value(library, "", library_name);
    set_value(key({library, "FLAGS"}), "", "0");
    set_value(key({library, "HELPDIR"}), "", to_utf8(folder.view()));
    set_value(key({library, "409", "win32"}), "", server_path);

    for (const ServerClass& c : server_classes) {
        const std::string class_key = key({"CLSID", c.clsid});
        set_value(class_key, "", c.progid);
        set_value(key({class_key, "InprocServer32"}), "", server_path);
        // Same key as the line before: a named value written beside that key's default value.
        set_value(key({class_key, "InprocServer32"}), "ThreadingModel", "Apartment");
        set_value(key({class_key, "ProgID"}), "", c.progid);
        set_value(key({class_key, "TypeLib"}), "", libid_text);
        set_value(key({class_key, "VERSION"}), "", library_version);

        set_value(key({c.progid}), "", c.progid);
        set_value(key({c.progid, "Clsid"}), "", c.clsid);

        const std::string interface_key = key({"Interface", c.interface_iid});
        set_value(interface_key, "", c.interface_name);
        set_value(key({interface_key, "ProxyStubClsid32"}), "", automation_marshaler_text);
        set_value(key({interface_key, "TypeLib"}), "", libid_text);
        set_value(key({interface_key, "TypeLib"}), "Version", library_version);
    }
}

void unregister_server()
{
    // Deletes the trees in list order. The first failed delete throws and leaves the later trees
    // in place.
    for (const std::string& top : registered_keys()) check(RegistryDeleteTree(top.c_str()));
}

}  // namespace

}  // namespace pelmora

HRESULT DllGetClassObject(REFCLSID clsid, REFIID riid, void** object)
{
    // Cleared first, so an unknown class or a failed creation leaves the caller holding null.
    if (!object) return E_POINTER;
    *object = nullptr;
    if (clsid == pelmora::CLSID_KernelInformation)
        return pelmora::class_object<pelmora::KernelInformation>(riid, object);
    if (clsid == pelmora::CLSID_DDDataModel) return pelmora::class_object<pelmora::DDDataModel>(riid, object);
    return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT DllCanUnloadNow()
{
    // Returns S_OK only when server_can_unload reports true, and S_FALSE otherwise.
    return pelmora::server_can_unload() ? S_OK : S_FALSE;
}

HRESULT DllRegisterServer()
{
    // guarded turns a HostFailure into its status and an allocation failure into E_OUTOFMEMORY.
    // Writes made before the failure stay in the registry.
    return pelmora::guarded([] { pelmora::register_server(); });
}

HRESULT DllUnregisterServer()
{
    return pelmora::guarded([] { pelmora::unregister_server(); });
}

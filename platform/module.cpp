// Modules are the dynamic loader's handles: LoadModule's and FreeModule's are
// dlopen's and dlclose's, and ModuleFromAddress gives the handle of a module
// that is already loaded without keeping a reference of its own (the main
// program answers with its own global handle).
#include <dlfcn.h>
#include <limits.h>
#include <link.h>
#include <stdlib.h>

#include <cstring>
#include <memory>

#include "platform/module.h"
#include "platform/text_util.h"

namespace {

const link_map* link_map_of(HMODULE module)
{
    link_map* map = nullptr;
    if (!module || dlinfo(module, RTLD_DI_LINKMAP, &map) != 0) return nullptr;
    return map;
}

const link_map* main_program_map()
{
    static const link_map* map = link_map_of(dlopen(nullptr, RTLD_NOW));
    return map;
}

// The module's file; the main program's is known only through /proc.
std::string file_name_of(HMODULE module)
{
    const link_map* map = link_map_of(module);
    if (!map) return {};
    const char* name = (map == main_program_map() || !map->l_name || !*map->l_name) ? "/proc/self/exe" : map->l_name;
    std::unique_ptr<char, decltype(&::free)> resolved(realpath(name, nullptr), &::free);
    return resolved ? std::string(resolved.get()) : std::string(name);
}

HRESULT return_text(const std::string& text, BSTR* out)
{
    const std::u16string wide = to_utf16(text);
    *out = SysAllocStringLen(wide.data(), UINT(wide.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

}  // namespace

HMODULE LoadModule(const char* path, std::string* error)
{
    if (!path) {
        if (error) *error = "no module path given";
        return nullptr;
    }
    dlerror();
    HMODULE module = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!module && error) {
        const char* reason = dlerror();
        *error = reason ? reason : "the module could not be loaded";
    }
    return module;
}

void* GetModuleProc(HMODULE module, const char* name)
{
    if (!module || !name) return nullptr;
    return dlsym(module, name);
}

void FreeModule(HMODULE module)
{
    if (module) dlclose(module);
}

HMODULE ModuleFromAddress(const void* address)
{
    Dl_info info{};
    link_map* map = nullptr;
    if (!address || !dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) || !map) return nullptr;
    if (map == main_program_map()) return dlopen(nullptr, RTLD_NOW);
    // RTLD_NOLOAD finds the loaded module; the reference it adds is given back
    // at once, the handle stays valid while the module stays loaded.
    HMODULE module = dlopen(map->l_name, RTLD_NOW | RTLD_NOLOAD);
    if (module) dlclose(module);
    return module;
}

HRESULT GetModuleFilePath(HMODULE module, BSTR* path)
{
    if (!path) return E_POINTER;
    *path = nullptr;
    const std::string file = file_name_of(module);
    if (file.empty()) return E_INVALIDARG;
    return return_text(file, path);
}

HRESULT GetModuleFolder(HMODULE module, BSTR* folder)
{
    if (!folder) return E_POINTER;
    *folder = nullptr;
    const std::string file = file_name_of(module);
    const auto separator = file.find_last_of('/');
    if (file.empty() || separator == std::string::npos) return E_INVALIDARG;
    return return_text(separator == 0 ? std::string("/") : file.substr(0, separator), folder);
}

HRESULT FindModuleResource(HMODULE module, const char* type, int id, const unsigned char** data, std::size_t* size)
{
    if (!data || !size) return E_POINTER;
    *data = nullptr;
    *size = 0;
    if (!type) return E_INVALIDARG;
    const link_map* map = link_map_of(module);
    if (!map) return E_INVALIDARG;
    void* symbol = dlsym(module, platform_resource_table_symbol);
    // A lookup through a handle also searches the module's dependencies: the
    // table must be the module's own.
    Dl_info info{};
    link_map* owner = nullptr;
    if (!symbol || !dladdr1(symbol, &info, reinterpret_cast<void**>(&owner), RTLD_DL_LINKMAP) || owner != map)
        return RESOURCE_E_NOTFOUND;
    const auto table_of = reinterpret_cast<PlatformResourceTableFn>(symbol);
    std::size_t count = 0;
    const PlatformResource* resources = table_of(&count);
    for (std::size_t i = 0; resources && i < count; ++i) {
        const PlatformResource& r = resources[i];
        if (r.id == id && r.type &&
            platform::detail::equal_ascii_nocase(std::string_view(r.type), std::string_view(type))) {
            *data = r.data;
            *size = r.size;
            return S_OK;
        }
    }
    return RESOURCE_E_NOTFOUND;
}

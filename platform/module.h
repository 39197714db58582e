// Loadable modules, their folders and their resources.
#pragma once

#include <cstddef>
#include <string>

#include "platform/com.h"

// A module exports a table of its resources under this C name; the platform
// reads it both for the module itself and for a host holding its handle.
struct PlatformResource {
    const char* type;  // "ICON", "TYPELIB", "VERSION", or a custom type name
    int id;
    int language;  // 0x0409
    const unsigned char* data;
    std::size_t size;
};
using PlatformResourceTableFn = const PlatformResource* (*)(std::size_t* count);
constexpr const char* platform_resource_table_symbol = "PlatformResourceTable";

using HMODULE = void*;

extern "C" {
// Loads a module; on failure returns null and, when error is given, the loader's reason.
PLATFORM_API HMODULE LoadModule(const char* path, std::string* error);
PLATFORM_API void* GetModuleProc(HMODULE module, const char* name);
PLATFORM_API void FreeModule(HMODULE module);
// The module that holds the given code or data address (no new reference is taken).
PLATFORM_API HMODULE ModuleFromAddress(const void* address);
// Full path of the folder that holds the module's file, no trailing separator.
PLATFORM_API HRESULT GetModuleFolder(HMODULE module, BSTR* folder);
// Full path of the module's file.
PLATFORM_API HRESULT GetModuleFilePath(HMODULE module, BSTR* path);
// Finds a resource of the module by type and id; RESOURCE_E_NOTFOUND when absent.
PLATFORM_API HRESULT FindModuleResource(HMODULE module, const char* type, int id, const unsigned char** data,
                                        std::size_t* size);
}

// The registry stand-in: a process-wide tree of keys with named text values.
// Self-registration writes into it, unregistration removes what it wrote, and
// a host can list it. Key paths use backslashes: "CLSID\{...}\InprocServer32".
#pragma once

#include <string>
#include <vector>

#include "platform/com.h"

struct RegistryValue {
    std::string key;    // full key path
    std::string name;   // "" for the key's default value
    std::string value;
};

extern "C" {
PLATFORM_API HRESULT RegistrySetValue(const char* key, const char* name, const char* value);
// Removes the key, its values and every key below it. Absent keys are no failure.
PLATFORM_API HRESULT RegistryDeleteTree(const char* key);
PLATFORM_API bool RegistryKeyExists(const char* key);
}
// Every value, in key order; keys without values are listed with an empty name and value.
PLATFORM_API std::vector<RegistryValue> RegistryList();
PLATFORM_API void RegistryClear();

// The registry stand-in: a process-wide tree of keys with named text values.
// Self-registration writes into it, unregistration removes what it wrote, and
// a host can list it. Key paths use backslashes: "CLSID\{...}\InprocServer32".
#pragma once

#include <string>
#include <vector>

#include "platform/com.h"

struct RegistryValue {
    std::string key;   // full key path
    std::string name;  // "" for the key's default value
    std::string value;
};

extern "C" {
// Key paths and value names compare case-insensitively for ASCII letters. A
// key exists once it was created or written to, or when a key below it exists.
PLATFORM_API HRESULT RegistrySetValue(const char* key, const char* name, const char* value);
// Creates a key without values (no failure when it exists).
PLATFORM_API HRESULT RegistryCreateKey(const char* key);
// Removes the key, its values and every key below it. Absent keys are no failure.
PLATFORM_API HRESULT RegistryDeleteTree(const char* key);
PLATFORM_API bool RegistryKeyExists(const char* key);
}
// Every value, in key order then name order; keys created without values are
// listed with an empty name and value. Keys that only exist because a key
// below them exists are not listed.
PLATFORM_API std::vector<RegistryValue> RegistryList();
PLATFORM_API void RegistryClear();

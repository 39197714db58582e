/*
 * Keeps the process-wide registry as a map from key path to a map of value names and texts, with
 * both maps ordered case-insensitively for ASCII, so that "CLSID" and "clsid" are the same key.
 * Every entry point holds the one mutex for all of its work. Parent keys are not stored as entries
 * of their own; whether a key exists and what a tree deletion removes are both worked out by
 * prefix tests on the full paths.
 */
#include <map>
#include <mutex>

#include "platform/registry.h"
#include "platform/text_util.h"

namespace {

// Orders strings by compare_ascii_nocase, so a lookup finds a key whatever its letter case; the
// map keeps the spelling that was inserted first.
struct NoCase {
    bool operator()(const std::string& a, const std::string& b) const
    {
        return platform::detail::compare_ascii_nocase(std::string_view(a), std::string_view(b)) < 0;
    }
};

using Values = std::map<std::string, std::string, NoCase>;

struct Registry {
    std::mutex mutex;
    std::map<std::string, Values, NoCase> keys;
};

Registry& registry()
{
    static Registry* instance = new Registry;  // outlives every static destructor that may unregister
    return *instance;
}

// True when key is ancestor followed by a backslash and more text. "A\B" is below "A", while "AB"
// is not, and "A" is not below itself.
bool is_below(std::string_view key, std::string_view ancestor)
{
    return key.size() > ancestor.size() && key[ancestor.size()] == '\\' &&
           platform::detail::equal_ascii_nocase(key.substr(0, ancestor.size()), ancestor);
}

// A null or empty path is refused, with E_INVALIDARG or false.
bool valid_key(const char* key)
{
    return key && *key;
}

}  // namespace

HRESULT RegistrySetValue(const char* key, const char* name, const char* value)
{
    if (!valid_key(key)) return E_INVALIDARG;
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // A null name stands for the default value "", and a null value is stored as empty text. An
    // existing value is overwritten.
    r.keys[key][name ? name : ""] = value ? value : "";
    return S_OK;
}

HRESULT RegistryCreateKey(const char* key)
{
    if (!valid_key(key)) return E_INVALIDARG;
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // operator[] inserts an empty value map when the key is absent and leaves an existing key and
    // its values untouched.
    r.keys[key];
    return S_OK;
}

HRESULT RegistryDeleteTree(const char* key)
{
    if (!valid_key(key)) return E_INVALIDARG;
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // Keys below sort right after the key itself only when no sibling name
    // sorts between them ("A\x" before "A-b"), so look at every key.
    std::erase_if(r.keys, [&](const auto& entry) {
        return platform::detail::equal_ascii_nocase(std::string_view(entry.first), std::string_view(key)) ||
               is_below(entry.first, key);
    });
    return S_OK;
}

bool RegistryKeyExists(const char* key)
{
    if (!valid_key(key)) return false;
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // The scan is linear because a key may exist only through a key below it.
    for (const auto& [name, values] : r.keys)
        if (platform::detail::equal_ascii_nocase(std::string_view(name), std::string_view(key)) || is_below(name, key))
            return true;
    return false;
}

std::vector<RegistryValue> RegistryList()
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    std::vector<RegistryValue> list;
    for (const auto& [key, values] : r.keys) {
        // A key without values still produces one row, with an empty name and value.
        if (values.empty()) list.push_back({key, "", ""});
        for (const auto& [name, value] : values) list.push_back({key, name, value});
    }
    return list;
}

void RegistryClear()
{
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.keys.clear();
}

// The process-wide table of creatable classes.
#include <mutex>
#include <vector>

#include "platform/comptr.h"

namespace {

struct Registration {
    DWORD cookie;
    CLSID clsid;
    IUnknown* class_object;  // one reference, held until revoked
};

struct ClassTable {
    std::mutex mutex;
    std::vector<Registration> registrations;
    DWORD next_cookie = 1;
};

// Never destroyed: classes may still be registered or revoked while other
// libraries run their own static destructors.
ClassTable& table()
{
    static ClassTable* instance = new ClassTable;
    return *instance;
}

}  // namespace

HRESULT CoRegisterClassObject(REFCLSID clsid, IUnknown* class_object, DWORD* cookie)
{
    if (!cookie) return E_POINTER;
    *cookie = 0;
    if (!class_object) return E_INVALIDARG;
    class_object->AddRef();
    ClassTable& t = table();
    std::lock_guard lock(t.mutex);
    *cookie = t.next_cookie++;
    t.registrations.push_back({*cookie, clsid, class_object});
    return S_OK;
}

HRESULT CoRevokeClassObject(DWORD cookie)
{
    IUnknown* revoked = nullptr;
    {
        ClassTable& t = table();
        std::lock_guard lock(t.mutex);
        for (auto it = t.registrations.begin(); it != t.registrations.end(); ++it) {
            if (it->cookie == cookie) {
                revoked = it->class_object;
                t.registrations.erase(it);
                break;
            }
        }
    }
    if (!revoked) return E_INVALIDARG;
    revoked->Release();  // outside the lock: the class object may revoke or register in its destructor
    return S_OK;
}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD, REFIID riid, void** object)
{
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    ComPtr<IUnknown> class_object;
    {
        ClassTable& t = table();
        std::lock_guard lock(t.mutex);
        // The latest registration of a class wins.
        for (auto it = t.registrations.rbegin(); it != t.registrations.rend(); ++it) {
            if (it->clsid == clsid) {
                class_object = ComPtr<IUnknown>(it->class_object);
                break;
            }
        }
    }
    if (!class_object) return REGDB_E_CLASSNOTREG;
    // Creation runs without the lock: constructors create further objects.
    ComPtr<IClassFactory> factory;
    if (FAILED(class_object.query(factory))) return CLASS_E_CLASSNOTAVAILABLE;
    return factory->CreateInstance(nullptr, riid, object);
}

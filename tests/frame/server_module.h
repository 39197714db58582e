// The built server module, loaded the way a host loads it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "frame/exports.h"
#include "platform/comptr.h"
#include "platform/module.h"

namespace pelmora_test {

class ServerModule {
public:
    ServerModule()
    {
        std::string reason;
        handle_ = LoadModule(PELMORA_MODULE_PATH, &reason);
        EXPECT_NE(handle_, nullptr) << reason;
    }
    ~ServerModule() { FreeModule(handle_); }
    ServerModule(const ServerModule&) = delete;
    ServerModule& operator=(const ServerModule&) = delete;

    HMODULE handle() const { return handle_; }

    template <class Fn>
    Fn proc(const char* name) const
    {
        return reinterpret_cast<Fn>(GetModuleProc(handle_, name));
    }
    HRESULT get_class_object(REFCLSID clsid, ComPtr<IClassFactory>& factory) const
    {
        return proc<DllGetClassObjectFn>("DllGetClassObject")(clsid, IClassFactory::iid, factory.put_void());
    }
    HRESULT can_unload_now() const { return proc<DllCanUnloadNowFn>("DllCanUnloadNow")(); }

    // A new object of the class, through its class object, as the interface asked for.
    template <class I>
    ComPtr<I> create(REFCLSID clsid) const
    {
        ComPtr<IClassFactory> factory;
        if (FAILED(get_class_object(clsid, factory)) || !factory) return nullptr;
        ComPtr<I> object;
        if (FAILED(factory->CreateInstance(nullptr, I::iid, object.put_void()))) return nullptr;
        return object;
    }

private:
    HMODULE handle_ = nullptr;
};

}  // namespace pelmora_test

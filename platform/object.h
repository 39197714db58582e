// Implementation base for objects: reference counting and interface queries
// over the listed interfaces (each an IDispatch- or IUnknown-derived struct
// with a static iid). Objects are created with make_object and live until the
// last reference goes.
#pragma once

#include <atomic>
#include <new>

#include "platform/comptr.h"

namespace platform {

template <class First, class... Rest>
class Object : public First, public Rest... {
public:
    HRESULT QueryInterface(REFIID riid, void** object) override
    {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (riid == IUnknown::iid) {
            *object = static_cast<IUnknown*>(static_cast<First*>(this));
        } else if (riid == IDispatch::iid && dispatch_base()) {
            *object = dispatch_base();
        } else if (!find<First, Rest...>(riid, object)) {
            return extra_query(riid, object);
        }
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++refs_; }
    ULONG Release() override
    {
        const ULONG left = --refs_;
        if (left == 0) delete this;
        return left;
    }
    // Late-bound calls: only enumerable lists answer (the new-enumerator member).
    virtual HRESULT Invoke(DISPID, WORD, VARIANT*, UINT, VARIANT*) { return DISP_E_MEMBERNOTFOUND; }

    ULONG reference_count() const { return refs_; }

protected:
    Object() = default;
    virtual ~Object() = default;
    // Hook for objects that answer further interfaces (views onto another object).
    virtual HRESULT extra_query(REFIID, void**) { return E_NOINTERFACE; }

private:
    template <class I, class... More>
    bool find(REFIID riid, void** object)
    {
        if (riid == I::iid) {
            *object = static_cast<I*>(this);
            return true;
        }
        if constexpr (sizeof...(More) > 0) return find<More...>(riid, object);
        return false;
    }
    IDispatch* dispatch_base()
    {
        if constexpr (std::is_base_of_v<IDispatch, First>)
            return static_cast<IDispatch*>(static_cast<First*>(this));
        else
            return nullptr;
    }

    std::atomic<ULONG> refs_{1};
};

// Creates an object holding one reference for the caller.
template <class T, class... Args>
ComPtr<T> make_object(Args&&... args)
{
    return ComPtr<T>::attach(new T(std::forward<Args>(args)...));
}

}  // namespace platform

// Checked host calls: the one place where a host status or a missing object
// becomes the internal failure that ends the current operation. Only the
// boundary (the members of KernelInformation and DDDataModel, the exports and
// the builders' and bodies' entry routines) turns it back into a status.
#pragma once

#include <new>
#include <utility>

#include "platform/comptr.h"
#include "platform/values.h"

namespace pelmora {

// The failure that ends a registration, build or method body.
struct HostFailure {
    HRESULT status;
};

// Ends the operation on a failed status.
inline void check(HRESULT hr)
{
    if (FAILED(hr)) throw HostFailure{hr};
}

// Status a call ends with when the host gave no object where one was needed.
constexpr HRESULT missing_object_status = E_POINTER;

// An object the host handed back must be there.
template <class T>
ComPtr<T> need(ComPtr<T> object)
{
    if (!object) throw HostFailure{missing_object_status};
    return object;
}

// Calls a getter of the form HRESULT (T** result) and insists on an object.
//   auto type = get(obj, &IDDVariable::get_Type);
template <class T, class Owner, class... Args, class... Given>
ComPtr<T> get(Owner* owner, HRESULT (Owner::*getter)(Args...), Given&&... args)
{
    if (!owner) throw HostFailure{missing_object_status};
    ComPtr<T> out;
    check((owner->*getter)(std::forward<Given>(args)..., out.put()));
    return need(std::move(out));
}

// Creates a new host object of the class, through its default interface.
template <class T>
ComPtr<T> create(REFCLSID clsid)
{
    ComPtr<T> out;
    check(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, T::iid, out.put_void()));
    return need(std::move(out));
}

// Asks an object received as a plain object for the interface named.
template <class T, class U>
ComPtr<T> as(const ComPtr<U>& object)
{
    ComPtr<T> out;
    check(need(object).template query<T>(out));
    return need(std::move(out));
}

// Walks a host list that offers the standard enumeration, in list order,
// handing each entry to `visit` as the interface T.
template <class T, class Fn>
void for_each_listed(IDispatch* list, Fn&& visit)
{
    platform::Variant enumerator_holder;
    check(need(ComPtr<IDispatch>(list))
              ->Invoke(DISPID_NEWENUM, DISPATCH_METHOD | DISPATCH_PROPERTYGET, nullptr, 0, &enumerator_holder));
    if (enumerator_holder.vt != VT_UNKNOWN && enumerator_holder.vt != VT_DISPATCH)
        throw HostFailure{DISP_E_TYPEMISMATCH};
    ComPtr<IUnknown> unknown(enumerator_holder.punkVal);
    ComPtr<IEnumVARIANT> enumerator;
    check(need(unknown).query(enumerator));
    need(enumerator);
    for (;;) {
        platform::Variant entry;
        ULONG fetched = 0;
        const HRESULT hr = enumerator->Next(1, &entry, &fetched);
        check(hr);
        if (hr != S_OK || fetched == 0) break;
        if (entry.vt != VT_DISPATCH && entry.vt != VT_UNKNOWN) throw HostFailure{DISP_E_TYPEMISMATCH};
        visit(as<T>(ComPtr<IUnknown>(entry.punkVal)));
    }
}

// Runs an operation and turns its failure into the returned status.
template <class Fn>
HRESULT guarded(Fn&& operation) noexcept
{
    try {
        std::forward<Fn>(operation)();
        return S_OK;
    } catch (const HostFailure& failure) {
        return failure.status;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

}  // namespace pelmora

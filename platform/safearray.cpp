/*
 * Implements one-dimensional safe arrays: a header holding the element type, count, lower bound
 * and element size, plus a zero-filled block of elements. Destroying an array releases each
 * element according to its type (strings are freed, variants cleared and objects released) before
 * both blocks are freed. Copying and reading an element hand out owned copies through
 * copy_element. Writing an element copies the new value before it releases the old one. Every
 * index is offset by the lower bound before it is used.
 */
#include <cstdlib>
#include <cstring>

#include "platform/com.h"

namespace {

// Gives 0 for element types this code does not support, and SafeArrayCreateVector refuses those
// types. The largest size returned is sizeof(VARIANT), which the scratch buffer in
// SafeArrayPutElement relies on.
ULONG element_size(VARTYPE vt)
{
    switch (vt) {
        case VT_I2:
            return sizeof(SHORT);
        case VT_I4:
            return sizeof(LONG);
        case VT_UI1:
            return sizeof(BYTE);
        case VT_BOOL:
            return sizeof(VARIANT_BOOL);
        case VT_R4:
            return sizeof(float);
        case VT_R8:
            return sizeof(double);
        case VT_BSTR:
            return sizeof(BSTR);
        case VT_VARIANT:
            return sizeof(VARIANT);
        case VT_DISPATCH:
        case VT_UNKNOWN:
            return sizeof(IUnknown*);
        default:
            return 0;
    }
}

void* element_at(const SAFEARRAY* array, ULONG position)
{
    return static_cast<unsigned char*>(array->data) + std::size_t(position) * array->element_size;
}

// Position of an index within the bounds, or false.
bool position_of(const SAFEARRAY* array, LONG index, ULONG& position)
{
    // The subtraction is done in long long so that it cannot overflow LONG. With lower bound 1 and
    // count 3, indexes 1 to 3 map to positions 0 to 2, while 0 and 4 fail.
    const long long offset = static_cast<long long>(index) - array->lower_bound;
    if (offset < 0 || offset >= static_cast<long long>(array->element_count)) return false;
    position = static_cast<ULONG>(offset);
    return true;
}

void release_element(VARTYPE vt, void* slot)
{
    switch (vt) {
        case VT_BSTR:
            SysFreeString(*static_cast<BSTR*>(slot));
            break;
        case VT_VARIANT:
            VariantClear(static_cast<VARIANT*>(slot));
            break;
        case VT_DISPATCH:
        case VT_UNKNOWN:
            if (IUnknown* object = *static_cast<IUnknown**>(slot)) object->Release();
            break;
        default:
            break;
    }
    // Zeroing leaves the slot as an empty variant, a null string or a null object, so releasing it
    // a second time does nothing.
    std::memset(slot, 0, element_size(vt));
}

// Copies one element from a slot of an array into uninitialised storage.
HRESULT copy_element(VARTYPE vt, const void* slot, void* destination)
{
    switch (vt) {
        case VT_BSTR: {
            const BSTR text = *static_cast<const BSTR*>(slot);
            // A null string is copied as null without any allocation, so out of memory is reported
            // only when a real copy fails.
            BSTR copy = text ? SysAllocStringLen(text, SysStringLen(text)) : nullptr;
            if (text && !copy) return E_OUTOFMEMORY;
            *static_cast<BSTR*>(destination) = copy;
            return S_OK;
        }
        case VT_VARIANT: {
            auto* target = static_cast<VARIANT*>(destination);
            // VariantCopy clears its destination first, so the raw storage must be initialised
            // before the copy.
            VariantInit(target);
            return VariantCopy(target, static_cast<const VARIANT*>(slot));
        }
        case VT_DISPATCH:
        case VT_UNKNOWN: {
            IUnknown* object = *static_cast<IUnknown* const*>(slot);
            if (object) object->AddRef();
            *static_cast<IUnknown**>(destination) = object;
            return S_OK;
        }
        default:
            // Numbers and booleans are copied bit for bit.
            std::memcpy(destination, slot, element_size(vt));
            return S_OK;
    }
}

}  // namespace

SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, LONG lower_bound, ULONG count)
{
    const ULONG size = element_size(vt);
    if (size == 0) return nullptr;
    auto* array = static_cast<SAFEARRAY*>(std::malloc(sizeof(SAFEARRAY)));
    if (!array) return nullptr;
    // Zeroed storage is an empty variant, a null string or a null object.
    void* data = std::calloc(count ? count : 1, size);
    if (!data) {
        std::free(array);
        return nullptr;
    }
    *array = SAFEARRAY{vt, count, lower_bound, size, data};
    return array;
}

HRESULT SafeArrayDestroy(SAFEARRAY* array)
{
    if (!array) return S_OK;
    for (ULONG i = 0; i < array->element_count; ++i) release_element(array->vt, element_at(array, i));
    std::free(array->data);
    std::free(array);
    return S_OK;
}

HRESULT SafeArrayCopy(const SAFEARRAY* source, SAFEARRAY** destination)
{
    if (!destination) return E_POINTER;
    *destination = nullptr;
    if (!source) return E_INVALIDARG;
    // The copy has the same type and bounds as the source. Because creation zero-fills every
    // element, destroying a partly filled copy after a failure frees only what was already copied.
    SAFEARRAY* copy = SafeArrayCreateVector(source->vt, source->lower_bound, source->element_count);
    if (!copy) return E_OUTOFMEMORY;
    for (ULONG i = 0; i < source->element_count; ++i) {
        if (const HRESULT hr = copy_element(source->vt, element_at(source, i), element_at(copy, i)); FAILED(hr)) {
            SafeArrayDestroy(copy);
            return hr;
        }
    }
    *destination = copy;
    return S_OK;
}

HRESULT SafeArrayGetElement(const SAFEARRAY* array, const LONG* index, void* value)
{
    // The value receives an owned copy: the caller frees a string, releases an object or clears a
    // variant. For variant arrays, the value is initialised before it is written.
    if (!array || !index || !value) return E_INVALIDARG;
    ULONG position;
    if (!position_of(array, *index, position)) return DISP_E_BADINDEX;
    return copy_element(array->vt, element_at(array, position), value);
}

HRESULT SafeArrayPutElement(SAFEARRAY* array, const LONG* index, const void* value)
{
    if (!array || !index) return E_INVALIDARG;
    ULONG position;
    if (!position_of(array, *index, position)) return DISP_E_BADINDEX;
    void* slot = element_at(array, position);
    // Strings and objects come as the pointer itself, everything else by address.
    BSTR text = nullptr;
    IUnknown* object = nullptr;
    const void* source = value;
    if (array->vt == VT_BSTR) {
        // The string pointer itself is the value, and a null pointer stores a null string.
        text = const_cast<BSTR>(static_cast<LPCOLESTR>(value));
        source = &text;
    } else if (array->vt == VT_DISPATCH || array->vt == VT_UNKNOWN) {
        object = static_cast<IUnknown*>(const_cast<void*>(value));
        source = &object;
    } else if (!value) {
        return E_INVALIDARG;
    }
    // Copy first: the new value may be the element being replaced.
    alignas(VARIANT) unsigned char fresh[sizeof(VARIANT)];
    if (const HRESULT hr = copy_element(array->vt, source, fresh); FAILED(hr)) return hr;
    // The slot is only touched after a successful copy, so a failed copy leaves the old element in
    // place.
    release_element(array->vt, slot);
    std::memcpy(slot, fresh, array->element_size);
    return S_OK;
}

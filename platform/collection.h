// The platform's name-keyed automation collection.
#pragma once

#include "platform/com.h"

struct INameKeyedCollection : IDispatch {
    static constexpr IID iid = make_guid("A4C46780-499F-101B-BB78-00AA00383CBB");
    // Index: a 1-based position or a key text.
    virtual HRESULT Item(VARIANT* index, VARIANT* item) = 0;
    // Key: an optional text (VT_BSTR) or missing (VT_EMPTY/VT_ERROR); Before/After unused when missing.
    virtual HRESULT Add(VARIANT* item, VARIANT* key, VARIANT* before, VARIANT* after) = 0;
    virtual HRESULT Count(LONG* count) = 0;
    virtual HRESULT Remove(VARIANT* index) = 0;
    virtual HRESULT NewEnum(IUnknown** enumerator) = 0;

protected:
    ~INameKeyedCollection() = default;
};

constexpr CLSID CLSID_NameKeyedCollection = make_guid("A4C4671C-499F-101B-BB78-00AA00383CBB");

// Add with a key the collection already holds (keys compare case-insensitively
// for ASCII letters).
constexpr HRESULT COLLECTION_E_DUPLICATEKEY = static_cast<HRESULT>(0x800A01C9u);

// The collection answers Item for an unknown key or a position outside
// 1..Count with DISP_E_BADINDEX. Through IDispatch::Invoke it offers
// DISPID_NEWENUM (the enumerator as VT_UNKNOWN) and DISPID_VALUE (Item, one
// argument).

extern "C" {
// The platform's variant enumerator over copies of the given items, in order
// (by-reference items stay references). For hosts whose lists offer the
// new-enumerator member.
PLATFORM_API HRESULT CreateVariantEnumerator(const VARIANT* items, ULONG count, IEnumVARIANT** enumerator);
}

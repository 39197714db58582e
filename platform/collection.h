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

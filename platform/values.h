// Owning wrappers for counted strings and variants.
#pragma once

#include <string_view>
#include <utility>

#include "platform/com.h"

namespace platform {

// Owns one BSTR; keeps null and empty apart.
class Bstr {
public:
    Bstr() = default;
    // SysAllocString copies the text up to its terminator.
    explicit Bstr(LPCOLESTR text) : s_(SysAllocString(text)) {}
    // Copies exactly text.size() units, so embedded nulls are kept.
    explicit Bstr(std::u16string_view text) : s_(SysAllocStringLen(text.data(), UINT(text.size()))) {}
    // Copies the exact length of the other string; a null string stays null.
    Bstr(const Bstr& other) : s_(other.s_ ? SysAllocStringLen(other.s_, SysStringLen(other.s_)) : nullptr) {}
    Bstr(Bstr&& other) noexcept : s_(std::exchange(other.s_, nullptr)) {}
    // Copy-and-swap: the argument arrives as a copy or a move, and the old string is freed when
    // the argument is destroyed.
    Bstr& operator=(Bstr other) noexcept
    {
        std::swap(s_, other.s_);
        return *this;
    }
    ~Bstr() { SysFreeString(s_); }

    // Takes ownership of s without copying it.
    static Bstr attach(BSTR s)
    {
        Bstr b;
        b.s_ = s;
        return b;
    }
    // The caller becomes the owner of the returned string, and this object is left null.
    BSTR detach() { return std::exchange(s_, nullptr); }
    BSTR get() const { return s_; }
    BSTR* put()
    {
        // The current string is freed before its address is handed out, so a function writing an
        // output string there does not leak the old one.
        SysFreeString(std::exchange(s_, nullptr));
        return &s_;
    }
    BSTR* ref() { return &s_; }  // by-reference argument that stays owned here
    bool is_null() const { return s_ == nullptr; }
    // A null string gives an empty view, so only is_null can tell null from empty.
    std::u16string_view view() const { return s_ ? std::u16string_view(s_, SysStringLen(s_)) : std::u16string_view(); }

private:
    BSTR s_ = nullptr;
};

// Owns one VARIANT.
class Variant : public VARIANT {
public:
    Variant() { VariantInit(this); }
    explicit Variant(SHORT v) : Variant() { set_vt(VT_I2), iVal = v; }
    explicit Variant(LONG v) : Variant() { set_vt(VT_I4), lVal = v; }
    explicit Variant(float v) : Variant() { set_vt(VT_R4), fltVal = v; }
    explicit Variant(double v) : Variant() { set_vt(VT_R8), dblVal = v; }
    explicit Variant(BYTE v) : Variant() { set_vt(VT_UI1), bVal = v; }
    explicit Variant(std::u16string_view text) : Variant()
    {
        set_vt(VT_BSTR), bstrVal = SysAllocStringLen(text.data(), UINT(text.size()));
    }
    // Takes its own reference, which VariantClear in the destructor releases.
    explicit Variant(IDispatch* object) : Variant()
    {
        set_vt(VT_DISPATCH), pdispVal = object;
        if (object) object->AddRef();
    }
    // A named factory for booleans; true is stored as VARIANT_TRUE and false as VARIANT_FALSE.
    static Variant boolean(bool b)
    {
        Variant v;
        v.vt = VT_BOOL;
        v.boolVal = b ? VARIANT_TRUE : VARIANT_FALSE;
        return v;
    }
    // If VariantCopy fails, the object stays EMPTY, because VariantCopy assigns its destination
    // only on success.
    Variant(const Variant& other) : Variant() { VariantCopy(this, &other); }
    Variant(const VARIANT& other) : Variant() { VariantCopy(this, &other); }
    // Swaps with a freshly initialised variant, so the moved-from object is left EMPTY.
    Variant(Variant&& other) noexcept : Variant()
    {
        std::swap(static_cast<VARIANT&>(*this), static_cast<VARIANT&>(other));
    }
    Variant& operator=(Variant other) noexcept
    {
        // The old value moves into other and is cleared when other is destroyed.
        std::swap(static_cast<VARIANT&>(*this), static_cast<VARIANT&>(other));
        return *this;
    }
    ~Variant() { VariantClear(this); }

    VARIANT* ptr() { return this; }
    // Releases what the variant owns and leaves it EMPTY.
    void clear() { VariantClear(this); }

private:
    void set_vt(VARTYPE t) { vt = t; }
};

}  // namespace platform

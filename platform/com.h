// Our own small component-object layer: status codes, identifiers, counted
// strings, variants, the interface base and the class-object protocol.
// The component and every host link the one shared platform library.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#define PLATFORM_API __attribute__((visibility("default")))

using HRESULT = std::int32_t;
using ULONG = std::uint32_t;
using LONG = std::int32_t;
using SHORT = std::int16_t;
using USHORT = std::uint16_t;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using BOOL = std::int32_t;
using DISPID = std::int32_t;
using VARIANT_BOOL = std::int16_t;

constexpr VARIANT_BOOL VARIANT_TRUE = -1;
constexpr VARIANT_BOOL VARIANT_FALSE = 0;

// ---- status codes --------------------------------------------------------
constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
constexpr HRESULT E_ABORT = static_cast<HRESULT>(0x80004004u);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT CLASS_E_NOAGGREGATION = static_cast<HRESULT>(0x80040110u);
constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = static_cast<HRESULT>(0x80040111u);
constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154u);
constexpr HRESULT DISP_E_MEMBERNOTFOUND = static_cast<HRESULT>(0x80020003u);
constexpr HRESULT DISP_E_TYPEMISMATCH = static_cast<HRESULT>(0x80020005u);
constexpr HRESULT DISP_E_OVERFLOW = static_cast<HRESULT>(0x8002000Au);
constexpr HRESULT DISP_E_BADINDEX = static_cast<HRESULT>(0x8002000Bu);
constexpr HRESULT SELFREG_E_CLASS = static_cast<HRESULT>(0x80040201u);
constexpr HRESULT RESOURCE_E_NOTFOUND = static_cast<HRESULT>(0x80070716u);

constexpr bool SUCCEEDED(HRESULT hr)
{
    return hr >= 0;
}
constexpr bool FAILED(HRESULT hr)
{
    return hr < 0;
}

// Readable name of a status ("E_FAIL", or the hexadecimal value).
PLATFORM_API std::string status_name(HRESULT hr);

// ---- 16-byte identifiers -------------------------------------------------
struct GUID {
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];
    friend constexpr bool operator==(const GUID&, const GUID&) = default;
};
using IID = GUID;
using CLSID = GUID;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

namespace platform::detail {
constexpr std::uint32_t hex_digit(char c)
{
    return (c >= '0' && c <= '9')   ? std::uint32_t(c - '0')
           : (c >= 'a' && c <= 'f') ? std::uint32_t(c - 'a' + 10)
           : (c >= 'A' && c <= 'F') ? std::uint32_t(c - 'A' + 10)
                                    : throw "bad hex digit in identifier";
}
constexpr std::uint32_t hex_field(std::string_view s, std::size_t at, std::size_t digits)
{
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < digits; ++i) v = v * 16 + hex_digit(s[at + i]);
    return v;
}
}  // namespace platform::detail

// Parses "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX", with or without braces.
constexpr GUID make_guid(std::string_view s)
{
    using platform::detail::hex_field;
    if (!s.empty() && s.front() == '{') s = s.substr(1, s.size() - 2);
    if (s.size() != 36 || s[8] != '-' || s[13] != '-' || s[18] != '-' || s[23] != '-')
        throw "identifier must have the registry form";
    GUID g{hex_field(s, 0, 8),
           static_cast<std::uint16_t>(hex_field(s, 9, 4)),
           static_cast<std::uint16_t>(hex_field(s, 14, 4)),
           {}};
    g.Data4[0] = static_cast<std::uint8_t>(hex_field(s, 19, 2));
    g.Data4[1] = static_cast<std::uint8_t>(hex_field(s, 21, 2));
    for (std::size_t i = 0; i < 6; ++i) g.Data4[2 + i] = static_cast<std::uint8_t>(hex_field(s, 24 + 2 * i, 2));
    return g;
}

// Registry text form, upper case, with braces.
PLATFORM_API std::string guid_to_string(const GUID& g);
// Accepts the registry form with or without braces; false when malformed.
PLATFORM_API bool guid_from_string(std::string_view text, GUID& out);

// ---- counted UTF-16 strings ----------------------------------------------
// A null BSTR (no string object) and an empty one (length 0) are distinct.
using OLECHAR = char16_t;
using BSTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;

extern "C" {
PLATFORM_API BSTR SysAllocString(LPCOLESTR text);  // null in, null out
PLATFORM_API BSTR SysAllocStringLen(LPCOLESTR text, UINT length);
PLATFORM_API void SysFreeString(BSTR text);
PLATFORM_API UINT SysStringLen(BSTR text);  // 0 for a null string
}

// UTF-8 <-> UTF-16 for tools and diagnostics; the component itself passes
// UTF-16 literals through unconverted.
PLATFORM_API std::string to_utf8(std::u16string_view text);
PLATFORM_API std::u16string to_utf16(std::string_view text);
// The text in double quotes, safe to print: \" \\ \b \f \n \r \t; every other C0
// control, DEL and every C1 control as \u00xx; the marks, separators, embeddings,
// overrides and isolates that break lines or turn the direction of text unseen
// (U+200E, U+200F, U+2028, U+2029, U+202A to U+202E, U+2066 to U+2069) as \uxxxx;
// a lone UTF-16 surrogate as \udxxx; a byte that is not part of well-formed UTF-8
// as \xNN. Other UTF-8 passes unchanged. The result is a valid JSON string only
// when the text is well-formed UTF-8 (or UTF-16 without lone surrogates): JSON has
// no \xNN, and a lone surrogate's escape is one JSON readers may refuse.
PLATFORM_API std::string json_quote(std::string_view utf8);
PLATFORM_API std::string json_quote(std::u16string_view text);

// ---- interface base ------------------------------------------------------
struct IUnknown {
    static constexpr IID iid = make_guid("00000000-0000-0000-C000-000000000046");
    virtual HRESULT QueryInterface(REFIID riid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};

constexpr DISPID DISPID_VALUE = 0;
constexpr DISPID DISPID_NEWENUM = -4;
constexpr WORD DISPATCH_METHOD = 1;
constexpr WORD DISPATCH_PROPERTYGET = 2;

// The automation dispatch interface, reduced to the one late-bound call the
// system uses: the new-enumerator member of enumerable lists.
struct IDispatch : IUnknown {
    static constexpr IID iid = make_guid("00020400-0000-0000-C000-000000000046");
    virtual HRESULT Invoke(DISPID member, WORD flags, struct VARIANT* args, UINT arg_count, struct VARIANT* result) = 0;

protected:
    ~IDispatch() = default;
};

// ---- variants ------------------------------------------------------------
using VARTYPE = std::uint16_t;
enum : VARTYPE {
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R4 = 4,
    VT_R8 = 5,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_ERROR = 10,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_UNKNOWN = 13,
    VT_UI1 = 17,
    VT_ARRAY = 0x2000,
    VT_BYREF = 0x4000,
};

struct SAFEARRAY {
    VARTYPE vt;           // element type (VT_I4, VT_I2, VT_VARIANT ...)
    ULONG element_count;  // one dimension
    LONG lower_bound;
    ULONG element_size;
    void* data;
};

struct VARIANT {
    VARTYPE vt;
    WORD reserved1, reserved2, reserved3;
    union {
        LONG lVal;
        SHORT iVal;
        BYTE bVal;
        float fltVal;
        double dblVal;
        VARIANT_BOOL boolVal;
        HRESULT scode;
        BSTR bstrVal;
        IUnknown* punkVal;
        IDispatch* pdispVal;
        SAFEARRAY* parray;
        LONG* plVal;
        SHORT* piVal;
        BYTE* pbVal;
        float* pfltVal;
        double* pdblVal;
        VARIANT_BOOL* pboolVal;
        BSTR* pbstrVal;
        IUnknown** ppunkVal;
        IDispatch** ppdispVal;
        SAFEARRAY** pparray;
        VARIANT* pvarVal;
        void* byref;
    };
};

enum : HRESULT { VARCMP_LT = 0, VARCMP_EQ = 1, VARCMP_GT = 2, VARCMP_NULL = 3 };

extern "C" {
PLATFORM_API void VariantInit(VARIANT* v);
PLATFORM_API HRESULT VariantClear(VARIANT* v);  // frees what it owns, leaves VT_EMPTY
PLATFORM_API HRESULT VariantCopy(VARIANT* destination, const VARIANT* source);
// Copies with by-reference values dereferenced.
PLATFORM_API HRESULT VariantCopyInd(VARIANT* destination, const VARIANT* source);
// Numeric coercion between empty, I2, I4, UI1, R4, R8, BOOL and numeric text
// (text to any of them, and any of them to text). Values out of the target's
// range give DISP_E_OVERFLOW, text that is no number DISP_E_TYPEMISMATCH.
// Fractions round half to even. Source and destination may be the same.
PLATFORM_API HRESULT VariantChangeType(VARIANT* destination, const VARIANT* source, USHORT flags, VARTYPE type);
// Automation comparison: an empty value counts as 0 (or "" against text), a
// null value compares VARCMP_NULL, numbers of any width compare by value.
// Returns VARCMP_* or a failure status (DISP_E_TYPEMISMATCH).
PLATFORM_API HRESULT VarCmp(const VARIANT* left, const VARIANT* right);

// One-dimensional arrays of I2, I4, UI1, BOOL, R4, R8, BSTR, VARIANT, DISPATCH
// and UNKNOWN, elements zeroed (empty variants, null strings and objects).
// Get: `value` is uninitialised storage for one element and receives a copy
// the caller owns (a new string, a new reference, a deep variant copy).
// Put: by the customary convention, a string or an object element is passed
// as the BSTR or the interface pointer itself; every other type as a pointer
// to the value (VARIANT*, LONG*, ...). The array stores its own copy.
// Indices outside the bounds give DISP_E_BADINDEX.
PLATFORM_API SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, LONG lower_bound, ULONG count);
PLATFORM_API HRESULT SafeArrayDestroy(SAFEARRAY* array);
PLATFORM_API HRESULT SafeArrayCopy(const SAFEARRAY* source, SAFEARRAY** destination);
PLATFORM_API HRESULT SafeArrayGetElement(const SAFEARRAY* array, const LONG* index, void* value);
PLATFORM_API HRESULT SafeArrayPutElement(SAFEARRAY* array, const LONG* index, const void* value);
}

// Whether the value lies within single precision's range: finite and no larger
// in magnitude than the largest float. It does not say that a float holds the
// value exactly, nor that a value below the smallest float does not become 0.
// Every narrowing of a double to R4 stops at this one bound (the variant
// conversion lets infinity and NaN through as they are).
inline bool fits_single_precision(double x)
{
    return std::isfinite(x) && std::fabs(x) <= double(std::numeric_limits<float>::max());
}

// Readable form of a variant for tools and traces: "I2:1", "I4:16777215",
// "R4:0.5", "R8:0.01" (shortest round-trip), "BOOL:True", "UI1:5",
// "BSTR:\"x\"" (JSON-escaped UTF-8; a null string is "BSTR:null"), "EMPTY",
// "NULL", "ERROR:0x80020004", "DISPATCH", "UNKNOWN", "ARRAY I4[2]", and
// "BYREF " before the text of the referenced value ("BYREF I4:3").
PLATFORM_API std::string variant_to_text(const VARIANT& v);

// ---- enumeration ---------------------------------------------------------
struct IEnumVARIANT : IUnknown {
    static constexpr IID iid = make_guid("00020404-0000-0000-C000-000000000046");
    virtual HRESULT Next(ULONG count, VARIANT* items, ULONG* fetched) = 0;
    virtual HRESULT Skip(ULONG count) = 0;
    virtual HRESULT Reset() = 0;
    virtual HRESULT Clone(IEnumVARIANT** copy) = 0;

protected:
    ~IEnumVARIANT() = default;
};

// ---- class objects and object creation ------------------------------------
struct IClassFactory : IUnknown {
    static constexpr IID iid = make_guid("00000001-0000-0000-C000-000000000046");
    virtual HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) = 0;
    virtual HRESULT LockServer(BOOL lock) = 0;

protected:
    ~IClassFactory() = default;
};

constexpr DWORD CLSCTX_INPROC_SERVER = 1;

extern "C" {
// Creates an object of a class that a host (or the platform itself) has
// registered in this process, asking for the given interface.
PLATFORM_API HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID riid, void** object);
// A host makes its classes creatable: the platform keeps a reference to the
// class object until it is revoked.
PLATFORM_API HRESULT CoRegisterClassObject(REFCLSID clsid, IUnknown* class_object, DWORD* cookie);
PLATFORM_API HRESULT CoRevokeClassObject(DWORD cookie);
}

/*
 * Implements the lifetime of variants (init, clear, copy, copy through a reference), type
 * conversion, comparison and a readable text form. A by-reference variant is first turned by
 * referenced_value into a by-value view that owns nothing, so conversion, comparison and rendering
 * only ever handle plain values. Every numeric conversion passes through a double; text is parsed
 * as decimal ASCII, and floats are written in their shortest form that reads back to the same
 * value. json_quote escapes quotes, controls, ill-formed UTF-8 bytes, lone surrogates and
 * direction or line-breaking characters, so the quoted text shows exactly what it holds. Clear and
 * copy take ownership of strings, arrays and object references only for variants that are not
 * references.
 */
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/com.h"
#include "platform/text_util.h"

namespace {

// The low twelve bits hold the base type; VT_ARRAY and VT_BYREF are flags above them.
constexpr VARTYPE type_mask = 0x0FFF;

// VT_VARIANT is not listed here, so a plain VT_VARIANT is invalid; it is accepted only as an array
// element type or behind a reference.
bool is_plain_type(VARTYPE t)
{
    switch (t) {
        case VT_EMPTY:
        case VT_NULL:
        case VT_I2:
        case VT_I4:
        case VT_R4:
        case VT_R8:
        case VT_BSTR:
        case VT_DISPATCH:
        case VT_ERROR:
        case VT_BOOL:
        case VT_UNKNOWN:
        case VT_UI1:
            return true;
        default:
            return false;
    }
}

bool is_valid_type(VARTYPE vt)
{
    if (vt & VT_BYREF) return true;  // a pointer, owned elsewhere
    // An array type may carry no flag other than VT_ARRAY on its base type, so VT_ARRAY | VT_I4
    // passes.
    if (vt & VT_ARRAY) return (vt & ~(VT_ARRAY | type_mask)) == 0;
    return is_plain_type(vt);
}

// A by-value view of what a by-reference variant points at. The view owns
// nothing. Null when the reference is null or leads to another reference.
const VARIANT* referenced_value(const VARIANT* v, VARIANT& view)
{
    if (!(v->vt & VT_BYREF)) return v;
    if (!v->byref) return nullptr;
    const VARTYPE target = v->vt & ~VT_BYREF;
    // Only one level of reference is followed: a reference to a variant that is itself a reference
    // gives null, which the callers report as E_INVALIDARG.
    if (target == VT_VARIANT) return (v->pvarVal->vt & VT_BYREF) ? nullptr : v->pvarVal;
    VariantInit(&view);
    view.vt = target;
    if (target & VT_ARRAY) {
        // The view borrows the array pointer; VariantCopy of the view then makes a deep copy.
        view.parray = *v->pparray;
        return &view;
    }
    switch (target) {
        case VT_I2:
            view.iVal = *v->piVal;
            break;
        case VT_I4:
            view.lVal = *v->plVal;
            break;
        case VT_R4:
            view.fltVal = *v->pfltVal;
            break;
        case VT_R8:
            view.dblVal = *v->pdblVal;
            break;
        case VT_BOOL:
            view.boolVal = *v->pboolVal;
            break;
        case VT_UI1:
            view.bVal = *v->pbVal;
            break;
        case VT_ERROR:
            // The error code is read through the untyped byref pointer.
            view.scode = *static_cast<HRESULT*>(v->byref);
            break;
        case VT_BSTR:
            view.bstrVal = *v->pbstrVal;
            break;
        case VT_DISPATCH:
            view.pdispVal = *v->ppdispVal;
            break;
        case VT_UNKNOWN:
            view.punkVal = *v->ppunkVal;
            break;
        default:
            return nullptr;
    }
    return &view;
}

bool numeric_value(const VARIANT& v, double& out)
{
    switch (v.vt) {
        case VT_EMPTY:
            out = 0;
            return true;
        case VT_I2:
            out = v.iVal;
            return true;
        case VT_I4:
            out = v.lVal;
            return true;
        case VT_UI1:
            out = v.bVal;
            return true;
        case VT_R4:
            out = v.fltVal;
            return true;
        case VT_R8:
            out = v.dblVal;
            return true;
        case VT_BOOL:
            // Any nonzero boolean counts as -1, the value of VARIANT_TRUE.
            out = v.boolVal ? -1 : 0;
            return true;
        default:
            return false;
    }
}

std::u16string_view text_of(BSTR s)
{
    return s ? std::u16string_view(s, SysStringLen(s)) : std::u16string_view();
}

// Decimal text to a number: optional blanks around, optional sign, digits
// with an optional fraction and exponent. No hexadecimal, no "inf"/"nan".
HRESULT parse_number(std::u16string_view text, double& out)
{
    std::string ascii;
    for (char16_t c : text) {
        // A character beyond ASCII cannot be part of a number, so it rejects the text at once. The
        // rest is narrowed for from_chars.
        if (c > 0x7F) return DISP_E_TYPEMISMATCH;
        ascii += char(c);
    }
    const auto first = ascii.find_first_not_of(" \t");
    // Only spaces and tabs count as blanks; empty or all-blank text is a type mismatch.
    if (first == std::string::npos) return DISP_E_TYPEMISMATCH;
    const auto last = ascii.find_last_not_of(" \t");
    std::string_view s(ascii.data() + first, last - first + 1);
    bool negative = false;
    // The sign is taken off here because from_chars rejects a leading '+'. For "--5", the second
    // '-' then fails the test below.
    if (s.front() == '+' || s.front() == '-') {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Requiring a digit or a point rejects "inf" and "nan", which from_chars would accept. "
    // -1.5e3 " gives -1500.
    if (s.empty() || !((s.front() >= '0' && s.front() <= '9') || s.front() == '.')) return DISP_E_TYPEMISMATCH;
    double value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Text such as "1e400" is out of range for a double and reports an overflow.
    if (error == std::errc::result_out_of_range) return DISP_E_OVERFLOW;
    // Any trailing text fails, so "12abc" and "1 2" are both mismatches.
    if (error != std::errc() || end != s.data() + s.size()) return DISP_E_TYPEMISMATCH;
    out = negative ? -value : value;
    return S_OK;
}

template <class T>
std::string shortest(T value)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

template <class Int>
HRESULT to_integer(double x, Int& out)
{
    if (std::isnan(x)) return DISP_E_OVERFLOW;
    // Ties go to even: 2.5 gives 2, 3.5 gives 4, and -0.4 gives -0, which passes the range check
    // for BYTE as 0.
    const double rounded = std::nearbyint(x);  // half to even in the default rounding mode
    // The range is checked after rounding: 32767.4 fits a SHORT, but 32767.5 rounds to 32768 and
    // overflows. Infinities fail here as well.
    if (rounded < double(std::numeric_limits<Int>::min()) || rounded > double(std::numeric_limits<Int>::max()))
        return DISP_E_OVERFLOW;
    out = static_cast<Int>(rounded);
    return S_OK;
}

HRESULT number_to_text(const VARIANT& v, VARIANT& out)
{
    std::string text;
    switch (v.vt) {
        // EMPTY becomes a string of length 0.
        case VT_EMPTY:
            break;
        case VT_I2:
            text = std::to_string(v.iVal);
            break;
        case VT_I4:
            text = std::to_string(v.lVal);
            break;
        case VT_UI1:
            text = std::to_string(v.bVal);
            break;
        case VT_R4:
            text = shortest(v.fltVal);
            break;
        case VT_R8:
            text = shortest(v.dblVal);
            break;
        case VT_BOOL:
            text = v.boolVal ? "True" : "False";
            break;
        default:
            return DISP_E_TYPEMISMATCH;
    }
    // Every text produced here is ASCII, so widening each char to char16_t is exact.
    const std::u16string wide(text.begin(), text.end());
    out.bstrVal = SysAllocStringLen(wide.data(), UINT(wide.size()));
    if (!out.bstrVal) return E_OUTOFMEMORY;
    // The type is set only after the allocation succeeds, so a failed result stays EMPTY.
    out.vt = VT_BSTR;
    return S_OK;
}

HRESULT source_number(const VARIANT& v, VARTYPE target, double& x)
{
    if (numeric_value(v, x)) return S_OK;
    if (v.vt != VT_BSTR) return DISP_E_TYPEMISMATCH;
    const std::u16string_view text = text_of(v.bstrVal);
    // Only a boolean target accepts "True" or "False", in any letter case. Otherwise numbers are
    // parsed, so "0" becomes false, while "True" converted to I4 is a mismatch.
    if (target == VT_BOOL) {
        if (platform::detail::equal_ascii_nocase(text, std::u16string_view(u"True"))) return x = -1, S_OK;
        if (platform::detail::equal_ascii_nocase(text, std::u16string_view(u"False"))) return x = 0, S_OK;
    }
    return parse_number(text, x);
}

// Cases are tried in order: an EMPTY target gives EMPTY whatever the source. NULL converts only to
// NULL, and the same type is copied. Text is produced from numbers, an object target needs a
// non-null object answering the interface, and everything else goes through a double.
HRESULT convert(const VARIANT& v, VARTYPE target, VARIANT& out)
{
    if (target == VT_EMPTY) return S_OK;
    if (v.vt == VT_NULL || target == VT_NULL) return (v.vt == target) ? (out.vt = VT_NULL, S_OK) : DISP_E_TYPEMISMATCH;
    if (v.vt == target) return VariantCopy(&out, &v);
    if (target == VT_BSTR) return number_to_text(v, out);
    if (target == VT_UNKNOWN || target == VT_DISPATCH) {
        if ((v.vt != VT_UNKNOWN && v.vt != VT_DISPATCH) || !v.punkVal) return DISP_E_TYPEMISMATCH;
        const IID& iid = target == VT_UNKNOWN ? IUnknown::iid : IDispatch::iid;
        // QueryInterface writes into out.punkVal together with a reference that out then owns.
        if (FAILED(v.punkVal->QueryInterface(iid, reinterpret_cast<void**>(&out.punkVal)))) return DISP_E_TYPEMISMATCH;
        out.vt = target;
        return S_OK;
    }
    double x = 0;
    // Sources that are neither numbers nor text, such as objects and error codes, fail here as
    // mismatches.
    if (const HRESULT hr = source_number(v, target, x); FAILED(hr)) return hr;
    HRESULT hr = S_OK;
    switch (target) {
        case VT_I2:
            hr = to_integer(x, out.iVal);
            break;
        case VT_I4:
            hr = to_integer(x, out.lVal);
            break;
        case VT_UI1:
            hr = to_integer(x, out.bVal);
            break;
        case VT_R4:
            // Infinity and NaN stay what they are; a finite value must not become infinity.
            if (std::isfinite(x) && !fits_single_precision(x)) return DISP_E_OVERFLOW;
            out.fltVal = static_cast<float>(x);
            break;
        case VT_R8:
            out.dblVal = x;
            break;
        case VT_BOOL:
            out.boolVal = x != 0 ? VARIANT_TRUE : VARIANT_FALSE;
            break;
        default:
            return DISP_E_TYPEMISMATCH;
    }
    // The type is set only on success, so clearing a failed result in VariantChangeType finds
    // nothing to release.
    if (SUCCEEDED(hr)) out.vt = target;
    return hr;
}

// Used both for doubles and for string views. With a NaN none of the three tests holds, giving a
// mismatch. Strings compare by code unit and case-sensitively, and a prefix sorts first, so u"ab"
// is less than u"abc".
template <class T>
HRESULT three_way(const T& a, const T& b)
{
    if (a < b) return VARCMP_LT;
    if (b < a) return VARCMP_GT;
    if (a == b) return VARCMP_EQ;
    return DISP_E_TYPEMISMATCH;  // not a number
}

std::string type_name(VARTYPE t)
{
    switch (t) {
        case VT_EMPTY:
            return "EMPTY";
        case VT_NULL:
            return "NULL";
        case VT_I2:
            return "I2";
        case VT_I4:
            return "I4";
        case VT_R4:
            return "R4";
        case VT_R8:
            return "R8";
        case VT_BSTR:
            return "BSTR";
        case VT_DISPATCH:
            return "DISPATCH";
        case VT_ERROR:
            return "ERROR";
        case VT_BOOL:
            return "BOOL";
        case VT_VARIANT:
            return "VARIANT";
        case VT_UNKNOWN:
            return "UNKNOWN";
        case VT_UI1:
            return "UI1";
        default:
            // A type without a name prints as "VT" followed by its decimal value.
            return "VT" + std::to_string(t);
    }
}

void append_unicode_escape(std::string& out, unsigned code)
{
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
    out += escaped;
}

// The length of the well-formed UTF-8 sequence that starts the text, or 0
// when its first byte starts none (a stray continuation byte, a truncated or
// overlong sequence, an encoded surrogate, a code point beyond U+10FFFF).
std::size_t utf8_sequence_length(std::string_view text)
{
    // The text must not be empty. Lead bytes C0 and C1 could only start overlong forms, and bytes
    // from F5 upward only code points past U+10FFFF, so neither starts a sequence.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char second_low = 0x80, second_high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) second_low = 0xA0;   // below is overlong
        if (lead == 0xED) second_high = 0x9F;  // above are surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) second_low = 0x90;   // below is overlong
        if (lead == 0xF4) second_high = 0x8F;  // above is beyond U+10FFFF
    } else {
        return 0;
    }
    // The length is checked before any byte past the lead is read. E0 9F 80 is rejected as
    // overlong, and ED A0 80 as a surrogate.
    if (text.size() < length || byte(1) < second_low || byte(1) > second_high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80) return 0;
    return length;
}

// The code point of one well-formed UTF-8 sequence.
char32_t code_point(std::string_view sequence)
{
    // The mask indexed by the sequence length keeps the payload bits of the lead byte. For C3 A9:
    // 0xC3 & 0x1F is 3, and 3 << 6 | 0x29 gives 0xE9.
    static constexpr unsigned char lead_bits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t code = static_cast<unsigned char>(sequence[0]) & lead_bits[sequence.size()];
    for (const char byte : sequence.substr(1)) code = code << 6 | (static_cast<unsigned char>(byte) & 0x3F);
    return code;
}

// Characters that act without being seen: the C1 controls, and those that
// break lines or change the direction of the text around them, so that a
// quoted text could display as another.
bool is_invisible_control(char32_t code)
{
    // Only multi-byte sequences reach this test, so the lowest code point is 0x80, and the first
    // clause covers 0x80 to 0x9F.
    return code <= 0x9F                            // C1 (C0 and DEL come as single bytes)
           || code == 0x200E || code == 0x200F     // left-to-right and right-to-left marks
           || code == 0x2028 || code == 0x2029     // line and paragraph separators
           || (code >= 0x202A && code <= 0x202E)   // embeddings, overrides and their end
           || (code >= 0x2066 && code <= 0x2069);  // isolates and their end
}

// The text between the quotes of json_quote.
void append_escaped(std::string& out, std::string_view utf8)
{
    // Walks the text byte by byte: ASCII is escaped in the JSON manner, and each multi-byte
    // sequence is validated and either copied or escaped as a code point.
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            switch (byte) {
                case '"':
                    out += "\\\"";
                    break;
                case '\\':
                    out += "\\\\";
                    break;
                case '\b':
                    out += "\\b";
                    break;
                case '\f':
                    out += "\\f";
                    break;
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                default:
                    if (byte < 0x20 || byte == 0x7F)
                        append_unicode_escape(out, byte);
                    else
                        out += char(byte);
            }
            ++i;
            continue;
        }
        const std::size_t length = utf8_sequence_length(utf8.substr(i));
        // A byte that starts no valid sequence is written on its own as "\x" and two uppercase
        // digits, for example \xFF, and scanning resumes at the next byte.
        if (length == 0) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", unsigned(byte));
            out += escaped;
            ++i;
            continue;
        }
        const char32_t code = code_point(utf8.substr(i, length));
        if (is_invisible_control(code))
            append_unicode_escape(out, code);
        else
            out.append(utf8.substr(i, length));
        i += length;
    }
}

}  // namespace

void VariantInit(VARIANT* v)
{
    // Zeroes the reserved words and, through dblVal, the value itself, so no stale pointer is left
    // in the union.
    if (!v) return;
    v->vt = VT_EMPTY;
    v->reserved1 = v->reserved2 = v->reserved3 = 0;
    v->dblVal = 0;
}

HRESULT VariantClear(VARIANT* v)
{
    if (!v) return E_POINTER;
    // A reference is left alone because what it points at belongs to someone else. Re-initialising
    // afterwards makes a second clear harmless.
    if (!(v->vt & VT_BYREF)) {
        if (v->vt & VT_ARRAY) {
            if (v->parray) SafeArrayDestroy(v->parray);
        } else if (v->vt == VT_BSTR) {
            SysFreeString(v->bstrVal);
        } else if ((v->vt == VT_DISPATCH || v->vt == VT_UNKNOWN) && v->punkVal) {
            v->punkVal->Release();
        }
    }
    VariantInit(v);
    return S_OK;
}

HRESULT VariantCopy(VARIANT* destination, const VARIANT* source)
{
    if (!destination || !source) return E_POINTER;
    // Copying a variant onto itself returns early, because clearing the destination would
    // otherwise free the source.
    if (destination == source) return S_OK;
    // Validates the source type before touching either side.
    if (!is_valid_type(source->vt)) return E_INVALIDARG;
    VARIANT copy = *source;  // plain values and by-reference pointers as they are
    if (!(source->vt & VT_BYREF)) {
        if (source->vt & VT_ARRAY) {
            if (source->parray) {
                // The array slot of the copy receives a deep copy, and a null array is copied as
                // null.
                if (const HRESULT hr = SafeArrayCopy(source->parray, &copy.parray); FAILED(hr)) return hr;
            }
        } else if (source->vt == VT_BSTR && source->bstrVal) {
            copy.bstrVal = SysAllocStringLen(source->bstrVal, SysStringLen(source->bstrVal));
            if (!copy.bstrVal) return E_OUTOFMEMORY;
        } else if ((source->vt == VT_DISPATCH || source->vt == VT_UNKNOWN) && source->punkVal) {
            source->punkVal->AddRef();
        }
    }
    // The destination is cleared only after the copy is complete, so a failure leaves the
    // destination unchanged.
    VariantClear(destination);
    *destination = copy;
    return S_OK;
}

HRESULT VariantCopyInd(VARIANT* destination, const VARIANT* source)
{
    if (!destination || !source) return E_POINTER;
    VARIANT view;
    // A reference to I4 7 yields an I4 holding 7; a reference leading to another reference fails
    // with E_INVALIDARG.
    const VARIANT* value = referenced_value(source, view);
    if (!value) return E_INVALIDARG;
    VARIANT copy;
    VariantInit(&copy);
    // VariantCopy takes its own references, since the view owns nothing.
    if (const HRESULT hr = VariantCopy(&copy, value); FAILED(hr)) return hr;
    VariantClear(destination);
    *destination = copy;
    return S_OK;
}

HRESULT VariantChangeType(VARIANT* destination, const VARIANT* source, USHORT, VARTYPE type)
{
    if (!destination || !source) return E_POINTER;
    // The same type is copied as it is, even for references and arrays; any other reference or
    // array target is refused.
    if (type == source->vt) return VariantCopy(destination, source);
    if (type & (VT_BYREF | VT_ARRAY)) return DISP_E_TYPEMISMATCH;
    VARIANT view;
    const VARIANT* value = referenced_value(source, view);
    if (!value) return E_INVALIDARG;
    VARIANT result;
    VariantInit(&result);
    // The result is finished before the destination is cleared, so the destination may be the
    // source itself.
    if (const HRESULT hr = convert(*value, type, result); FAILED(hr)) {
        VariantClear(&result);
        return hr;
    }
    VariantClear(destination);
    *destination = result;
    return S_OK;
}

HRESULT VarCmp(const VARIANT* left, const VARIANT* right)
{
    if (!left || !right) return E_POINTER;
    VARIANT left_view, right_view;
    const VARIANT* a = referenced_value(left, left_view);
    const VARIANT* b = referenced_value(right, right_view);
    if (!a || !b) return E_INVALIDARG;
    // A NULL on either side answers VARCMP_NULL before any other rule applies.
    if (a->vt == VT_NULL || b->vt == VT_NULL) return VARCMP_NULL;

    const bool a_text = a->vt == VT_BSTR, b_text = b->vt == VT_BSTR;
    // EMPTY counts as empty text when compared with a string, so "" equals EMPTY.
    if ((a_text && (b_text || b->vt == VT_EMPTY)) || (b_text && a->vt == VT_EMPTY))
        return three_way(a_text ? text_of(a->bstrVal) : std::u16string_view(),
                         b_text ? text_of(b->bstrVal) : std::u16string_view());

    double x = 0, y = 0;
    const bool a_number = numeric_value(*a, x), b_number = numeric_value(*b, y);
    // Numbers compare as doubles: I4 2 equals R8 2.0, and true (-1) is less than 0, while EMPTY
    // counts as 0.
    if (a_number && b_number) return three_way(x, y);
    // Text against a number compares as the number the text spells.
    if (a_text && b_number && SUCCEEDED(parse_number(text_of(a->bstrVal), x))) return three_way(x, y);
    if (b_text && a_number && SUCCEEDED(parse_number(text_of(b->bstrVal), y))) return three_way(x, y);
    return DISP_E_TYPEMISMATCH;
}

std::string variant_to_text(const VARIANT& v)
{
    if (v.vt & VT_BYREF) {
        if (!v.byref) return "BYREF null";
        VARIANT view;
        const VARIANT* value = referenced_value(&v, view);
        // A reference to a variant that is itself a reference prints as "BYREF VARIANT".
        if (!value) return "BYREF " + type_name(v.vt & ~VT_BYREF);
        return "BYREF " + variant_to_text(*value);
    }
    if (v.vt & VT_ARRAY) {
        const std::string element = type_name(v.vt & type_mask);
        if (!v.parray) return "ARRAY " + element + "[null]";
        return "ARRAY " + element + "[" + std::to_string(v.parray->element_count) + "]";
    }
    switch (v.vt) {
        case VT_EMPTY:
            return "EMPTY";
        case VT_NULL:
            return "NULL";
        case VT_I2:
            return "I2:" + std::to_string(v.iVal);
        case VT_I4:
            return "I4:" + std::to_string(v.lVal);
        case VT_UI1:
            return "UI1:" + std::to_string(v.bVal);
        case VT_R4:
            return "R4:" + shortest(v.fltVal);
        case VT_R8:
            return "R8:" + shortest(v.dblVal);
        case VT_BOOL:
            return v.boolVal ? "BOOL:True" : "BOOL:False";
        case VT_ERROR:
            return "ERROR:" + platform::detail::hex32(static_cast<std::uint32_t>(v.scode));
        case VT_DISPATCH:
            return "DISPATCH";
        case VT_UNKNOWN:
            return "UNKNOWN";
        case VT_BSTR:
            return v.bstrVal ? "BSTR:" + json_quote(text_of(v.bstrVal)) : "BSTR:null";
        default:
            return type_name(v.vt);
    }
}

std::string json_quote(std::string_view utf8)
{
    std::string out = "\"";
    append_escaped(out, utf8);
    return out + "\"";
}

std::string json_quote(std::u16string_view text)
{
    std::string out = "\"";
    std::size_t written = 0;  // text before this is in `out`
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit < 0xD800 || unit > 0xDFFF) continue;
        // A high surrogate followed by a low one is a valid pair; both are skipped and stay in the
        // run.
        if (unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            ++i;  // a pair
            continue;
        }
        append_escaped(out, to_utf8(text.substr(written, i - written)));
        append_unicode_escape(out, unit);
        written = i + 1;
    }
    append_escaped(out, to_utf8(text.substr(written)));
    return out + "\"";
}

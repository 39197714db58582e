// Counted strings: a 32-bit byte length stored just before the characters and
// a terminating NUL after them, so a BSTR also reads as a C string.
#include <cstdlib>
#include <cstring>

#include "platform/com.h"

namespace {

// The prefix holds the length in bytes, not characters, as a 32-bit value.
constexpr std::size_t prefix_size = sizeof(std::uint32_t);

// Steps back from the character pointer to the start of the block malloc returned; valid only for
// strings made by SysAllocStringLen.
std::uint32_t* header_of(BSTR text)
{
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(text) - prefix_size);
}

constexpr char32_t replacement = 0xFFFD;

// Encodes one code point in one to four bytes by range; U+00E9 gives 0xC3 0xA9.
void append_utf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Code points above U+FFFF become a surrogate pair: U+1F600 gives 0xD83D 0xDE00.
void append_utf16(std::u16string& out, char32_t c)
{
    if (c < 0x10000) {
        out += char16_t(c);
    } else {
        c -= 0x10000;
        out += char16_t(0xD800 + (c >> 10));
        out += char16_t(0xDC00 + (c & 0x3FF));
    }
}

}  // namespace

BSTR SysAllocString(LPCOLESTR text)
{
    if (!text) return nullptr;
    UINT length = 0;
    while (text[length]) ++length;
    return SysAllocStringLen(text, length);
}

BSTR SysAllocStringLen(LPCOLESTR text, UINT length)
{
    const std::size_t bytes = std::size_t(length) * sizeof(OLECHAR);
    // The byte count must fit the 32-bit prefix; larger requests fail with null.
    if (bytes > 0xFFFFFFF0u) return nullptr;
    // One extra character holds the terminator, which the stored length does not count.
    auto* block = static_cast<unsigned char*>(std::malloc(prefix_size + bytes + sizeof(OLECHAR)));
    if (!block) return nullptr;
    const std::uint32_t stored = static_cast<std::uint32_t>(bytes);
    std::memcpy(block, &stored, prefix_size);
    auto* chars = reinterpret_cast<BSTR>(block + prefix_size);
    // A null text gives a string of the requested length, all zeros.
    if (text)
        std::memcpy(chars, text, bytes);
    else
        std::memset(chars, 0, bytes);
    chars[length] = 0;
    return chars;
}

void SysFreeString(BSTR text)
{
    if (text) std::free(header_of(text));
}

UINT SysStringLen(BSTR text)
{
    if (!text) return 0;
    std::uint32_t bytes;
    std::memcpy(&bytes, header_of(text), prefix_size);
    return bytes / sizeof(OLECHAR);
}

std::string to_utf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // A high surrogate followed by a low one forms one code point: 0xD83D 0xDE00 gives 0x10000
        // + (0x3D << 10) + 0x200 = U+1F600.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            append_utf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            append_utf8(out, replacement);  // unpaired surrogate
        } else {
            append_utf8(out, unit);
        }
    }
    return out;
}

std::u16string to_utf16(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra;
        char32_t c, minimum;
        if (lead < 0x80) {
            out += char16_t(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, c = lead & 0x1F, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, c = lead & 0x0F, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, c = lead & 0x07, minimum = 0x10000;
        } else {
            // A stray continuation byte or a lead of 0xF8 or above gives one replacement and moves
            // on one byte.
            append_utf16(out, replacement);
            ++i;
            continue;
        }
        std::size_t taken = 1;
        // Stops at the first byte that is not a continuation, leaving it to start the next
        // character.
        while (taken <= extra && i + taken < text.size() &&
               (static_cast<unsigned char>(text[i + taken]) & 0xC0) == 0x80)
            c = (c << 6) | (static_cast<unsigned char>(text[i + taken++]) & 0x3F);
        const bool complete = taken == extra + 1;
        // Truncated, overlong (C0 80 decodes to 0, below 0x80), too large (F4 90 80 80 gives
        // 0x110000) or surrogate values become one replacement, and i still skips the bytes taken.
        if (!complete || c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = replacement;
        append_utf16(out, c);
        i += taken;
    }
    return out;
}

// Compile-time assembly of resource bytes: a fixed-capacity little-endian
// writer, and the step that trims a finished buffer to its exact size so the
// module carries only the bytes themselves, in read-only data.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/com.h"

namespace pelmora::resources {

template <std::size_t Capacity>
struct ByteBuffer {
    std::array<unsigned char, Capacity> bytes{};
    std::size_t size = 0;

    constexpr void byte(std::uint32_t value)
    {
        if (size == Capacity) throw "resource buffer too small";
        bytes[size++] = static_cast<unsigned char>(value & 0xFF);
    }
    constexpr void word(std::uint32_t value)
    {
        byte(value);
        byte(value >> 8);
    }
    constexpr void dword(std::uint32_t value)
    {
        word(value);
        word(value >> 16);
    }
    constexpr void patch_word(std::size_t at, std::uint32_t value)
    {
        bytes[at] = static_cast<unsigned char>(value & 0xFF);
        bytes[at + 1] = static_cast<unsigned char>((value >> 8) & 0xFF);
    }
    // Text of plain ASCII characters, one byte each, no terminator.
    constexpr void text(std::string_view chars)
    {
        for (char c : chars) byte(static_cast<unsigned char>(c));
    }
    // UTF-16 code units, then a terminating zero unit.
    constexpr void utf16z(std::u16string_view units)
    {
        for (char16_t unit : units) word(unit);
        word(0);
    }
    // An identifier in the platform's 16-byte layout.
    constexpr void guid(const GUID& id)
    {
        dword(id.Data1);
        word(id.Data2);
        word(id.Data3);
        for (std::uint8_t b : id.Data4) byte(b);
    }
    constexpr void align4()
    {
        while (size % 4 != 0) byte(0);
    }
};

// The first `Built.size` bytes of a finished buffer, as an array of that size.
template <const auto& Built>
constexpr auto trimmed()
{
    std::array<unsigned char, Built.size> exact{};
    for (std::size_t i = 0; i < Built.size; ++i) exact[i] = Built.bytes[i];
    return exact;
}

}  // namespace pelmora::resources

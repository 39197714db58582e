// Icons drawn as text, turned into icon-file bytes at compile time.
//
// A drawing is a square of rows, one character per pixel: a hexadecimal digit
// 0-F picks one of the 16 standard colours below, '.' leaves the pixel
// transparent. The result is the usual icon-file layout that the platform's
// picture loader reads: a directory (reserved 0, type 1, image count), one
// 16-byte entry per image (width, height, 16 colours, 1 plane, 4 bits per
// pixel, byte count, offset), then each image as a device-independent bitmap:
// a 40-byte header (height doubled for the mask), the 16-entry palette
// (blue, green, red, 0), the 4-bit colour rows and the 1-bit transparency
// mask, both bottom row first and each row padded to 4 bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "resources/resource_bytes.h"

namespace pelmora::resources {

using Drawing = std::span<const std::string_view>;

struct Colour {
    std::uint8_t red, green, blue;
};

// The 16 standard colours, in their standard order.
inline constexpr std::array<Colour, 16> standard_palette{{
    {0x00, 0x00, 0x00},
    {0x80, 0x00, 0x00},
    {0x00, 0x80, 0x00},
    {0x80, 0x80, 0x00},
    {0x00, 0x00, 0x80},
    {0x80, 0x00, 0x80},
    {0x00, 0x80, 0x80},
    {0xC0, 0xC0, 0xC0},
    {0x80, 0x80, 0x80},
    {0xFF, 0x00, 0x00},
    {0x00, 0xFF, 0x00},
    {0xFF, 0xFF, 0x00},
    {0x00, 0x00, 0xFF},
    {0xFF, 0x00, 0xFF},
    {0x00, 0xFF, 0xFF},
    {0xFF, 0xFF, 0xFF},
}};

inline constexpr char transparent_pixel = '.';

namespace icon_detail {

constexpr std::uint32_t colour_index(char pixel)
{
    if (pixel == transparent_pixel) return 0;
    if (pixel >= '0' && pixel <= '9') return std::uint32_t(pixel - '0');
    if (pixel >= 'A' && pixel <= 'F') return std::uint32_t(pixel - 'A' + 10);
    throw "a pixel is a hexadecimal digit or '.'";
}

constexpr std::size_t padded_row(std::size_t bits)
{
    return (bits + 31) / 32 * 4;
}

constexpr std::size_t image_bytes(std::size_t side)
{
    return 40 + 16 * 4 + side * padded_row(side * 4) + side * padded_row(side);
}

constexpr std::size_t side_of(Drawing drawing)
{
    const std::size_t side = drawing.size();
    if (side == 0 || side > 255) throw "an icon image is 1 to 255 pixels square";
    for (std::string_view row : drawing)
        if (row.size() != side) throw "every row of an icon image is as long as the image is high";
    return side;
}

}  // namespace icon_detail

// Size of the icon file holding the given images.
constexpr std::size_t icon_file_size(std::initializer_list<Drawing> images)
{
    std::size_t size = 6 + 16 * images.size();
    for (Drawing image : images) size += icon_detail::image_bytes(icon_detail::side_of(image));
    return size;
}

template <std::size_t Capacity>
constexpr ByteBuffer<Capacity> encode_icon(std::initializer_list<Drawing> images)
{
    using namespace icon_detail;
    ByteBuffer<Capacity> out;
    out.word(0);
    out.word(1);
    out.word(std::uint32_t(images.size()));

    std::size_t offset = 6 + 16 * images.size();
    for (Drawing image : images) {
        const std::size_t side = side_of(image);
        out.byte(std::uint32_t(side));
        out.byte(std::uint32_t(side));
        out.byte(16);  // colours
        out.byte(0);
        out.word(1);  // planes
        out.word(4);  // bits per pixel
        out.dword(std::uint32_t(image_bytes(side)));
        out.dword(std::uint32_t(offset));
        offset += image_bytes(side);
    }

    for (Drawing image : images) {
        const std::size_t side = side_of(image);
        const std::size_t colour_row = padded_row(side * 4);
        const std::size_t mask_row = padded_row(side);
        out.dword(40);
        out.dword(std::uint32_t(side));
        out.dword(std::uint32_t(side * 2));  // colour rows and mask rows
        out.word(1);
        out.word(4);
        out.dword(0);  // uncompressed
        out.dword(std::uint32_t(side * (colour_row + mask_row)));
        out.dword(0);
        out.dword(0);
        out.dword(0);  // all 16 palette entries
        out.dword(0);
        for (const Colour& c : standard_palette) {
            out.byte(c.blue);
            out.byte(c.green);
            out.byte(c.red);
            out.byte(0);
        }
        for (std::size_t y = side; y-- > 0;) {
            const std::string_view row = image[y];
            for (std::size_t x = 0; x < colour_row * 2; x += 2) {
                const std::uint32_t high = x < side ? colour_index(row[x]) : 0;
                const std::uint32_t low = x + 1 < side ? colour_index(row[x + 1]) : 0;
                out.byte(high << 4 | low);
            }
        }
        for (std::size_t y = side; y-- > 0;) {
            const std::string_view row = image[y];
            for (std::size_t x = 0; x < mask_row * 8; x += 8) {
                std::uint32_t bits = 0;
                for (std::size_t b = 0; b < 8; ++b)
                    if (x + b < side && row[x + b] == transparent_pixel) bits |= 0x80u >> b;
                out.byte(bits);
            }
        }
    }
    return out;
}

}  // namespace pelmora::resources

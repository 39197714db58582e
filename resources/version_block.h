// The version block: what it says and how it is laid out, and a reader for
// tools and tests.
//
// Layout (the standard version-resource layout): a tree of nodes, each
//   WORD length      bytes from the node's start to the end of its last part
//   WORD valueLength words of text (with terminator) or bytes of binary value
//   WORD type        1 text, 0 binary
//   key              UTF-16, zero-terminated, then padding to 4 bytes
//   value            then padding to 4 bytes
//   children         each starting on a 4-byte boundary
// The root "VS_VERSION_INFO" holds the 52-byte fixed part and two children:
// "StringFileInfo" with one string table per language and code page (key
// "040904B0"), and "VarFileInfo" with "Translation", a list of 32-bit values
// whose low word is the language and high word the code page.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pelmora::resources {

struct FixedVersion {
    std::uint32_t signature = 0;  // 0xFEEF04BD
    std::uint32_t structure_version = 0;
    std::uint32_t file_version_high = 0;  // major << 16 | minor
    std::uint32_t file_version_low = 0;   // build << 16 | revision
    std::uint32_t product_version_high = 0;
    std::uint32_t product_version_low = 0;
    std::uint32_t flags_mask = 0;
    std::uint32_t flags = 0;
    std::uint32_t operating_system = 0;
    std::uint32_t file_type = 0;
    std::uint32_t file_subtype = 0;
    std::uint32_t date_high = 0;
    std::uint32_t date_low = 0;
};

inline constexpr std::uint32_t fixed_version_signature = 0xFEEF04BD;
inline constexpr std::uint32_t fixed_version_structure = 0x00010000;
inline constexpr std::uint32_t os_windows32 = 0x00000004;
inline constexpr std::uint32_t file_type_dll = 0x00000002;
inline constexpr std::uint32_t flags_mask_all = 0x0000003F;

struct VersionString {
    std::u16string table;  // "040904B0"
    std::u16string key;
    std::u16string value;
};

struct VersionInfo {
    FixedVersion fixed;
    std::vector<VersionString> strings;       // in block order
    std::vector<std::uint32_t> translations;  // language | code page << 16

    // The value of the first string with this key, if any.
    std::optional<std::u16string> string(std::u16string_view key) const
    {
        for (const VersionString& s : strings)
            if (s.key == key) return s.value;
        return std::nullopt;
    }
};

namespace version_detail {

class Reader {
public:
    explicit Reader(std::span<const unsigned char> bytes) : bytes_(bytes) {}

    bool word(std::size_t at, std::uint32_t& value) const
    {
        if (at + 2 > bytes_.size()) return false;
        value = std::uint32_t(bytes_[at]) | std::uint32_t(bytes_[at + 1]) << 8;
        return true;
    }
    bool dword(std::size_t at, std::uint32_t& value) const
    {
        std::uint32_t low = 0, high = 0;
        if (!word(at, low) || !word(at + 2, high)) return false;
        value = low | high << 16;
        return true;
    }
    // Zero-terminated UTF-16 starting at `at`, within [at, end); `after` is past the terminator.
    bool text(std::size_t at, std::size_t end, std::u16string& out, std::size_t& after) const
    {
        out.clear();
        for (std::size_t p = at; p + 2 <= end; p += 2) {
            std::uint32_t unit = 0;
            if (!word(p, unit)) return false;
            if (unit == 0) {
                after = p + 2;
                return true;
            }
            out.push_back(char16_t(unit));
        }
        return false;
    }

    struct Node {
        std::size_t start = 0, end = 0;
        std::uint32_t value_length = 0, type = 0;
        std::u16string key;
        std::size_t value = 0, children = 0;
    };
    bool node(std::size_t at, std::size_t limit, Node& n) const
    {
        std::uint32_t length = 0;
        if (!word(at, length) || !word(at + 2, n.value_length) || !word(at + 4, n.type)) return false;
        if (length < 6 || at + length > limit) return false;
        n.start = at;
        n.end = at + length;
        std::size_t after_key = 0;
        if (!text(at + 6, n.end, n.key, after_key)) return false;
        n.value = align(after_key);
        const std::size_t value_bytes = n.type == 1 ? n.value_length * 2 : n.value_length;
        if (n.value + value_bytes > n.end && value_bytes > 0) return false;
        n.children = align(n.value + value_bytes);
        return true;
    }
    template <class Visit>
    bool children(const Node& parent, Visit visit) const
    {
        for (std::size_t p = parent.children; p < parent.end;) {
            Node child;
            if (!node(p, parent.end, child) || !visit(child)) return false;
            p = align(child.end);
        }
        return true;
    }
    static std::size_t align(std::size_t at) { return (at + 3) / 4 * 4; }

private:
    std::span<const unsigned char> bytes_;
};

}  // namespace version_detail

// Reads a version block; nothing when the bytes do not hold one.
inline std::optional<VersionInfo> parse_version_block(std::span<const unsigned char> bytes)
{
    using version_detail::Reader;
    const Reader reader(bytes);
    Reader::Node root;
    if (!reader.node(0, bytes.size(), root) || root.key != u"VS_VERSION_INFO" || root.type != 0 ||
        root.value_length != 52)
        return std::nullopt;

    VersionInfo info;
    std::uint32_t* fields[] = {&info.fixed.signature,
                               &info.fixed.structure_version,
                               &info.fixed.file_version_high,
                               &info.fixed.file_version_low,
                               &info.fixed.product_version_high,
                               &info.fixed.product_version_low,
                               &info.fixed.flags_mask,
                               &info.fixed.flags,
                               &info.fixed.operating_system,
                               &info.fixed.file_type,
                               &info.fixed.file_subtype,
                               &info.fixed.date_high,
                               &info.fixed.date_low};
    for (std::size_t i = 0; i < std::size(fields); ++i)
        if (!reader.dword(root.value + 4 * i, *fields[i])) return std::nullopt;
    if (info.fixed.signature != fixed_version_signature) return std::nullopt;

    const bool read = reader.children(root, [&](const Reader::Node& section) {
        if (section.key == u"StringFileInfo") {
            return reader.children(section, [&](const Reader::Node& table) {
                return reader.children(table, [&](const Reader::Node& entry) {
                    std::u16string value;
                    std::size_t after = 0;
                    if (entry.value_length > 0 &&
                        !reader.text(entry.value, entry.value + entry.value_length * 2, value, after))
                        return false;
                    info.strings.push_back({table.key, entry.key, value});
                    return true;
                });
            });
        }
        if (section.key == u"VarFileInfo") {
            return reader.children(section, [&](const Reader::Node& var) {
                for (std::size_t p = 0; p + 4 <= var.value_length; p += 4) {
                    std::uint32_t translation = 0;
                    if (!reader.dword(var.value + p, translation)) return false;
                    info.translations.push_back(translation);
                }
                return true;
            });
        }
        return true;  // sections of other kinds are skipped
    });
    if (!read) return std::nullopt;
    return info;
}

}  // namespace pelmora::resources

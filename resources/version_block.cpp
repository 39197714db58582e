// The module's version block, laid out at compile time (layout in version_block.h).
#include "resources/version_block.h"

#include "resources/resource_bytes.h"
#include "resources/resources.h"

namespace pelmora::resources {

namespace {

// Packs two 16-bit parts into one dword, high part first: version(1, 4) is 0x00010004.
constexpr std::uint32_t version(std::uint32_t high, std::uint32_t low)
{
    return high << 16 | low;
}

struct StringValue {
    std::u16string_view key;
    std::u16string_view value;
};

// The strings, in the order the block lists them.
constexpr StringValue version_strings[] = {
    {u"ProductName", u"K419E V02.01"},     {u"FileVersion", u"1.04.0138"},
    {u"ProductVersion", u"1.4.138.1"},     {u"InternalName", u"Pelmora"},
    {u"OriginalFilename", u"Pelmora.dll"}, {u"OLESelfRegister", u""},  // marks the file as self-registering
};
constexpr std::u16string_view string_table_key = u"040904B0";
// The low word is language 0x0409 and the high word is code page 0x04B0, matching
// string_table_key; it is written little-endian as 09 04 B0 04.
constexpr std::uint32_t translation = 0x0409 | 0x04B0u << 16;

// Building past this capacity makes byte() throw, so an oversized block fails the build.
constexpr std::size_t block_capacity = 1024;
using Block = ByteBuffer<block_capacity>;

// Starts a node on a 4-byte boundary; its length is filled in by end_node.
constexpr std::size_t begin_node(Block& out, std::u16string_view key, std::uint32_t value_length, std::uint32_t type)
{
    // Padding written here falls inside the parent node, whose length is measured later and so
    // covers it.
    out.align4();
    const std::size_t start = out.size;
    // A length placeholder, overwritten by end_node once the node's value and children are
    // written.
    out.word(0);
    out.word(value_length);
    out.word(type);
    out.utf16z(key);
    out.align4();
    return start;
}
constexpr void end_node(Block& out, std::size_t start)
{
    // Measures from the node's start to the current end, so every child must be closed first;
    // innermost nodes are always ended before their parents.
    out.patch_word(start, std::uint32_t(out.size - start));
}

constexpr Block build_version_block()
{
    Block out;
    // The value length 52 is the 13 dwords written next.
    const std::size_t root = begin_node(out, u"VS_VERSION_INFO", 52, 0);
    out.dword(fixed_version_signature);
    out.dword(fixed_version_structure);
    out.dword(version(1, 4));  // file version 1.4.138.1
    out.dword(version(138, 1));
    out.dword(version(1, 4));  // product version 1.4.0.138
    out.dword(version(0, 138));
    out.dword(flags_mask_all);
    out.dword(0);  // no flags
    out.dword(os_windows32);
    out.dword(file_type_dll);
    out.dword(0);  // no subtype
    out.dword(0);  // no date
    out.dword(0);

    const std::size_t string_info = begin_node(out, u"StringFileInfo", 0, 1);
    const std::size_t table = begin_node(out, string_table_key, 0, 1);
    for (const StringValue& s : version_strings) {
        // String value lengths count UTF-16 units including the terminator: "Pelmora" gives 8, and
        // the empty OLESelfRegister value gives 1.
        const std::size_t entry = begin_node(out, s.key, std::uint32_t(s.value.size() + 1), 1);
        out.utf16z(s.value);
        end_node(out, entry);
    }
    end_node(out, table);
    end_node(out, string_info);

    const std::size_t var_info = begin_node(out, u"VarFileInfo", 0, 1);
    // A binary node (type 0) whose 4-byte value is the translation dword.
    const std::size_t var = begin_node(out, u"Translation", 4, 0);
    out.dword(translation);
    end_node(out, var);
    end_node(out, var_info);

    end_node(out, root);
    return out;
}

constexpr Block version_block_buffer = build_version_block();
constexpr auto version_block_bytes = trimmed<version_block_buffer>();

}  // namespace

std::span<const unsigned char> version_block()
{
    return version_block_bytes;
}

}  // namespace pelmora::resources

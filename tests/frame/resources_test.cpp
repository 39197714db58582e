/*
 * Reads raw resources out of the built server module and checks their bytes against the formats
 * they use. The ICON resources are checked as icon files, and the TYPELIB resource as one text
 * line per declaration. The two interface-id resources are checked as a length followed by a GUID,
 * and the VERSION resource through parse_version_block. Each test takes its bytes through the
 * fixture's resource(), which finds a resource by type and id in the loaded ServerModule.
 * little_endian() decodes the multi-byte fields.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "frame/component_ids.h"
#include "resources/version_block.h"
#include "tests/frame/server_module.h"

namespace {

using pelmora::resources::parse_version_block;

class ModuleResources : public ::testing::Test {
protected:
    // A failed lookup is reported with EXPECT, not ASSERT, and the call still returns an empty
    // span {nullptr, 0}. The size checks that follow then stop the test.
    std::span<const unsigned char> resource(const char* type, int id) const
    {
        const unsigned char* data = nullptr;
        std::size_t size = 0;
        EXPECT_EQ(FindModuleResource(module.handle(), type, id, &data, &size), S_OK) << type << " " << id;
        return {data, size};
    }

    pelmora_test::ServerModule module;
};

// Bytes are folded from the highest address down. For example, 0x28 0x00 0x00 0x00 at width 4
// gives 40. The caller must keep at + width within the span.
std::uint32_t little_endian(std::span<const unsigned char> bytes, std::size_t at, std::size_t width)
{
    std::uint32_t v = 0;
    for (std::size_t i = width; i-- > 0;) v = v << 8 | bytes[at + i];
    return v;
}

TEST_F(ModuleResources, IconsHoldTheirImagesWithSixteenColours)
{
    struct Case {
        int id;
        std::vector<unsigned> sides;
    };
    // Icon 100 holds one 32-pixel image. Icon 101 holds a 32-pixel image followed by a 16-pixel
    // one, in that order.
    for (const Case& c : {Case{100, {32}}, Case{101, {32, 16}}}) {
        SCOPED_TRACE(c.id);
        const auto icon = resource("ICON", c.id);
        ASSERT_GE(icon.size(), 6u);
        // The icon-file header is a reserved zero, type 1 and the image count, two bytes each,
        // which makes six bytes. A directory of 16-byte entries follows.
        EXPECT_EQ(little_endian(icon, 0, 2), 0u);
        EXPECT_EQ(little_endian(icon, 2, 2), 1u);
        ASSERT_EQ(little_endian(icon, 4, 2), c.sides.size());
        // The first image starts right after the directory. For icon 101 that is 6 + 16 * 2 = 38.
        std::size_t expected_offset = 6 + 16 * c.sides.size();
        for (std::size_t i = 0; i < c.sides.size(); ++i) {
            const std::size_t entry = 6 + 16 * i;
            const unsigned side = c.sides[i];
            EXPECT_EQ(icon[entry], side);
            EXPECT_EQ(icon[entry + 1], side);
            EXPECT_EQ(icon[entry + 2], 16) << "colours";
            EXPECT_EQ(little_endian(icon, entry + 4, 2), 1u) << "planes";
            EXPECT_EQ(little_endian(icon, entry + 6, 2), 4u) << "bits per pixel";
            const std::size_t bytes = little_endian(icon, entry + 8, 4);
            const std::size_t offset = little_endian(icon, entry + 12, 4);
            EXPECT_EQ(offset, expected_offset);
            // Header, palette, 4-bit rows and mask rows, each row padded to 4 bytes.
            const std::size_t mask_row = (side + 31) / 32 * 4;
            // For a side of 32: the mask row is (32 + 31) / 32 * 4 = 4 bytes, so the size is 40 +
            // 64 + 512 + 128 = 744. For a side of 16: 40 + 64 + 128 + 64 = 296. Here 64 is 16
            // palette colours of 4 bytes.
            EXPECT_EQ(bytes, 40 + 64 + side * side / 2 + side * mask_row);
            ASSERT_LE(offset + bytes, icon.size());
            EXPECT_EQ(little_endian(icon, offset, 4), 40u);
            EXPECT_EQ(little_endian(icon, offset + 4, 4), side);
            // The bitmap header gives twice the side as its height, because the colour rows and
            // the mask rows are counted together.
            EXPECT_EQ(little_endian(icon, offset + 8, 4), 2 * side);
            EXPECT_EQ(little_endian(icon, offset + 14, 2), 4u);
            // The images lie back to back in directory order.
            expected_offset += bytes;
        }
        // No bytes follow the last image. Icon 101 ends at 38 + 744 + 296 = 1078, and icon 100 at
        // 22 + 744 = 766.
        EXPECT_EQ(icon.size(), expected_offset);
    }
}

TEST_F(ModuleResources, TypeLibraryDeclaresTheFourTypesInOrder)
{
    const auto bytes = resource("TYPELIB", 1);
    // The type library resource is plain text. Its lines must match in number, text and order.
    std::istringstream text(std::string(bytes.begin(), bytes.end()));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    const std::vector<std::string> expected = {
        "library Pelmora 1.0 {66787292-62EB-45BE-A090-4CA6D4D4B428} lcid=0409 syskind=win32",
        "importlib stdole 2.0 {00020430-0000-0000-C000-000000000046}",
        "importlib DDCHartComps 0.22 {5E86A626-92F9-11D4-80F3-00E0291221F9}",
        "interface _KernelInformation {D1FE858E-FCB7-45B4-88EA-B2ECBC81ED88} base=IDispatch "
        "flags=dual,hidden,nonextensible,oleautomation",
        "coclass KernelInformation {3E9874D5-1373-426B-9A29-0165E9395CFF} flags=creatable "
        "default=_KernelInformation implements=DDCHartComps.IKernelInformation",
        "interface _DDDataModel {3D311493-5D4D-4362-934C-97D8F7BF6832} base=IDispatch "
        "flags=dual,hidden,nonextensible,oleautomation",
        "coclass DDDataModel {1767EB8C-01B5-4F0C-AC3C-03288353E998} flags=creatable default=_DDDataModel "
        "implements=DDCHartComps.IDDDataModel",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(ModuleResources, InterfaceIdentifierResourcesMatchTheDefaultInterfaces)
{
    struct Case {
        const char* type;
        IID iid;
    };
    for (const Case& c : {Case{"_IID_KERNELINFORMATION", pelmora::IID_KernelInformationDefault},
                          Case{"_IID_DDDATAMODEL", pelmora::IID_DDDataModelDefault}}) {
        const auto bytes = resource(c.type, 1);
        // Twenty bytes: a 4-byte length of 16, then the GUID's Data1, Data2 and Data3 in
        // little-endian order and Data4 as 8 raw bytes.
        ASSERT_EQ(bytes.size(), 20u) << c.type;
        EXPECT_EQ(little_endian(bytes, 0, 4), 16u);
        EXPECT_EQ(little_endian(bytes, 4, 4), c.iid.Data1);
        EXPECT_EQ(little_endian(bytes, 8, 2), c.iid.Data2);
        EXPECT_EQ(little_endian(bytes, 10, 2), c.iid.Data3);
        EXPECT_EQ(std::memcmp(bytes.data() + 12, c.iid.Data4, 8), 0);
    }
}

TEST_F(ModuleResources, VersionBlockReadsBack)
{
    const auto bytes = resource("VERSION", 1);
    const auto info = parse_version_block(bytes);
    ASSERT_TRUE(info);
    // The first two bytes are the root's length. It must equal the resource size, so nothing lies
    // outside the root.
    EXPECT_EQ(little_endian(bytes, 0, 2), bytes.size()) << "the root's length covers the whole block";
    EXPECT_EQ(info->fixed.structure_version, 0x00010000u);
    EXPECT_EQ(info->fixed.file_version_high, 0x00010004u);
    EXPECT_EQ(info->fixed.file_version_low, 0x008A0001u);
    EXPECT_EQ(info->fixed.product_version_high, 0x00010004u);
    EXPECT_EQ(info->fixed.product_version_low, 0x0000008Au);
    EXPECT_EQ(info->fixed.flags, 0u);
    EXPECT_EQ(info->fixed.operating_system, 4u);
    EXPECT_EQ(info->fixed.file_type, 2u);
    EXPECT_EQ(info->fixed.date_high, 0u);
    EXPECT_EQ(info->fixed.date_low, 0u);

    std::vector<std::u16string> listed;
    for (const auto& s : info->strings) {
        // Every string sits in the single table "040904B0". The key order below is the order the
        // block stores them.
        EXPECT_EQ(s.table, u"040904B0");
        listed.push_back(s.key + u"=" + s.value);
    }
    EXPECT_EQ(listed, (std::vector<std::u16string>{
                          u"ProductName=K419E V02.01",
                          u"FileVersion=1.04.0138",
                          u"ProductVersion=1.4.138.1",
                          u"InternalName=Pelmora",
                          u"OriginalFilename=Pelmora.dll",
                          u"OLESelfRegister=",
                      }));
    // The one translation word holds the table name's two halves swapped: 0409 in the low half and
    // 04B0 in the high half.
    EXPECT_EQ(info->translations, (std::vector<std::uint32_t>{0x04B00409u}));
}

TEST(VersionBlockReader, RefusesWhatIsNoVersionBlock)
{
    // The leading length claims 16 bytes while the array holds only 8, so the reader must refuse
    // it. The empty span is refused as well.
    const unsigned char garbage[] = {0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 'x', 0};
    EXPECT_FALSE(parse_version_block({}));
    EXPECT_FALSE(parse_version_block(garbage));
}

TEST_F(ModuleResources, TruncatedVersionBlockIsRefused)
{
    const auto bytes = resource("VERSION", 1);
    // Each cut, from inside the header to one byte short of the end, must make the reader refuse
    // the block, not read past it.
    for (std::size_t cut : {std::size_t{7}, std::size_t{60}, bytes.size() / 2, bytes.size() - 1})
        EXPECT_FALSE(parse_version_block(bytes.first(cut))) << cut;
}

}  // namespace

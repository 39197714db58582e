/*
 * Finds loaded modules from an address inside their code, then reads each module's file path,
 * folder and exported symbols. It also checks that a failed load reports the loader's reason and
 * that a resource lookup in a library with no resources fails. The picture tests build small icon
 * files in memory with icon_file, feed them to CreateIconPicture, and check the reported size and
 * the copied bytes. They also check that header faults or a truncated image are refused with
 * E_FAIL and a null picture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/comptr.h"
#include "platform/picture.h"
#include "platform/values.h"

namespace {

// Converts a Bstr's UTF-16 view to UTF-8 for std::filesystem and string comparison. Because it is
// defined here, its address also marks code in the main program.
std::string text_of(const platform::Bstr& s)
{
    return to_utf8(s.view());
}

TEST(Module, PlatformLibraryIsFoundFromItsCode)
{
    // SysAllocString lives in the platform library, so the module found is that library and not
    // the test program.
    HMODULE module = ModuleFromAddress(reinterpret_cast<const void*>(&SysAllocString));
    ASSERT_NE(module, nullptr);
    platform::Bstr path, folder;
    ASSERT_EQ(GetModuleFilePath(module, path.put()), S_OK);
    ASSERT_EQ(GetModuleFolder(module, folder.put()), S_OK);
    const std::filesystem::path file(text_of(path));
    EXPECT_TRUE(file.is_absolute());
    // rfind with position 0 succeeds only at the start, making this a prefix check on the file
    // name.
    EXPECT_EQ(file.filename().string().rfind("libplatform", 0), 0u) << file;
    EXPECT_EQ(text_of(folder), file.parent_path().string());
    // The folder is the parent path exactly, with no trailing separator.
    EXPECT_NE(text_of(folder).back(), '/');
    // Looking the exported name up again must give back the same function address.
    EXPECT_EQ(GetModuleProc(module, "SysAllocString"), reinterpret_cast<void*>(&SysAllocString));

    // The library has no resource table; the lookup must not borrow one elsewhere.
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    EXPECT_EQ(FindModuleResource(module, "ICON", 100, &data, &size), RESOURCE_E_NOTFOUND);
    IPictureDisp* picture = nullptr;
    // The picture loader reports the same status as the resource lookup and leaves its out pointer
    // null.
    EXPECT_EQ(LoadIconPicture(module, 100, &picture), RESOURCE_E_NOTFOUND);
    EXPECT_EQ(picture, nullptr);
}

TEST(Module, MainProgramIsFoundFromItsCode)
{
    HMODULE module = ModuleFromAddress(reinterpret_cast<const void*>(&text_of));
    ASSERT_NE(module, nullptr);
    platform::Bstr path;
    ASSERT_EQ(GetModuleFilePath(module, path.put()), S_OK);
    // Compared with the canonical /proc/self/exe, so the reported path must be absolute with links
    // resolved.
    EXPECT_EQ(std::filesystem::path(text_of(path)), std::filesystem::canonical("/proc/self/exe"));
}

TEST(Module, LoadFailureGivesTheLoadersReason)
{
    std::string reason;
    EXPECT_EQ(LoadModule("/nonexistent/Nothing.so", &reason), nullptr);
    // The reason text must name the file that failed to load, and a null address maps to no
    // module.
    EXPECT_NE(reason.find("Nothing.so"), std::string::npos) << reason;
    EXPECT_EQ(ModuleFromAddress(nullptr), nullptr);
}

// An icon file: directory header, one entry per image, then the images.
std::vector<unsigned char> icon_file(std::vector<std::pair<int, int>> sizes)
{
    // The six-byte header holds the image count in one byte, so the helper only suits a few
    // images.
    std::vector<unsigned char> bytes = {0, 0, 1, 0, static_cast<unsigned char>(sizes.size()), 0};
    const std::size_t image_size = 8;
    // Images start after the header and one 16-byte entry per image. For two images: 6 + 32 = 38,
    // so the images sit at 38 and 46.
    std::size_t offset = 6 + 16 * sizes.size();
    for (const auto& [w, h] : sizes) {
        // Width and height take the first two bytes. image_size and the running offset go into the
        // first byte of four-byte fields, so both must stay below 256.
        const unsigned char entry[16] = {static_cast<unsigned char>(w),
                                         static_cast<unsigned char>(h),
                                         16,
                                         0,
                                         1,
                                         0,
                                         4,
                                         0,
                                         static_cast<unsigned char>(image_size),
                                         0,
                                         0,
                                         0,
                                         static_cast<unsigned char>(offset),
                                         0,
                                         0,
                                         0};
        bytes.insert(bytes.end(), entry, entry + 16);
        offset += image_size;
    }
    // Fills every image with 0xAB up to the final offset, giving 54 bytes for two images.
    bytes.resize(offset, 0xAB);
    return bytes;
}

TEST(Picture, SizeOfTheFirstImageAndTheBytes)
{
    const auto bytes = icon_file({{32, 32}, {16, 16}});
    ComPtr<IPictureDisp> picture;
    // The picture reports the first entry's size, 32 by 32, not the second's 16 by 16.
    ASSERT_EQ(CreateIconPicture(bytes.data(), bytes.size(), picture.put()), S_OK);
    LONG width = 0, height = 0;
    ASSERT_EQ(picture->get_Width(&width), S_OK);
    ASSERT_EQ(picture->get_Height(&height), S_OK);
    EXPECT_EQ(width, 32);
    EXPECT_EQ(height, 32);
    const unsigned char* data = nullptr;
    ULONG size = 0;
    ASSERT_EQ(picture->get_IconData(&data, &size), S_OK);
    EXPECT_EQ(std::vector<unsigned char>(data, data + size), bytes);
    EXPECT_NE(data, bytes.data());  // a copy of its own

    ComPtr<IPictureDisp> large;
    // A width byte of 0 is reported as 256.
    const auto large_bytes = icon_file({{0, 0}});
    ASSERT_EQ(CreateIconPicture(large_bytes.data(), large_bytes.size(), large.put()), S_OK);
    ASSERT_EQ(large->get_Width(&width), S_OK);
    EXPECT_EQ(width, 256);
}

TEST(Picture, MalformedIconFilesAreRefused)
{
    const auto good = icon_file({{32, 32}});
    // Each copy differs from the good file in one place: the first header byte, the third header
    // byte, the image count, or the last image byte.
    auto reserved = good, cursor = good, no_images = good, cut = good;
    reserved[0] = 1;
    cursor[2] = 2;
    no_images[4] = 0;
    cut.resize(cut.size() - 1);  // the image runs past the end
    for (const auto* bytes : {&reserved, &cursor, &no_images, &cut}) {
        IPictureDisp* picture = nullptr;
        EXPECT_EQ(CreateIconPicture(bytes->data(), bytes->size(), &picture), E_FAIL);
        EXPECT_EQ(picture, nullptr);
    }
    IPictureDisp* picture = nullptr;
    // Five bytes is shorter than the six-byte header.
    EXPECT_EQ(CreateIconPicture(good.data(), 5, &picture), E_FAIL);
}

}  // namespace

/*
 * Checks what the KernelInformation component reports through IKernelInformation: the fixed texts,
 * the standard and extended menu entries, refusal of null result slots, the server folder, and the
 * two icons. The first fixture creates the object directly inside the test program. The second
 * loads the built module through ServerModule and creates the object through its class object, as
 * a host would. The helper text() keeps a null string and an empty one apart, so every case can
 * say which of the two it expects.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "frame/component_ids.h"
#include "frame/kernel_information.h"
#include "platform/values.h"
#include "tests/frame/server_module.h"

namespace {

using pelmora::KernelInformation;

// A null Bstr maps to nullopt and any other to its text, so an empty string compares unequal to a
// missing one; the null string's view is never read.
std::optional<std::u16string> text(const platform::Bstr& s)
{
    if (s.is_null()) return std::nullopt;
    return std::u16string(s.view());
}

class KernelInformationTest : public ::testing::Test {
protected:
    // The object is made in-process without the module, so everything it reports comes from the
    // code linked into the test program.
    ComPtr<IKernelInformation> info{platform::make_object<KernelInformation>().get()};
};

TEST_F(KernelInformationTest, StandardMenuEntriesTellNullFromEmpty)
{
    struct Case {
        LONG menu_id;
        std::optional<std::u16string> expected;
    };
    // Ids below 1 and above 11 give null, while 7 to 11 give an empty but non-null string. Ids 1
    // and 2, and also 4 and 5, share one name. 0x7FFFFFFF is the largest LONG.
    const Case cases[] = {
        {-1, std::nullopt},
        {0, std::nullopt},
        {1, u"upload_variables"},
        {2, u"upload_variables"},
        {3, u"root_menu"},
        {4, u"__DDC__process_variables"},
        {5, u"__DDC__process_variables"},
        {6, u"__DDC__status_display"},
        {7, u""},
        {8, u""},
        {9, u""},
        {10, u""},
        {11, u""},
        {12, std::nullopt},
        {0x7FFFFFFF, std::nullopt},
    };
    for (const Case& c : cases) {
        platform::Bstr entry;
        // The id is streamed into each message so that a failing case names itself.
        ASSERT_EQ(info->get_StdMenuEntry(c.menu_id, entry.put()), S_OK) << c.menu_id;
        EXPECT_EQ(text(entry), c.expected) << "MenuId " << c.menu_id;
    }
}

TEST_F(KernelInformationTest, NoExtendedMenus)
{
    for (LONG index : {-5, -1, 0, 1, 2, 100}) {
        // The slot starts out holding "stale", so a null result shows that the getter writes the
        // slot even when it has no entry to give.
        platform::Bstr entry(u"stale");
        ASSERT_EQ(info->get_ExtMenuEntry(index, entry.put()), S_OK);
        EXPECT_TRUE(entry.is_null()) << "Index " << index;
    }

    // All three in/out arguments start with known values. After the call, each must be as it was:
    // the same BSTR pointer, not only the same text.
    LONG application = 77;
    platform::Bstr name(u"caller's name"), description;  // description stays null
    const BSTR name_before = name.get();
    EXPECT_EQ(info->GetExtMenuDescription(0, &application, name.ref(), description.ref()), S_OK);
    EXPECT_EQ(application, 77);
    EXPECT_EQ(name.get(), name_before);
    EXPECT_EQ(name.view(), u"caller's name");
    EXPECT_TRUE(description.is_null());
}

TEST_F(KernelInformationTest, FixedTexts)
{
    using Getter = HRESULT (IKernelInformation::*)(BSTR*);
    struct Case {
        const char* member;
        Getter getter;
        std::u16string expected;
    };
    // Every getter here takes a single BSTR*, so one table of member pointers covers
    // GetLocalVersion as well.
    const Case cases[] = {
        {"ManufacturerName", &IKernelInformation::get_ManufacturerName, u"VANTORELL"},
        {"DeviceName", &IKernelInformation::get_DeviceName, u"K419E V02.01"},
        {"DeviceDescription", &IKernelInformation::get_DeviceDescription, u"Flow"},
        {"ExternalHelpFile", &IKernelInformation::get_ExternalHelpFile, u""},
        {"ServerName", &IKernelInformation::get_ServerName, u"Pelmora.dll"},
        {"GetLocalVersion", &IKernelInformation::GetLocalVersion, u" 1.4.138.1"},
    };
    for (const Case& c : cases) {
        platform::Bstr value;
        ASSERT_EQ((info.get()->*c.getter)(value.put()), S_OK) << c.member;
        EXPECT_EQ(text(value), c.expected) << c.member;  // never null, the empty help file included
    }
    platform::Bstr version;
    info->GetLocalVersion(version.put());
    EXPECT_EQ(version.view().size(), 10u);
}

TEST_F(KernelInformationTest, NullResultSlotsAreRefused)
{
    // A null out pointer gives E_POINTER for each kind of result: a text, a menu entry, the path
    // and a picture.
    EXPECT_EQ(info->get_ManufacturerName(nullptr), E_POINTER);
    EXPECT_EQ(info->get_StdMenuEntry(3, nullptr), E_POINTER);
    EXPECT_EQ(info->get_ServerPath(nullptr), E_POINTER);
    EXPECT_EQ(info->get_DeviceIcon(nullptr), E_POINTER);
}

// Linked into the tests, the component's server is the test program itself.
TEST_F(KernelInformationTest, ServerPathIsTheFolderOfTheFileHoldingTheComponent)
{
    platform::Bstr folder;
    ASSERT_EQ(info->get_ServerPath(folder.put()), S_OK);
    // /proc/self/exe is the Linux link to the running program. canonical resolves links on that
    // side, so the folder must be the real directory.
    EXPECT_EQ(std::filesystem::path(to_utf8(folder.view())),
              std::filesystem::canonical("/proc/self/exe").parent_path());
}

// ---- through the built module ---------------------------------------------------

class LoadedKernelInformation : public ::testing::Test {
protected:
    pelmora_test::ServerModule module;
    // info stays null if the class object or the instance cannot be had, which is why each test
    // asserts it first.
    ComPtr<IKernelInformation> info = module.create<IKernelInformation>(pelmora::CLSID_KernelInformation);
};

TEST_F(LoadedKernelInformation, ServerPathFollowsTheModulesFolderAndNameStaysFixed)
{
    ASSERT_TRUE(info);
    platform::Bstr folder, name;
    ASSERT_EQ(info->get_ServerPath(folder.put()), S_OK);
    // The module path is resolved the same way, so the folder reported through the loaded module
    // must be its real directory.
    const std::filesystem::path module_file = std::filesystem::canonical(PELMORA_MODULE_PATH);
    EXPECT_EQ(std::filesystem::path(to_utf8(folder.view())), module_file.parent_path());
    ASSERT_EQ(info->get_ServerName(name.put()), S_OK);
    EXPECT_EQ(name.view(), u"Pelmora.dll");  // the file here is called Pelmora.so
}

TEST_F(LoadedKernelInformation, IconsAreNewPicturesOfTheTwoIconResources)
{
    ASSERT_TRUE(info);
    struct Case {
        HRESULT (IKernelInformation::*getter)(IPictureDisp**);
        int resource;
    };
    // Resource 100 backs the manufacturer icon and 101 backs the device icon.
    for (const Case& c :
         {Case{&IKernelInformation::get_ManufacturerIcon, 100}, Case{&IKernelInformation::get_DeviceIcon, 101}}) {
        ComPtr<IPictureDisp> first, second;
        ASSERT_EQ((info.get()->*c.getter)(first.put()), S_OK);
        ASSERT_EQ((info.get()->*c.getter)(second.put()), S_OK);
        ASSERT_TRUE(first && second);
        // Two calls give two distinct picture objects, not one cached object.
        EXPECT_NE(first.get(), second.get()) << "each call loads the icon afresh";

        LONG width = 0, height = 0;
        EXPECT_EQ(first->get_Width(&width), S_OK);
        EXPECT_EQ(first->get_Height(&height), S_OK);
        EXPECT_EQ(width, 32);
        EXPECT_EQ(height, 32);

        const unsigned char* shown = nullptr;
        ULONG shown_size = 0;
        ASSERT_EQ(first->get_IconData(&shown, &shown_size), S_OK);
        const unsigned char* resource = nullptr;
        std::size_t resource_size = 0;
        // The picture's data must equal the module's ICON resource of the same id, byte for byte
        // and in length.
        ASSERT_EQ(FindModuleResource(module.handle(), "ICON", c.resource, &resource, &resource_size), S_OK);
        ASSERT_EQ(shown_size, resource_size);
        EXPECT_EQ(std::memcmp(shown, resource, resource_size), 0);
    }
}

}  // namespace

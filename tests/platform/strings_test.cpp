#include <gtest/gtest.h>

#include <cstring>

#include "platform/collection.h"
#include "platform/values.h"

namespace {

TEST(CountedString, NullAndEmptyStayApart)
{
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    EXPECT_EQ(SysStringLen(nullptr), 0u);

    platform::Bstr empty(u"");
    ASSERT_FALSE(empty.is_null());
    EXPECT_EQ(SysStringLen(empty.get()), 0u);
    EXPECT_EQ(empty.get()[0], u'\0');

    platform::Bstr from_view(std::u16string_view{});
    EXPECT_FALSE(from_view.is_null());

    const platform::Bstr null_string;
    const platform::Bstr copy_of_null(null_string);
    EXPECT_TRUE(copy_of_null.is_null());
    const platform::Bstr copy_of_empty(empty);
    EXPECT_FALSE(copy_of_empty.is_null());
}

TEST(CountedString, StoresByteLengthBeforeAndNulAfter)
{
    platform::Bstr text = platform::Bstr::attach(SysAllocStringLen(u"ab\0cd", 5));
    EXPECT_EQ(SysStringLen(text.get()), 5u);  // embedded NUL counts
    std::uint32_t bytes;
    std::memcpy(&bytes, reinterpret_cast<const unsigned char*>(text.get()) - 4, 4);
    EXPECT_EQ(bytes, 10u);
    EXPECT_EQ(text.get()[5], u'\0');
    EXPECT_EQ(text.view(), std::u16string_view(u"ab\0cd", 5));
}

TEST(CountedString, LengthWithoutTextIsZeroed)
{
    platform::Bstr text = platform::Bstr::attach(SysAllocStringLen(nullptr, 4));
    ASSERT_FALSE(text.is_null());
    EXPECT_EQ(text.view(), std::u16string_view(u"\0\0\0\0", 4));
}

TEST(Utf, RoundTripsAcrossPlanes)
{
    const std::string utf8 = "A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";  // A, e-acute, euro, emoji
    const std::u16string utf16 = u"A\u00E9\u20AC\U0001F600";
    EXPECT_EQ(to_utf16(utf8), utf16);
    EXPECT_EQ(to_utf8(utf16), utf8);
    EXPECT_EQ(to_utf16(utf8).size(), 5u);  // the emoji is a surrogate pair
}

TEST(Utf, MalformedInputBecomesReplacementCharacter)
{
    EXPECT_EQ(to_utf8(std::u16string(1, char16_t(0xD83D))), "\xEF\xBF\xBD");      // lone high surrogate
    EXPECT_EQ(to_utf8(std::u16string{char16_t(0xDE00), u'x'}), "\xEF\xBF\xBDx");  // lone low surrogate
    EXPECT_EQ(to_utf16("\xC0\xAF"), u"\uFFFD");                                   // overlong
    EXPECT_EQ(to_utf16("\xE2\x82"), u"\uFFFD");                                   // cut short
    EXPECT_EQ(to_utf16("\xED\xA0\x80"), u"\uFFFD");                               // encoded surrogate
    EXPECT_EQ(to_utf16("a\xFF"
                       "b"),
              u"a\uFFFDb");
}

TEST(Status, NamesKnownCodesAndHexForOthers)
{
    EXPECT_EQ(status_name(S_OK), "S_OK");
    EXPECT_EQ(status_name(E_FAIL), "E_FAIL");
    EXPECT_EQ(status_name(E_POINTER), "E_POINTER");
    EXPECT_EQ(status_name(REGDB_E_CLASSNOTREG), "REGDB_E_CLASSNOTREG");
    EXPECT_EQ(status_name(COLLECTION_E_DUPLICATEKEY), "COLLECTION_E_DUPLICATEKEY");
    EXPECT_EQ(status_name(static_cast<HRESULT>(0x8000FFFEu)), "0x8000FFFE");
    EXPECT_EQ(status_name(2), "0x00000002");
}

TEST(Guid, TextRoundTrip)
{
    constexpr GUID g = make_guid("{a4c46780-499f-101b-bb78-00aa00383cbb}");
    EXPECT_EQ(guid_to_string(g), "{A4C46780-499F-101B-BB78-00AA00383CBB}");
    GUID parsed{};
    ASSERT_TRUE(guid_from_string(guid_to_string(g), parsed));
    EXPECT_EQ(parsed, g);
    ASSERT_TRUE(guid_from_string("a4c46780-499f-101b-bb78-00aa00383cbb", parsed));
    EXPECT_EQ(parsed, g);
}

TEST(Guid, MalformedTextIsRefused)
{
    GUID g{};
    for (const char* bad : {"", "{A4C46780-499F-101B-BB78-00AA00383CBB", "A4C46780-499F-101B-BB78-00AA00383CB",
                            "A4C46780+499F-101B-BB78-00AA00383CBB", "G4C46780-499F-101B-BB78-00AA00383CBB",
                            "(A4C46780-499F-101B-BB78-00AA00383CBB)"})
        EXPECT_FALSE(guid_from_string(bad, g)) << bad;
}

}  // namespace

/*
 * Covers the text helpers of the platform library. Counted strings keep null and empty apart and
 * store their byte length just before the text. UTF-8 and UTF-16 convert both ways, with malformed
 * input becoming U+FFFD. json_quote escapes anything that is not printable text, status_name
 * formats status codes, and GUIDs format to text and parse back.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/collection.h"
#include "platform/values.h"

namespace {

TEST(CountedString, NullAndEmptyStayApart)
{
    // A null source gives a null string, and a null string reports length 0.
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    EXPECT_EQ(SysStringLen(nullptr), 0u);

    // An empty string is not null: it has length 0 and a terminating NUL. Copies keep the null and
    // empty cases apart.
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
    // The length argument, not a NUL, ends the copy, so all five code units are kept.
    platform::Bstr text = platform::Bstr::attach(SysAllocStringLen(u"ab\0cd", 5));
    EXPECT_EQ(SysStringLen(text.get()), 5u);  // embedded NUL counts
    std::uint32_t bytes;
    // The four bytes just before the text hold the length in bytes: 5 code units times 2 gives 10.
    // memcpy avoids an unaligned read.
    std::memcpy(&bytes, reinterpret_cast<const unsigned char*>(text.get()) - 4, 4);
    EXPECT_EQ(bytes, 10u);
    EXPECT_EQ(text.get()[5], u'\0');
    EXPECT_EQ(text.view(), std::u16string_view(u"ab\0cd", 5));
}

TEST(CountedString, LengthWithoutTextIsZeroed)
{
    // With no source text, the four code units come back as zeros.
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
    // Each malformed sequence yields a single U+FFFD, so the cut-short "\xE2\x82" gives one
    // replacement and not two.
    EXPECT_EQ(to_utf8(std::u16string(1, char16_t(0xD83D))), "\xEF\xBF\xBD");      // lone high surrogate
    EXPECT_EQ(to_utf8(std::u16string{char16_t(0xDE00), u'x'}), "\xEF\xBF\xBDx");  // lone low surrogate
    EXPECT_EQ(to_utf16("\xC0\xAF"), u"\uFFFD");                                   // overlong
    EXPECT_EQ(to_utf16("\xE2\x82"), u"\uFFFD");                                   // cut short
    EXPECT_EQ(to_utf16("\xED\xA0\x80"), u"\uFFFD");                               // encoded surrogate
    // The literal is split because "\xFFb" would otherwise read as one longer hex escape.
    EXPECT_EQ(to_utf16("a\xFF"
                       "b"),
              u"a\uFFFDb");
}

// Quoted text can be printed anywhere and read as a JSON string: nothing in it
// acts on a terminal, and a byte that is no text cannot pass for text.
TEST(JsonQuote, EscapesEverythingThatIsNotPrintableText)
{
    const struct {
        std::string_view text;
        const char* quoted;
    } cases[] = {
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
         "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\""},  // printable UTF-8
        {"a\"b\\c", R"("a\"b\\c")"},
        {"\\x1B", R"("\\x1B")"},  // a typed escape stays apart from a real ESC
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string_view("\0\x01\x1b\x1f", 4), R"("\u0000\u0001\u001b\u001f")"},
        {"\x7F", R"("\u007f")"},
        {"\xC2\x80\xC2\x9B\xC2\x9F\xC2\xA0", "\"\\u0080\\u009b\\u009f\xC2\xA0\""},  // C1 controls; U+00A0 is text
        // Marks, separators, embeddings, overrides and isolates; their neighbours are text.
        {"\xE2\x80\x8D\xE2\x80\x8E\xE2\x80\x8F\xE2\x80\x90", "\"\xE2\x80\x8D\\u200e\\u200f\xE2\x80\x90\""},
        {"\xE2\x80\xA7\xE2\x80\xA8\xE2\x80\xA9\xE2\x80\xAA\xE2\x80\xAE\xE2\x80\xAF",
         "\"\xE2\x80\xA7\\u2028\\u2029\\u202a\\u202e\xE2\x80\xAF\""},
        {"\xE2\x81\xA5\xE2\x81\xA6\xE2\x81\xA9\xE2\x81\xAA", "\"\xE2\x81\xA5\\u2066\\u2069\xE2\x81\xAA\""},
        {"flow\xE2\x80\xAE_value", R"("flow\u202e_value")"},
        {"\x9B[2J", R"("\x9B[2J")"},                      // a stray continuation byte
        {"\xE2\x82 \xE2\x82", R"("\xE2\x82 \xE2\x82")"},  // cut short
        {"\xE2\xC3\xA9", "\"\\xE2\xC3\xA9\""},            // cut short by the next character, which stays
        {"\xC0\xAF \xE0\x80\xAF \xF0\x80\x80\xAF", R"("\xC0\xAF \xE0\x80\xAF \xF0\x80\x80\xAF")"},  // overlong
        {"\xED\xA0\x80", R"("\xED\xA0\x80")"},                                                      // a surrogate
        {"\xF4\x90\x80\x80 \xF5 \xFF", R"("\xF4\x90\x80\x80 \xF5 \xFF")"},                          // beyond U+10FFFF
        {"\xF4\x8F\xBF\xBF", "\"\xF4\x8F\xBF\xBF\""},                                               // U+10FFFF itself
    };
    // PrintToString shows the raw input with escapes in the failure message, so an unprintable
    // case stays readable.
    for (const auto& c : cases) EXPECT_EQ(json_quote(c.text), c.quoted) << testing::PrintToString(std::string(c.text));

    const struct {
        std::u16string text;
        const char* quoted;
    } wide[] = {
        {u"caf\u00E9 \U0001F600", "\"caf\xC3\xA9 \xF0\x9F\x98\x80\""},
        {u"\u001b\u007f\u009b", R"("\u001b\u007f\u009b")"},
        {u"\u200e\u2028\u202e\u2069", R"("\u200e\u2028\u202e\u2069")"},
        {std::u16string{u'a', char16_t(0xD83D), u'b'}, R"("a\ud83db")"},  // lone surrogates
        {std::u16string{char16_t(0xDE00)}, R"("\ude00")"},
        {std::u16string{char16_t(0xDE00), char16_t(0xD83D)}, R"("\ude00\ud83d")"},  // a pair the wrong way round
    };
    for (const auto& c : wide) EXPECT_EQ(json_quote(c.text), c.quoted) << testing::PrintToString(to_utf8(c.text));
}

TEST(Status, NamesKnownCodesAndHexForOthers)
{
    EXPECT_EQ(status_name(S_OK), "S_OK");
    EXPECT_EQ(status_name(E_FAIL), "E_FAIL");
    EXPECT_EQ(status_name(E_POINTER), "E_POINTER");
    EXPECT_EQ(status_name(REGDB_E_CLASSNOTREG), "REGDB_E_CLASSNOTREG");
    EXPECT_EQ(status_name(COLLECTION_E_DUPLICATEKEY), "COLLECTION_E_DUPLICATEKEY");
    EXPECT_EQ(status_name(static_cast<HRESULT>(0x8000FFFEu)), "0x8000FFFE");
    // Unknown codes become 0x followed by eight uppercase, zero-padded hex digits, so 2 gives
    // 0x00000002.
    EXPECT_EQ(status_name(2), "0x00000002");
}

TEST(Guid, TextRoundTrip)
{
    constexpr GUID g = make_guid("{a4c46780-499f-101b-bb78-00aa00383cbb}");
    // Formatting gives uppercase hex inside braces, and parsing accepts both that form and bare
    // lowercase text.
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
    // Refused in turn: empty text, a missing closing brace, one digit short, a wrong separator, a
    // non-hex digit, and the wrong brackets.
    for (const char* bad : {"", "{A4C46780-499F-101B-BB78-00AA00383CBB", "A4C46780-499F-101B-BB78-00AA00383CB",
                            "A4C46780+499F-101B-BB78-00AA00383CBB", "G4C46780-499F-101B-BB78-00AA00383CBB",
                            "(A4C46780-499F-101B-BB78-00AA00383CBB)"})
        EXPECT_FALSE(guid_from_string(bad, g)) << bad;
}

}  // namespace

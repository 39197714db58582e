// The texts ddhost prints that no subprocess run can reach: JSON lines of
// strings no item holds, and the message of an error it did not expect.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

#include "tools/ddhost/errors.h"
#include "tools/ddhost/json_tree.h"

namespace {

using ddhost::Json;

// Strings are escaped as everywhere else, keys included, and a byte that is
// not UTF-8 becomes a replacement character, so that each line is JSON.
TEST(DdhostJsonLine, WritesStringsAsQuoteDoesAndStaysJson)
{
    const std::string replacement = "\xEF\xBF\xBD";
    const struct {
        Json value;
        std::string line;
    } cases[] = {
        {Json("plain caf\xC3\xA9"), "\"plain caf\xC3\xA9\""},
        {Json("\x1b[2J\x7F\xC2\x9B"), R"("\u001b[2J\u007f\u009b")"},
        {Json("a\"b\\c\n\t"), R"("a\"b\\c\n\t")"},
        {Json("flow\xE2\x80\xAE_value\xE2\x80\xA8"), R"("flow\u202e_value\u2028")"},
        {Json("bad \xFF byte, \xED\xA0\x80 surrogate"),
         "\"bad " + replacement + " byte, " + replacement + " surrogate\""},
        {Json::object({{"k\x1b\"", "v"}, {"n", 1}}), R"({"k\u001b\"":"v","n":1})"},
        {Json::array({1, -2.5, true, nullptr, Json::array(), Json::object()}), "[1,-2.5,true,null,[],{}]"},
        {Json::object({{"$", "x"}, {"list", Json::array({"\xC2\x85", Json::object({{"\xE2\x81\xA6", false}})})}}),
         R"({"$":"x","list":["\u0085",{"\u2066":false}]})"},
    };
    for (const auto& c : cases) {
        const std::string line = ddhost::json_line(c.value);
        EXPECT_EQ(line, c.line);
        EXPECT_TRUE(Json::accept(line)) << line;
        EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](unsigned char byte) {
            return byte >= 0x20 && byte != 0x7F;
        })) << line;
    }
}

// The text of an unexpected error may repeat outside text (a path in a
// library's message), so it is quoted like any other.
TEST(DdhostErrors, AnUnexpectedErrorsTextIsQuoted)
{
    EXPECT_EQ(ddhost::unexpected_error_message("cannot open \"/tmp/x\x1b[2J\xC2\x9B\xFF\""),
              R"(unexpected error: "cannot open \"/tmp/x\u001b[2J\u009b\xFF\"")");
}

}  // namespace

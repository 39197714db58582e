/*
 * Tests the line-by-line script reader: read_line parses one statement into a hostsim::Script,
 * read_script runs a whole text through it and names the first bad line, and detail::parse_value
 * reads printed value text back into a variant. Every case starts from a fresh Script, so no case
 * sees another's answers or device replies. summary writes the fields a line can change back in
 * script syntax, so expected results are plain script text. Values are compared through
 * variant_to_text, the printer ddhost itself uses, so a read-back that differs in type or digits
 * shows up as different text.
 */
#include "tools/ddhost/script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

namespace {

// The parts of a script a line can change, in the script format itself.
std::string summary(const hostsim::Script& script)
{
    // out starts empty and add puts "; " only between entries, so one statement gives no separator
    // and an untouched script gives "".
    std::string out;
    const auto add = [&](const std::string& line) { out += (out.empty() ? "" : "; ") + line; };
    // The language is shown only when it is non-empty, and the out-of-answers rule only when it is
    // not the cancel setting; the cases expect "language en" and "out-of-answers cancel" to
    // summarise as "".
    if (!script.language.empty()) add("language " + to_utf8(script.language));
    if (!script.cancel_when_out_of_answers) add("out-of-answers default");
    // Answers are written in script order and before all device replies, which is why the
    // whole-script test expects "answer choose 1" ahead of the device lines even though it was
    // read after them.
    for (const hostsim::Answer& answer : script.answers) {
        switch (answer.kind) {
            case hostsim::Answer::Kind::Confirm:
                add("answer confirm");
                break;
            case hostsim::Answer::Kind::Choose:
                add("answer choose " + std::to_string(answer.choice));
                break;
            case hostsim::Answer::Kind::Enter:
                add("answer enter " + variant_to_text(answer.value));
                break;
            case hostsim::Answer::Kind::Cancel:
                add("answer cancel");
                break;
        }
    }
    // script.device groups replies by command number; the replies to one command keep the order
    // they were read in, as the whole-script test checks with two replies to 48.
    for (const auto& [command, replies] : script.device) {
        for (const hostsim::Reply& reply : replies) {
            // rc and status are always printed, so a bare "device 128" shows the defaults rc=0 and
            // five zero bytes.
            std::string line = "device " + std::to_string(command) + (reply.no_answer ? " silent" : "") +
                               " rc=" + std::to_string(reply.response_code);
            // " status=" plus five two-digit bytes and four commas is 22 characters, which leaves
            // room for the terminator.
            char status[32];
            const auto& s = reply.more_status;
            // %02X prints upper-case hex, which is why the input "0f" reads back as "0F".
            std::snprintf(status, sizeof status, " status=%02X,%02X,%02X,%02X,%02X", s[0], s[1], s[2], s[3], s[4]);
            line += status;
            // Each value is printed with its type prefix, so "flow_value=12.5" appears as
            // "flow_value=R8:12.5".
            for (const auto& [name, value] : reply.values) line += " " + to_utf8(name) + "=" + variant_to_text(value);
            add(line);
        }
    }
    return out;
}

// Untyped values are typed by their text: an integer that fits I4 becomes I4, otherwise R8
// (2147483648 is one past the I4 maximum); a decimal or exponent gives R8, True or False gives
// BOOL, quoted text gives BSTR, and no value gives EMPTY.
TEST(DdhostScript, GoodLinesFillTheScript)
{
    const struct {
        const char* line;
        const char* script;
    } cases[] = {
        {"answer confirm", "answer confirm"},
        {"  answer   choose 2  ", "answer choose 2"},
        {"answer enter 4.5", "answer enter R8:4.5"},
        {"answer enter 12", "answer enter I4:12"},
        {"answer enter -1e3", "answer enter R8:-1000"},
        {"answer enter I2:-3", "answer enter I2:-3"},
        {"answer enter UI1:255", "answer enter UI1:255"},
        {"answer enter R4:0.5", "answer enter R4:0.5"},
        {"answer enter R4:3.4028234663852886e+38", "answer enter R4:3.4028235e+38"},  // the largest float
        {"answer enter R4:-3.4028234663852886e38", "answer enter R4:-3.4028235e+38"},
        {"answer enter R4:1e-45", "answer enter R4:1e-45"},  // the smallest float, subnormal
        // R4 text is rounded once, to the nearest float, not through a double.
        {"answer enter R4:1.0000000596046448", "answer enter R4:1.0000001"},
        {"answer enter R4:16777217.000000001", "answer enter R4:16777218"},
        {"answer enter R4:7.006492321624086e-46", "answer enter R4:1e-45"},
        {"answer enter R4:3.40282356779733661637539395458142568447e38", "answer enter R4:3.4028235e+38"},
        {"answer enter R8:1.7976931348623158e308", "answer enter R8:1.7976931348623157e+308"},
        {"answer enter R8:3e-324", "answer enter R8:5e-324"},
        {"answer enter R4:-0", "answer enter R4:-0"},
        {"answer enter R8:5e-324", "answer enter R8:5e-324"},
        {"answer enter 2147483648", "answer enter R8:2147483648"},
        {"answer enter -9007199254740992", "answer enter R8:-9007199254740992"},
        {"answer enter 1180591620717411303424", "answer enter R8:1180591620717411303424"},  // 2^70, exact
        {"answer enter R8:9007199254740993", "answer enter R8:9007199254740992"},           // typed: rounds as 0.1 does
        {"answer enter BOOL:False", "answer enter BOOL:False"},
        {"answer enter True", "answer enter BOOL:True"},
        {R"(answer enter "a \"b\" # c"  # the rest is a comment)", R"(answer enter BSTR:"a \"b\" # c")"},
        {R"(answer enter BSTR:"")", R"(answer enter BSTR:"")"},
        {"answer enter", "answer enter EMPTY"},
        {"answer enter EMPTY", "answer enter EMPTY"},
        {"answer cancel", "answer cancel"},
        {"device 48 rc=0 status=00,00,00,20,0f", "device 48 rc=0 status=00,00,00,20,0F"},
        {"device 3 rc=2 flow_value=12.5 flow_units=I2:57",
         "device 3 rc=2 status=00,00,00,00,00 flow_value=R8:12.5 flow_units=I2:57"},
        {"device 128", "device 128 rc=0 status=00,00,00,00,00"},
        {"device 48 silent", "device 48 silent rc=0 status=00,00,00,00,00"},
        {"language de", "language de"},
        {"language en", ""},
        {"out-of-answers default", "out-of-answers default"},
        {"out-of-answers cancel", ""},
        {"   # only a comment", ""},
        {"", ""},
        {"\r", ""},
    };
    // Each line is read into an empty script, so the summary shows only what that one line
    // changed.
    for (const auto& c : cases) {
        hostsim::Script script;
        const auto problem = ddhost::script::read_line(c.line, script);
        // value_or("") lets the failure message print even when no problem text exists.
        EXPECT_FALSE(problem) << c.line << ": " << problem.value_or("");
        EXPECT_EQ(summary(script), c.script) << c.line;
    }
}

// Only a substring of each message is checked, so a case may give just the start of a longer
// message.
TEST(DdhostScript, BadLinesSayWhatIsWrong)
{
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"answer", "answer takes confirm, choose N, enter [VALUE] or cancel"},
        {"answer confirm now", "answer takes"},
        {"answer choose", "answer takes"},
        {"answer choose -1", "choose takes the 0-based number of an option"},
        {"answer choose two", "choose takes"},
        {"answer enter 4.5.6", "bad value \"4.5.6\""},
        {"answer enter 1 2", "answer takes"},
        {"answer enter I2:40000", "I2 takes an integer from -32768 to 32767"},
        {"answer enter UI1:-1", "UI1 takes an integer"},
        {"answer enter UI1:256", "UI1 takes an integer from 0 to 255"},
        {"answer enter I4:2147483648", "I4 takes an integer from -2147483648 to 2147483647"},
        {"answer enter I4:-99999999999999999999", "I4 takes an integer"},
        {"answer enter R4:1e39", "bad value \"R4:1e39\": R4 takes a number from"},
        {"answer enter R4:-3.41e38", "R4 takes a number from"},
        {"answer enter R4:x", "R4 takes a number from"},
        {"answer enter R8:x", "R8 takes a number"},
        {"answer enter R8:", "R8 takes a number"},
        {"answer enter R4:0x1p3", "R4 takes a number from"},
        {"answer enter R8:inf", "R8 takes a number"},
        {"answer enter nan", "not a number"},
        {"answer enter BOOL:yes", "BOOL takes True or False"},
        {"answer enter BSTR:plain", "BSTR takes a \"text\""},
        {"answer enter X9:1", "unknown type \"X9\""},
        {R"(answer enter "open)", "unterminated string"},
        {R"(answer enter "a\q")", R"(unknown escape "\\q")"},
        {R"(answer enter "\u12")", R"(\u takes four hexadecimal digits)"},
        {R"(answer enter "\u-123")", R"(\u takes four)"},
        {R"(answer enter "\u")", R"(\u takes four)"},
        {R"(answer enter "a"b"")", "text after the closing quote"},
        {R"(answer enter "a"b)", "a text must stand in double quotes"},
        {"device", "device takes a command number"},
        {"device 70000", "device takes a command number"},
        {"device 48 rc=256", "rc takes a response code from 0 to 255"},
        {"device 48 rc=", "rc takes"},
        {"device 48 status=00,00,20", "status takes five hexadecimal bytes"},
        {"device 48 status=00,00,00,20,00,00", "status takes five"},
        {"device 48 status=zz,00,00,00,00", "status takes five"},
        {"device 48 status=100,00,00,00,00", "status takes five"},
        {"device 3 9x=1", "\"9x\" is no variable name"},
        {"device 3 flow_value", "expected rc=CODE, status=BYTES, VARIABLE=VALUE or silent"},
        {"device 3 flow_value=", "bad value \"\""},
        {"language es", "language takes en, fr, de or kt"},
        {"language", "language takes"},
        {"out-of-answers maybe", "out-of-answers takes cancel or default"},
        {"respond yes", "unknown statement \"respond\""},
    };
    for (const auto& c : cases) {
        hostsim::Script script;
        const auto problem = ddhost::script::read_line(c.line, script);
        // ASSERT ends the test at the first line that is accepted, before problem is dereferenced
        // below.
        ASSERT_TRUE(problem) << c.line;
        EXPECT_NE(problem->find(c.message), std::string::npos) << c.line << " -> " << *problem;
    }
}

// A number whose type would hold it only as infinity, as 0, or rounded from
// an integer, is refused with the limit it passed.
TEST(DdhostScript, ValuesThatTheirTypeWouldChangeAreRefused)
{
    // These are compared as whole messages; each limit is printed with the shortest digits that
    // read back as the same value.
    const std::string r4_range = "R4 takes a number from -3.4028235e+38 to 3.4028235e+38";
    const std::string r4_zero = "R4 holds it only as 0 (its smallest non-zero magnitude is 1e-45)";
    const std::string r8_range = "R8 takes a number from -1.7976931348623157e+308 to 1.7976931348623157e+308";
    const std::string r8_zero = "R8 holds it only as 0 (its smallest non-zero magnitude is 5e-324)";
    // The message ends with the R8 value the integer would round to, which each case appends;
    // 9007199254740993 is 2^53 + 1 and rounds to 9007199254740992.
    const std::string inexact =
        "no value type holds this integer exactly (I4 takes -2147483648 to 2147483647; as an R8 it would be ";
    // With 400 zeros, "0.000…1e+350" puts the 1 at 1e-404 times 1e350, that is 1e-54, below R4's
    // smallest non-zero value; "1…e-350" is 1e400 times 1e-350, 1e50, above the R4 maximum.
    const std::string many_zeros(400, '0');
    const struct {
        std::string value;
        std::string problem;
    } cases[] = {
        {"R4:3.4028236e38", r4_range},
        // Halfway between the largest float and the next power of two: rounds to infinity.
        {"R4:-3.40282356779733661637539395458142568448e38", r4_range},
        {"R4:1e39", r4_range},
        {"R4:1e-50", r4_zero},
        {"R4:-7e-46", r4_zero},  // just below half the smallest float
        // Exactly half the smallest float: the tie goes to the even neighbour, 0.
        {"R4:7."
         "00649232162408535461864791644958065640130970938257885878534141944895541342930300743319094181060791015625e-46",
         r4_zero},
        {"R4:0.000" + many_zeros + "1e+350", r4_zero},
        {"R4:1" + many_zeros + "e-350", r4_range},
        {"R4:1e-400", r4_zero},
        {"R8:2e-324", r8_zero},
        {"R8:1e400", r8_range},
        {"1e400", r8_range},
        {"-1" + many_zeros, r8_range},
        {"1e99999999999999999999", r8_range},
        {"R8:1e-400", r8_zero},
        {"1e-400", r8_zero},
        {"-0." + many_zeros + "1", r8_zero},
        {"1e-99999999999999999999", r8_zero},
        {"9007199254740993", inexact + "9007199254740992)"},
        {"-9007199254740993", inexact + "-9007199254740992)"},
        {"00018446744073709551617", inexact + "18446744073709551616)"},
    };
    for (const auto& c : cases) {
        hostsim::Script script;
        // Only the value varies, so the statement prefix is added here.
        const auto problem = ddhost::script::read_line("answer enter " + c.value, script);
        // value_or("accepted") makes an accepted value fail the comparison with a readable word
        // instead of an empty string.
        EXPECT_EQ(problem.value_or("accepted"), "bad value \"" + c.value + "\": " + c.problem);
    }
}

// What ddhost prints of a value (in a report, a trace, a dump) can be copied
// into a script or --set and reads back as the same value of the same type.
// Each edge of a floating type, with either sign: the largest, the smallest
// normal and subnormal, 0, and two that are exact or not.
template <class Real>
void add_edges(std::vector<platform::Variant>& values)
{
    using Limits = std::numeric_limits<Real>;
    // min() is the smallest normal value and denorm_min() the smallest subnormal; 16777216 is
    // 2^24, exact in both types, while 0.1 is exact in neither. Negating Real(0) adds -0.
    for (const Real edge : {Limits::max(), Limits::min(), Limits::denorm_min(), Real(0), Real(0.1), Real(16777216)}) {
        values.emplace_back(edge);
        values.emplace_back(-edge);
    }
}

TEST(DdhostScript, EveryPrintedValueReadsBackAsItself)
{
    std::vector<platform::Variant> values{
        platform::Variant(std::nextafter(1.0f, 2.0f)),
        platform::Variant(SHORT{-32768}),
        platform::Variant(SHORT{32767}),
        platform::Variant(LONG{std::numeric_limits<LONG>::min()}),
        platform::Variant(LONG{std::numeric_limits<LONG>::max()}),
        platform::Variant(BYTE{0}),
        platform::Variant(BYTE{255}),
        platform::Variant::boolean(true),
        platform::Variant(),
        platform::Variant(std::u16string_view(u"\"q\" \\ \b\f\n\r\t \x1b \x7f \x9b \x2028 \x202e \xd83d\xde00")),
        platform::Variant(std::u16string_view(u"lone \xd800 and \xdc00")),
        platform::Variant(std::u16string_view(u"")),
    };
    // Floats are added before doubles, so every R4 edge is checked before the R8 ones.
    add_edges<float>(values);
    add_edges<double>(values);
    for (const platform::Variant& value : values) {
        // A printed value carries its type prefix, so reading it back must restore the same vt.
        const std::string printed = variant_to_text(value);
        platform::Variant read;
        // parse_value takes the bare value text, without the "answer enter" statement around it.
        const auto problem = ddhost::script::detail::parse_value(printed, read);
        // gtest evaluates the streamed message only on failure, so *problem is read only when a
        // problem exists.
        ASSERT_FALSE(problem) << printed << ": " << *problem;
        EXPECT_EQ(read.vt, value.vt) << printed;
        // Printing again must give identical text, which catches differences VarCmp alone might
        // not report, such as the sign of zero.
        EXPECT_EQ(variant_to_text(read), printed);
        EXPECT_EQ(VarCmp(&read, &value), VARCMP_EQ) << printed;
    }
}

// The text a message echoes is quoted with its control bytes escaped, so that
// a line of terminal escapes cannot act on the terminal the message goes to.
TEST(DdhostScript, BadLinesEchoControlBytesEscaped)
{
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"\x1b]0;owned\x07\x1b[2J", R"(unknown statement "\u001b]0;owned\u0007\u001b[2J" (answer)"},
        {"answer choose 1\x1b[2J", R"(choose takes the 0-based number of an option, not "1\u001b[2J")"},
        {"answer enter \x1b[2J", R"(bad value "\u001b[2J": not a number)"},
        {"answer enter I\x1b:1", R"(bad value "I\u001b:1": unknown type "I\u001b" ()"},
        {"answer enter \"\\\x1b\"", R"(unknown escape "\\\u001b")"},
        {"device 3 \x1b[2J", R"(or silent, not "\u001b[2J")"},
        {"device 3 rc=\x1b[2J", R"(rc takes a response code from 0 to 255, not "\u001b[2J")"},
        {"device 3 a\x1b=1", R"("a\u001b" is no variable name)"},
        {"answer choose \xC2\x9B\x7F\x9B", R"(not "\u009b\u007f\x9B")"},  // C1 control, DEL, a byte that is no text
    };
    for (const auto& c : cases) {
        hostsim::Script script;
        const auto problem = ddhost::script::read_line(c.line, script);
        // PrintToString escapes the raw line so the failure output does not itself send control
        // bytes to the terminal.
        ASSERT_TRUE(problem) << testing::PrintToString(c.line);
        const std::string shown = testing::PrintToString(*problem);  // escaped here too
        EXPECT_NE(problem->find(c.message), std::string::npos) << shown;
        // Every byte must be printable ASCII, so even a byte that is no UTF-8 (the lone \x9B) must
        // come out as escaped text.
        EXPECT_TRUE(std::all_of(problem->begin(), problem->end(), [](char byte) {
            return byte >= 0x20 && byte < 0x7F;
        })) << shown;
    }
}

TEST(DdhostScript, WholeScriptKeepsOrderAndNamesTheBadLine)
{
    hostsim::Script script;
    // read_script reports no error for this text; the comment line and the language line are
    // accepted along with the rest.
    EXPECT_FALSE(
        ddhost::script::read_script("# setup\nlanguage fr\nanswer confirm\ndevice 48 rc=1\n"
                                    "device 48 rc=0 status=00,00,00,00,01\nanswer choose 1\n",
                                    script));
    // Statements of each kind keep their order, as summary groups answers before device replies.
    EXPECT_EQ(summary(script),
              "language fr; answer confirm; answer choose 1; device 48 rc=1 status=00,00,00,00,00; "
              "device 48 rc=0 status=00,00,00,00,01");

    hostsim::Script broken;
    const auto error = ddhost::script::read_script("answer confirm\r\n\r\nanswer maybe\r\nanswer cancel\r\n", broken);
    ASSERT_TRUE(error);
    // Line numbers are 1-based.
    EXPECT_EQ(error->line, 3u);
    EXPECT_NE(error->message.find("answer takes"), std::string::npos) << error->message;
}

}  // namespace

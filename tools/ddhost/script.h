// Scripts for `ddhost run`: what the user answers at the prompts and what the
// device replies to each command. One statement a line:
//
//   # a comment (also after a statement); blank lines are skipped
//   language de            the language of dictionary texts: en (the default), fr, de or kt
//   out-of-answers cancel  when the answers run out: cancel (the default), or default
//                          (confirm, choose option 0, enter nothing; after
//                          hostsim::default_answer_limit of them, cancel)
//   answer confirm         the prompting services (Acknowledge, SelectFromList,
//   answer choose 2        GetDevVarValue, GetLocalVarValue) take the answers in order;
//   answer enter 4.5       choose takes the 0-based option, enter the value entered
//   answer enter           (nothing after it: enter nothing)
//   answer cancel
//   device 48 rc=0 status=00,00,00,20,00
//   device 3 rc=0 flow_value=12.5 flow_units=I2:57
//   device 48 silent
//                          one reply to a command: its response code (default 0),
//                          for command 48 the five transmitter-specific status bytes
//                          in hexadecimal, and values stored into named variables; or
//                          silent: the device does not answer that exchange (unless
//                          the method has set SetNoDeviceAction(0), the host tells
//                          the user and aborts the method).
//                          A command's exchanges take its replies in order; the last repeats.
//
// Values: 12 (I4), 4.5 or 1e3 (R8), True or False (BOOL), "text" (BSTR, with the
// escapes \" \\ \n \r \t), EMPTY, or typed: I2:12, I4:12, UI1:12, R4:4.5, R8:4.5,
// BOOL:True, BSTR:"text". A number is refused where its type would hold it only
// as infinity or as 0, and so is an integer beyond I4 that an R8 holds only rounded.
//
// Header-only, so that the tests compile the parser without the tool.
#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hostsim/hostsim.h"
#include "platform/values.h"
#include "tools/ddhost/text.h"

namespace ddhost::script {

struct Error {
    std::size_t line = 0;  // 1-based
    std::string message;
};

namespace detail {

using Problem = std::optional<std::string>;  // what is wrong, if anything

inline bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// Splits at blanks outside double quotes; '#' outside quotes starts a comment.
inline Problem tokenize(std::string_view line, std::vector<std::string>& tokens)
{
    std::string token;
    bool in_quotes = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (in_quotes) {
            token += c;
            if (c == '\\' && i + 1 < line.size())
                token += line[++i];
            else if (c == '"')
                in_quotes = false;
        } else if (is_blank(c)) {
            if (!token.empty()) tokens.push_back(std::move(token));
            token.clear();
        } else if (c == '#') {
            break;
        } else {
            token += c;
            in_quotes = c == '"';
        }
    }
    if (in_quotes) return "unterminated string";
    if (!token.empty()) tokens.push_back(std::move(token));
    return std::nullopt;
}

inline Problem unquote(std::string_view text, std::string& out)
{
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return "a text must stand in double quotes";
    out.clear();
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        char c = text[i];
        if (c == '"') return "text after the closing quote";
        if (c == '\\') {
            if (i + 2 >= text.size()) return "a backslash ends the text";
            switch (text[++i]) {
                case '"':
                    c = '"';
                    break;
                case '\\':
                    c = '\\';
                    break;
                case 'n':
                    c = '\n';
                    break;
                case 'r':
                    c = '\r';
                    break;
                case 't':
                    c = '\t';
                    break;
                default:
                    return "unknown escape " + quote(std::string{'\\', text[i]});
            }
        }
        out += c;
    }
    return std::nullopt;
}

template <class Integer>
bool parse_integer(std::string_view text, long long low, long long high, Integer& out, int base = 10)
{
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return false;
    out = static_cast<Integer>(value);
    return true;
}

// What the text of a decimal number reads as in double precision.
enum class RealText { number, not_a_number, too_large, too_small };

inline RealText read_real(std::string_view text, double& out)
{
    if (text.empty()) return RealText::not_a_number;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, out);
    if (error == std::errc::invalid_argument || end != last) return RealText::not_a_number;
    // strtod tells the two sides apart: beyond the largest double it gives
    // infinity, below the smallest 0 (or a subnormal). The text is a decimal
    // number here, which the C locale the tool runs in reads alike.
    if (error == std::errc::result_out_of_range)
        return std::fabs(std::strtod(std::string(text).c_str(), nullptr)) > 1 ? RealText::too_large
                                                                              : RealText::too_small;
    return std::isfinite(out) ? RealText::number : RealText::not_a_number;  // "inf", "nan"
}

// An optional minus and decimal digits.
inline bool is_integer_text(std::string_view text)
{
    if (text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The digits of an integer's text without its sign and leading zeros.
inline std::string_view significant_digits(std::string_view integer)
{
    if (integer.starts_with('-')) integer.remove_prefix(1);
    return integer.substr(std::min(integer.find_first_not_of('0'), integer.size()));
}

// The integer that a double holds, in all its decimal digits.
inline std::string integer_text(double value)
{
    char digits[400];  // the integer part of a double has at most 309 digits
    return std::string(digits, std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 0).ptr);
}

inline constexpr std::string_view r4_range = "R4 takes a number from -3.4028234663852886e+38 to 3.4028234663852886e+38";
inline constexpr std::string_view r4_zero =
    "R4 holds it only as 0 (its smallest non-zero magnitude is 1.401298464324817e-45)";
inline constexpr std::string_view r8_range =
    "R8 takes a number from -1.7976931348623157e+308 to 1.7976931348623157e+308";
inline constexpr std::string_view r8_zero = "R8 holds it only as 0 (its smallest non-zero magnitude is 5e-324)";

// What is wrong with a number read for an R8, if anything; `no_number` says
// it for a text that is no number.
inline Problem r8_problem(RealText reading, std::string_view no_number)
{
    switch (reading) {
        case RealText::number:
            return std::nullopt;
        case RealText::too_large:
            return std::string(r8_range);
        case RealText::too_small:
            return std::string(r8_zero);
        case RealText::not_a_number:
            break;
    }
    return std::string(no_number);
}

// A number for an R4, which must not go out as infinity or as 0 for a value that is not.
inline Problem read_r4(std::string_view text, float& out)
{
    double real = 0;
    const RealText reading = read_real(text, real);
    if (reading == RealText::too_small) return std::string(r4_zero);
    if (reading != RealText::number || !fits_single_precision(real)) return std::string(r4_range);
    out = static_cast<float>(real);
    if (out == 0 && real != 0) return std::string(r4_zero);
    return std::nullopt;
}

inline Problem parse_value(std::string_view text, platform::Variant& out)
{
    const std::string bad = "bad value " + quote(text);
    if (text == "EMPTY") {
        out = platform::Variant();
        return std::nullopt;
    }
    if (text == "True" || text == "False") {
        out = platform::Variant::boolean(text == "True");
        return std::nullopt;
    }
    if (!text.empty() && text.front() == '"') {
        std::string utf8;
        if (Problem problem = unquote(text, utf8)) return bad + ": " + *problem;
        out = platform::Variant(std::u16string_view(to_utf16(utf8)));
        return std::nullopt;
    }
    const auto colon = text.find(':');
    const std::string_view type = colon == std::string_view::npos ? std::string_view() : text.substr(0, colon);
    const std::string_view rest = colon == std::string_view::npos ? text : text.substr(colon + 1);
    if (type.empty()) {
        LONG integer = 0;
        if (parse_integer(text, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max(), integer)) {
            out = platform::Variant(integer);
            return std::nullopt;
        }
        double real = 0;
        if (Problem problem = r8_problem(read_real(text, real), "not a number, True, False, EMPTY or a \"text\""))
            return bad + ": " + *problem;
        // Beyond I4 an integer is an R8, which must hold it exactly.
        if (is_integer_text(text)) {
            const std::string held = integer_text(real);
            if (significant_digits(held) != significant_digits(text))
                return bad + ": no value type holds this integer exactly (I4 takes -2147483648 to 2147483647; " +
                       "as an R8 it would be " + held + ")";
        }
        out = platform::Variant(real);
        return std::nullopt;
    }
    if (type == "I2" || type == "I4" || type == "UI1") {
        const long long low = type == "UI1" ? 0 : type == "I2" ? -32768 : std::numeric_limits<LONG>::min();
        const long long high = type == "UI1" ? 255 : type == "I2" ? 32767 : std::numeric_limits<LONG>::max();
        LONG integer = 0;
        if (!parse_integer(rest, low, high, integer))
            return bad + ": " + std::string(type) + " takes an integer from " + std::to_string(low) + " to " +
                   std::to_string(high);
        out = type == "I2"    ? platform::Variant(static_cast<SHORT>(integer))
              : type == "UI1" ? platform::Variant(static_cast<BYTE>(integer))
                              : platform::Variant(integer);
        return std::nullopt;
    }
    if (type == "R4") {
        float single = 0;
        if (Problem problem = read_r4(rest, single)) return bad + ": " + *problem;
        out = platform::Variant(single);
        return std::nullopt;
    }
    if (type == "R8") {
        double real = 0;
        if (Problem problem = r8_problem(read_real(rest, real), "R8 takes a number")) return bad + ": " + *problem;
        out = platform::Variant(real);
        return std::nullopt;
    }
    if (type == "BOOL") {
        if (rest != "True" && rest != "False") return bad + ": BOOL takes True or False";
        out = platform::Variant::boolean(rest == "True");
        return std::nullopt;
    }
    if (type == "BSTR") {
        std::string utf8;
        if (unquote(rest, utf8)) return bad + ": BSTR takes a \"text\"";
        out = platform::Variant(std::u16string_view(to_utf16(utf8)));
        return std::nullopt;
    }
    return bad + ": unknown type " + quote(type) + " (I2, I4, UI1, R4, R8, BOOL, BSTR)";
}

inline Problem read_answer(const std::vector<std::string>& words, hostsim::Script& script)
{
    const std::string usage = "answer takes confirm, choose N, enter [VALUE] or cancel";
    if (words.size() < 2) return usage;
    const std::string& what = words[1];
    if ((what == "confirm" || what == "cancel") && words.size() == 2) {
        script.answers.push_back(what == "confirm" ? hostsim::Answer::confirm() : hostsim::Answer::cancel());
        return std::nullopt;
    }
    if (what == "choose" && words.size() == 3) {
        LONG option = 0;
        if (!parse_integer(words[2], 0, std::numeric_limits<LONG>::max(), option))
            return "choose takes the 0-based number of an option, not " + quote(words[2]);
        script.answers.push_back(hostsim::Answer::choose(option));
        return std::nullopt;
    }
    if (what == "enter" && words.size() <= 3) {
        platform::Variant value;
        if (words.size() == 3)
            if (Problem problem = parse_value(words[2], value)) return problem;
        script.answers.push_back(hostsim::Answer::enter(value));
        return std::nullopt;
    }
    return usage;
}

inline Problem read_status_bytes(std::string_view text, std::array<BYTE, 5>& bytes)
{
    const std::string usage = "status takes five hexadecimal bytes, as in status=00,00,00,20,00";
    std::size_t count = 0;
    for (std::size_t at = 0; at <= text.size(); ++count) {
        const std::size_t end = std::min(text.find(',', at), text.size());
        const std::string_view part = text.substr(at, end - at);
        if (count == bytes.size() || part.size() > 2 || !parse_integer(part, 0, 255, bytes[count], 16)) return usage;
        at = end + 1;
    }
    return count == bytes.size() ? std::nullopt : Problem(usage);
}

inline bool is_variable_name(std::string_view name)
{
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
    for (const char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

inline Problem read_device(const std::vector<std::string>& words, hostsim::Script& script)
{
    LONG command = 0;
    if (words.size() < 2 || !parse_integer(words[1], 0, 65535, command))
        return "device takes a command number from 0 to 65535 first";
    hostsim::Reply reply;
    for (std::size_t i = 2; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "silent") {
            reply.no_answer = true;
            continue;
        }
        const auto equals = word.find('=');
        if (equals == std::string::npos)
            return "expected rc=CODE, status=BYTES, VARIABLE=VALUE or silent, not " + quote(word);
        const std::string name = word.substr(0, equals);
        const std::string_view value = std::string_view(word).substr(equals + 1);
        if (name == "rc") {
            if (!parse_integer(value, 0, 255, reply.response_code))
                return "rc takes a response code from 0 to 255, not " + quote(value);
        } else if (name == "status") {
            if (Problem problem = read_status_bytes(value, reply.more_status)) return problem;
        } else if (is_variable_name(name)) {
            platform::Variant variant;
            if (Problem problem = parse_value(value, variant)) return problem;
            reply.values.emplace_back(to_utf16(name), std::move(variant));
        } else {
            return quote(name) + " is no variable name";
        }
    }
    script.device[command].push_back(std::move(reply));
    return std::nullopt;
}

}  // namespace detail

// Reads one line into the script; says what is wrong with it, if anything.
inline std::optional<std::string> read_line(std::string_view line, hostsim::Script& script)
{
    std::vector<std::string> words;
    if (auto problem = detail::tokenize(line, words)) return problem;
    if (words.empty()) return std::nullopt;
    const std::string& statement = words[0];
    if (statement == "answer") return detail::read_answer(words, script);
    if (statement == "device") return detail::read_device(words, script);
    if (statement == "language") {
        if (words.size() == 2) {
            const std::string& language = words[1];
            if (language == "en") {
                script.language.clear();
                return std::nullopt;
            }
            if (language == "fr" || language == "de" || language == "kt") {
                script.language = to_utf16(language);
                return std::nullopt;
            }
        }
        return "language takes en, fr, de or kt";
    }
    if (statement == "out-of-answers") {
        if (words.size() == 2 && (words[1] == "cancel" || words[1] == "default")) {
            script.cancel_when_out_of_answers = words[1] == "cancel";
            return std::nullopt;
        }
        return "out-of-answers takes cancel or default";
    }
    return "unknown statement " + quote(statement) + " (answer, device, language, out-of-answers)";
}

// Reads a whole script; the first wrong line ends the reading.
inline std::optional<Error> read_script(std::string_view text, hostsim::Script& script)
{
    std::size_t number = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        ++number;
        if (auto problem = read_line(text.substr(at, end - at), script)) return Error{number, *problem};
        at = end + 1;
    }
    return std::nullopt;
}

}  // namespace ddhost::script

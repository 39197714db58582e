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
//   answer enter           (nothing after it: enter nothing); an answer its prompt
//                          cannot take is a protocol error of the run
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
// escapes \" \\ \b \f \n \r \t and \uXXXX), EMPTY, or typed: I2:12, I4:12, UI1:12,
// R4:4.5, R8:4.5, BOOL:True, BSTR:"text". A value of these types as ddhost
// prints it reads back as itself, but for infinity and NaN, which no text reads
// as. A number is read in one step to the nearest value of its type, and
// refused where that is infinity, or 0 for a number that is not; so is an
// integer beyond I4 that an R8 holds only rounded.
//
// Header-only, so that the tests compile the parser without the tool.
#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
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

// A text in double quotes with the escapes ddhost prints strings with: \" \\ \b
// \f \n \r \t, and \uXXXX for one UTF-16 code unit (so that a string's lone
// surrogate reads back too).
inline Problem unquote(std::string_view text, std::u16string& out)
{
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return "a text must stand in double quotes";
    static constexpr std::string_view escapes = "\"\"\\\\b\bf\fn\nr\rt\t";  // pairs: the letter, what it stands for
    out.clear();
    std::string plain;  // UTF-8 since the last \u
    const std::size_t closing = text.size() - 1;
    for (std::size_t i = 1; i < closing; ++i) {
        const char c = text[i];
        if (c == '"') return "text after the closing quote";
        if (c != '\\') {
            plain += c;
            continue;
        }
        if (i + 1 == closing) return "a backslash ends the text";
        const char letter = text[++i];
        if (letter == 'u') {
            char16_t unit = 0;
            if (i + 4 >= closing || !parse_integer(text.substr(i + 1, 4), 0, 0xFFFF, unit, 16))
                return "\\u takes four hexadecimal digits";
            out += to_utf16(plain);
            plain.clear();
            out += unit;
            i += 4;
            continue;
        }
        std::size_t at = 0;
        while (at < escapes.size() && escapes[at] != letter) at += 2;
        if (at == escapes.size()) return "unknown escape " + quote(std::string{'\\', letter});
        plain += escapes[at + 1];
    }
    out += to_utf16(plain);
    return std::nullopt;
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

// What the text of a decimal number reads as in a floating type, rounded once
// to the nearest value the type holds.
enum class RealText { number, not_a_number, too_large, too_small };

// Whether a decimal number that no floating type holds lies beyond the largest
// rather than below the smallest: whether its magnitude is at least 1, from its
// digits and exponent. Only magnitudes far from 1 come here.
inline bool is_beyond_one(std::string_view number)
{
    if (number.starts_with('-')) number.remove_prefix(1);
    const std::size_t e = std::min(number.find_first_of("eE"), number.size());
    long long exponent = 0;
    if (e < number.size()) {
        std::string_view digits = number.substr(e + 1);
        if (digits.starts_with('+')) digits.remove_prefix(1);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
        if (error == std::errc::result_out_of_range) return !digits.starts_with('-');
    }
    const std::string_view mantissa = number.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::string_view whole = significant_digits(mantissa.substr(0, point));
    if (!whole.empty()) return exponent > -static_cast<long long>(whole.size());
    const std::string_view fraction = mantissa.substr(std::min(point + 1, mantissa.size()));
    return exponent > static_cast<long long>(std::min(fraction.find_first_not_of('0'), fraction.size()));
}

template <class Real>
RealText read_real(std::string_view text, Real& out)
{
    const char* const last = text.data() + text.size();
    Real value = 0;
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (text.empty() || error == std::errc::invalid_argument || end != last) return RealText::not_a_number;
    if (error == std::errc::result_out_of_range) return is_beyond_one(text) ? RealText::too_large : RealText::too_small;
    if (!std::isfinite(value)) return RealText::not_a_number;  // "inf", "nan"
    out = value;
    return RealText::number;
}

// The shortest text that reads back as the value, as ddhost prints it.
template <class Real>
std::string shortest_text(Real value)
{
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// A number for an R4 (float) or R8 (double), which must not go in as infinity,
// or as 0 for a value that is not 0; `no_number` says what is wrong with a text
// that is no number, where the type's range does not say it.
template <class Real>
Problem read_typed_real(std::string_view text, Real& out, std::optional<std::string_view> no_number = std::nullopt)
{
    const std::string type = std::is_same_v<Real, float> ? "R4" : "R8";
    const std::string largest = shortest_text(std::numeric_limits<Real>::max());
    switch (read_real(text, out)) {
        case RealText::number:
            return std::nullopt;
        case RealText::too_small:
            return type + " holds it only as 0 (its smallest non-zero magnitude is " +
                   shortest_text(std::numeric_limits<Real>::denorm_min()) + ")";
        case RealText::not_a_number:
            if (no_number) return std::string(*no_number);
            break;
        case RealText::too_large:
            break;
    }
    return type + " takes a number from -" + largest + " to " + largest;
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
        std::u16string string;
        if (Problem problem = unquote(text, string)) return bad + ": " + *problem;
        out = platform::Variant(std::u16string_view(string));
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
        if (Problem problem = read_typed_real(text, real, "not a number, True, False, EMPTY or a \"text\""))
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
        if (Problem problem = read_typed_real(rest, single)) return bad + ": " + *problem;
        out = platform::Variant(single);
        return std::nullopt;
    }
    if (type == "R8") {
        double real = 0;
        if (Problem problem = read_typed_real(rest, real, "R8 takes a number")) return bad + ": " + *problem;
        out = platform::Variant(real);
        return std::nullopt;
    }
    if (type == "BOOL") {
        if (rest != "True" && rest != "False") return bad + ": BOOL takes True or False";
        out = platform::Variant::boolean(rest == "True");
        return std::nullopt;
    }
    if (type == "BSTR") {
        std::u16string string;
        if (unquote(rest, string)) return bad + ": BSTR takes a \"text\"";
        out = platform::Variant(std::u16string_view(string));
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

// Small text helpers shared by the platform's sources (not part of its interface).
#pragma once

#include <string>
#include <string_view>

namespace platform::detail {

constexpr char16_t ascii_lower(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c - u'A' + u'a') : c;
}
constexpr char ascii_lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// Case-insensitive for ASCII letters only, like the platform's keys and names.
template <class Char>
int compare_ascii_nocase(std::basic_string_view<Char> a, std::basic_string_view<Char> b)
{
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Char x = ascii_lower(a[i]), y = ascii_lower(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

template <class Char>
bool equal_ascii_nocase(std::basic_string_view<Char> a, std::basic_string_view<Char> b)
{
    return compare_ascii_nocase(a, b) == 0;
}

// "0x8000FFFF": eight upper-case hexadecimal digits.
std::string hex32(unsigned long value);

}  // namespace platform::detail

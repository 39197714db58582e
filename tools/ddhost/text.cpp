#include "tools/ddhost/text.h"

#include <cstdio>

namespace ddhost {

std::string quote(std::string_view utf8)
{
    return json_quote(utf8);
}

std::string quote(std::u16string_view text)
{
    return quote(to_utf8(text));
}

std::string file_name_text(std::string_view name)
{
    std::string quoted = quote(name);
    return quoted.size() == name.size() + 2 ? std::string(name) : quoted;
}

std::string printable(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            out += c;
            continue;
        }
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
        out += escaped;
    }
    return out;
}

std::string string_text(const platform::Bstr& text)
{
    return text.is_null() ? "null" : quote(text.view());
}

}  // namespace ddhost

#include "tools/ddhost/text.h"

#include <cstdio>

namespace ddhost {

std::string quote(std::string_view utf8)
{
    std::string out = "\"";
    for (const char c : utf8) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
                    out += escape;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string quote(std::u16string_view text)
{
    return quote(to_utf8(text));
}

std::string string_text(const platform::Bstr& text)
{
    return text.is_null() ? "null" : quote(text.view());
}

}  // namespace ddhost

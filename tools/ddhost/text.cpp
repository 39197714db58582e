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

std::string string_text(const platform::Bstr& text)
{
    return text.is_null() ? "null" : quote(text.view());
}

}  // namespace ddhost

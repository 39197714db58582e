// Text forms the tool prints: quoted strings (UTF-8), with a null string kept
// apart from an empty one.
#pragma once

#include <string>
#include <string_view>

#include "platform/values.h"

namespace ddhost {

// Every outside text ddhost prints (a name, a value, a path, a line of a
// script, the component's strings) goes through quote, on standard output and
// standard error alike: in double quotes, escaped as a JSON string (control
// characters, DEL and the C1 controls included), a byte that is not UTF-8 as
// \xNN, so that no text can act on the terminal or pass for another.
inline std::string quote(std::string_view utf8)
{
    return json_quote(utf8);
}
inline std::string quote(std::u16string_view text)
{
    return json_quote(text);
}
// A string the component gave: quoted, or null for a null string.
std::string string_text(const platform::Bstr& text);

}  // namespace ddhost

// Text forms the tool prints: quoted strings (UTF-8), with a null string kept
// apart from an empty one.
#pragma once

#include <string>
#include <string_view>

#include "platform/values.h"

namespace ddhost {

// Every outside text ddhost prints (a name, value or path given to it, a line
// of a script, a typed answer, the strings of a built item and of a run) goes
// through quote, on standard output and standard error alike: in double quotes,
// escaped as a JSON string, with the C0 controls, DEL and the C1 controls as
// \u00xx, the characters that break lines or turn the direction of text unseen
// (U+200E, U+200F, U+2028, U+2029, U+202A to U+202E, U+2066 to U+2069) as \uxxxx,
// and a byte that is not UTF-8 as \xNN. So a quoted text holds no control that
// acts on the terminal, breaks its line or turns its direction unseen. The item
// names the component registers are printed as they are (list, "method NAME",
// info's keys).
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

// Text forms the tool prints: JSON-style quoted strings (UTF-8), with a null
// string kept apart from an empty one.
#pragma once

#include <string>
#include <string_view>

#include "platform/values.h"

namespace ddhost {

// "..." with quotes, backslashes and control characters escaped.
std::string quote(std::string_view utf8);
std::string quote(std::u16string_view text);
// A file name as given, or quoted when it holds characters quote() escapes.
std::string file_name_text(std::string_view name);
// The text with each control byte written as \xNN, so that a message that
// echoes what it was given (an unknown option, a path) cannot drive the terminal.
std::string printable(std::string_view text);
// A string the component gave: quoted, or null for a null string.
std::string string_text(const platform::Bstr& text);

}  // namespace ddhost

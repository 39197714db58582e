/*
 * Prints a component's string quoted, or as null when null.
 */
#include "tools/ddhost/text.h"

namespace ddhost {

std::string string_text(const platform::Bstr& text)
{
    return text.is_null() ? "null" : quote(text.view());
}

}  // namespace ddhost

/*
 * Converts GUIDs to and from the braced, upper-case registry text form. Parsing checks every
 * character and each dash position first, so make_guid, which throws on a bad digit or layout,
 * only sees well-formed 36-character text, and malformed input gives false.
 */
#include <cstdio>

#include "platform/com.h"

std::string guid_to_string(const GUID& g)
{
    char text[40];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", unsigned(g.Data1),
                  unsigned(g.Data2), unsigned(g.Data3), g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4],
                  g.Data4[5], g.Data4[6], g.Data4[7]);
    return text;
}

bool guid_from_string(std::string_view text, GUID& out)
{
    // Only 38 characters can be the braced form; 36 is taken as unbraced.
    if (text.size() == 38) {
        if (text.front() != '{' || text.back() != '}') return false;
        text = text.substr(1, 36);
    }
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool dash_place = i == 8 || i == 13 || i == 18 || i == 23;
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (dash_place ? c != '-' : !hex) return false;
    }
    out = make_guid(text);
    return true;
}

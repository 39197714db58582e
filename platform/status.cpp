/*
 * Turns status codes into text for display. hex32 prints any 32-bit value, and status_name gives
 * the symbol of a code found in its table or falls back to that hexadecimal text.
 */
#include <cstdio>

#include "platform/collection.h"
#include "platform/com.h"
#include "platform/text_util.h"

std::string platform::detail::hex32(unsigned long value)
{
    char text[16];
    // Masking keeps a sign-extended value at eight digits where long is 64 bits wide. The buffer
    // holds the ten characters plus the terminator.
    std::snprintf(text, sizeof text, "0x%08lX", value & 0xFFFFFFFFul);
    return text;
}

std::string status_name(HRESULT hr)
{
    struct Named {
        HRESULT status;
        const char* name;
    };
    static constexpr Named names[] = {
        {S_OK, "S_OK"},
        {S_FALSE, "S_FALSE"},
        {E_NOTIMPL, "E_NOTIMPL"},
        {E_NOINTERFACE, "E_NOINTERFACE"},
        {E_POINTER, "E_POINTER"},
        {E_ABORT, "E_ABORT"},
        {E_FAIL, "E_FAIL"},
        {E_UNEXPECTED, "E_UNEXPECTED"},
        {E_OUTOFMEMORY, "E_OUTOFMEMORY"},
        {E_INVALIDARG, "E_INVALIDARG"},
        {CLASS_E_NOAGGREGATION, "CLASS_E_NOAGGREGATION"},
        {CLASS_E_CLASSNOTAVAILABLE, "CLASS_E_CLASSNOTAVAILABLE"},
        {REGDB_E_CLASSNOTREG, "REGDB_E_CLASSNOTREG"},
        {DISP_E_MEMBERNOTFOUND, "DISP_E_MEMBERNOTFOUND"},
        {DISP_E_TYPEMISMATCH, "DISP_E_TYPEMISMATCH"},
        {DISP_E_OVERFLOW, "DISP_E_OVERFLOW"},
        {DISP_E_BADINDEX, "DISP_E_BADINDEX"},
        {SELFREG_E_CLASS, "SELFREG_E_CLASS"},
        {RESOURCE_E_NOTFOUND, "RESOURCE_E_NOTFOUND"},
        {COLLECTION_E_DUPLICATEKEY, "COLLECTION_E_DUPLICATEKEY"},
    };
    // The table is searched in order; a code not in it comes out as eight-digit hexadecimal text.
    for (const Named& n : names)
        if (n.status == hr) return n.name;
    return platform::detail::hex32(static_cast<std::uint32_t>(hr));
}

// Picture objects made from a module's icon resources.
#pragma once

#include "platform/com.h"
#include "platform/module.h"

struct IPictureDisp : IDispatch {
    static constexpr IID iid = make_guid("7BF80981-BF32-101A-8BBB-00AA00300CAB");
    // Size of the first image in pixels, and the icon resource bytes it was made from.
    virtual HRESULT get_Width(LONG* width) = 0;
    virtual HRESULT get_Height(LONG* height) = 0;
    virtual HRESULT get_IconData(const unsigned char** data, ULONG* size) = 0;

protected:
    ~IPictureDisp() = default;
};

extern "C" {
// Loads icon resource `id` of the module afresh as a new picture the caller owns.
// Fails with RESOURCE_E_NOTFOUND when the module has no such icon and with
// E_FAIL when the resource is no icon file (ICONDIR header, entries, images).
PLATFORM_API HRESULT LoadIconPicture(HMODULE module, int id, IPictureDisp** picture);
// The same from icon file bytes held elsewhere; the picture keeps its own copy.
PLATFORM_API HRESULT CreateIconPicture(const unsigned char* data, std::size_t size, IPictureDisp** picture);
}

// Icon pictures. The resource holds a whole icon file: a 6-byte directory
// header (reserved 0, type 1, image count), a 16-byte entry per image (width,
// height, colours, reserved, planes, bit count, byte size, file offset) and
// the images.
#include <cstring>
#include <new>
#include <vector>

#include "platform/object.h"
#include "platform/picture.h"

namespace {

// The directory header is 6 bytes and each directory entry is 16 bytes, as laid out in the file
// comment above; is_icon_file and dimension index the resource with these sizes.
constexpr std::size_t header_size = 6;
constexpr std::size_t entry_size = 16;

// Reads an unsigned little-endian field of up to four bytes, going from the last byte to the first
// so that the first byte ends up lowest; {0x10, 0x01} gives 0x0110.
std::uint32_t little_endian(const unsigned char* p, std::size_t bytes)
{
    std::uint32_t v = 0;
    for (std::size_t i = bytes; i-- > 0;) v = (v << 8) | p[i];
    return v;
}

// Accepts the data only when the reserved word is 0, the type is 1, there is at least one entry,
// all entries fit, and each image's byte range lies inside the data. After this check, dimension
// can read the first entry's width and height bytes without a bounds check.
bool is_icon_file(const unsigned char* data, std::size_t size)
{
    if (!data || size < header_size) return false;
    if (little_endian(data, 2) != 0 || little_endian(data + 2, 2) != 1) return false;
    const std::size_t count = little_endian(data + 4, 2);
    if (count == 0 || size < header_size + count * entry_size) return false;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* entry = data + header_size + i * entry_size;
        const std::size_t bytes = little_endian(entry + 8, 4), offset = little_endian(entry + 12, 4);
        // The test is bytes > size - offset rather than offset + bytes > size, so the sum cannot
        // wrap. Checking offset > size first keeps the subtraction from going below zero.
        if (bytes == 0 || offset > size || bytes > size - offset) return false;
    }
    return true;
}

// Dispatch identifiers of the standard picture's size properties.
constexpr DISPID dispid_width = 4;
constexpr DISPID dispid_height = 5;

class IconPicture final : public platform::Object<IPictureDisp> {
public:
    // The picture keeps its own copy of the bytes, so it does not depend on the memory the
    // resource came from.
    IconPicture(const unsigned char* data, std::size_t size) : bytes_(data, data + size) {}

    HRESULT get_Width(LONG* width) override { return dimension(0, width); }
    HRESULT get_Height(LONG* height) override { return dimension(1, height); }
    HRESULT get_IconData(const unsigned char** data, ULONG* size) override
    {
        if (!data || !size) return E_POINTER;
        *data = bytes_.data();
        *size = ULONG(bytes_.size());
        return S_OK;
    }
    HRESULT Invoke(DISPID member, WORD flags, VARIANT*, UINT, VARIANT* result) override
    {
        // Only property reads of the width and height identifiers are answered.
        if ((member != dispid_width && member != dispid_height) || !(flags & DISPATCH_PROPERTYGET))
            return DISP_E_MEMBERNOTFOUND;
        if (!result) return E_POINTER;
        VariantInit(result);
        // The type is set before the value is written. dimension cannot fail here because result
        // is not null.
        result->vt = VT_I4;
        return dimension(member == dispid_width ? 0 : 1, &result->lVal);
    }

private:
    // From the first directory entry, where 0 stands for 256 pixels.
    HRESULT dimension(std::size_t field, LONG* out) const
    {
        if (!out) return E_POINTER;
        // Field 0 is the width byte at offset 6 and field 1 is the height byte at offset 7; a
        // stored 32 gives 32.
        const unsigned char stored = bytes_[header_size + field];
        *out = stored ? stored : 256;
        return S_OK;
    }

    std::vector<unsigned char> bytes_;
};

}  // namespace

HRESULT CreateIconPicture(const unsigned char* data, std::size_t size, IPictureDisp** picture)
{
    if (!picture) return E_POINTER;
    *picture = nullptr;
    // Any malformed data fails with E_FAIL.
    if (!is_icon_file(data, size)) return E_FAIL;
    try {
        *picture = platform::make_object<IconPicture>(data, size).detach();
        return S_OK;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

HRESULT LoadIconPicture(HMODULE module, int id, IPictureDisp** picture)
{
    if (!picture) return E_POINTER;
    *picture = nullptr;
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    // Errors from the resource lookup, RESOURCE_E_NOTFOUND among them, are passed back unchanged.
    if (const HRESULT hr = FindModuleResource(module, "ICON", id, &data, &size); FAILED(hr)) return hr;
    return CreateIconPicture(data, size, picture);
}

#include "frame/kernel_information.h"

#include <optional>
#include <string>
#include <string_view>

#include "frame/host_calls.h"
#include "resources/resources.h"

namespace pelmora {

namespace {

constexpr std::u16string_view manufacturer_name = u"VANTORELL";
constexpr std::u16string_view device_name = u"K419E V02.01";
constexpr std::u16string_view device_description = u"Flow";
constexpr std::u16string_view server_name = u"Pelmora.dll";
constexpr std::u16string_view local_version = u" 1.4.138.1";
constexpr std::u16string_view help_file_name = u"";

// The host's standard menu entry points. Menus 4 to 6 are the host's own;
// 7 to 11 exist but are left empty; every other id has no entry at all.
std::optional<std::u16string_view> standard_menu(LONG menu_id)
{
    switch (menu_id) {
        case 1:
        case 2:
            return u"upload_variables";
        case 3:
            return u"root_menu";
        case 4:
        case 5:
            return u"__DDC__process_variables";
        case 6:
            return u"__DDC__status_display";
        case 7:
        case 8:
        case 9:
        case 10:
        case 11:
            return u"";
        default:
            return std::nullopt;
    }
}

// Hands a string result to the caller; a null text gives a null string.
HRESULT text_result(BSTR* result, std::optional<std::u16string_view> text)
{
    if (!result) return E_POINTER;
    *result = nullptr;
    if (!text) return S_OK;
    *result = SysAllocStringLen(text->data(), UINT(text->size()));
    return *result ? S_OK : E_OUTOFMEMORY;
}

HRESULT icon_result(IPictureDisp** result, int icon_id)
{
    if (!result) return E_POINTER;
    *result = nullptr;
    return guarded([&] {
        ComPtr<IPictureDisp> picture;
        check(LoadIconPicture(server_module(), icon_id, picture.put()));
        *result = need(std::move(picture)).detach();
    });
}

}  // namespace

HRESULT KernelInformation::get_ManufacturerIcon(IPictureDisp** result)
{
    return icon_result(result, resources::manufacturer_icon_id);
}

HRESULT KernelInformation::get_ManufacturerName(BSTR* result)
{
    return text_result(result, manufacturer_name);
}

HRESULT KernelInformation::get_DeviceIcon(IPictureDisp** result)
{
    return icon_result(result, resources::device_icon_id);
}

HRESULT KernelInformation::get_DeviceName(BSTR* result)
{
    return text_result(result, device_name);
}

HRESULT KernelInformation::get_DeviceDescription(BSTR* result)
{
    return text_result(result, device_description);
}

// A named help file lies in the server's folder; this description names
// none, and an empty name is answered as it is, never as a path.
HRESULT KernelInformation::get_ExternalHelpFile(BSTR* result)
{
    if (help_file_name.empty()) return text_result(result, help_file_name);
    platform::Bstr folder;
    if (const HRESULT status = get_ServerPath(folder.put()); FAILED(status)) return status;
    std::u16string path(folder.view());
    path += u'\\';
    path += help_file_name;
    return text_result(result, path);
}

HRESULT KernelInformation::get_StdMenuEntry(LONG MenuId, BSTR* result)
{
    return text_result(result, standard_menu(MenuId));
}

HRESULT KernelInformation::get_ExtMenuEntry(LONG, BSTR* result)
{
    return text_result(result, std::nullopt);
}

// The description offers no extended menus: the arguments stay as passed.
HRESULT KernelInformation::GetExtMenuDescription(LONG, LONG*, BSTR*, BSTR*)
{
    return S_OK;
}

// The folder exactly as the platform reports it for the loaded module.
HRESULT KernelInformation::get_ServerPath(BSTR* result)
{
    if (!result) return E_POINTER;
    *result = nullptr;
    platform::Bstr folder;
    const HRESULT status = GetModuleFolder(server_module(), folder.put());
    if (FAILED(status)) return status;
    *result = folder.detach();
    return S_OK;
}

HRESULT KernelInformation::get_ServerName(BSTR* result)
{
    return text_result(result, server_name);
}

HRESULT KernelInformation::GetLocalVersion(BSTR* result)
{
    return text_result(result, local_version);
}

}  // namespace pelmora

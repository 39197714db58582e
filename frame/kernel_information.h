// KernelInformation: what the host asks about the device and the server.
#pragma once

#include "frame/component_ids.h"
#include "frame/server.h"
#include "host/interfaces.h"
#include "platform/object.h"

namespace pelmora {

// The class's own default interface (_KernelInformation): no members of its own.
struct KernelInformationDefault : IDispatch {
    static constexpr IID iid = IID_KernelInformationDefault;

protected:
    ~KernelInformationDefault() = default;
};

// The string getters hand back constant texts. Where there is no text, they give a null string and
// still return S_OK.
class KernelInformation final : public platform::Object<KernelInformationDefault, IKernelInformation>,
                                private ServerObject {
public:
    HRESULT get_ManufacturerIcon(IPictureDisp** result) override;
    HRESULT get_ManufacturerName(BSTR* result) override;
    HRESULT get_DeviceIcon(IPictureDisp** result) override;
    HRESULT get_DeviceName(BSTR* result) override;
    HRESULT get_DeviceDescription(BSTR* result) override;
    // No help file is named, so this returns the empty name itself, never the server folder.
    HRESULT get_ExternalHelpFile(BSTR* result) override;
    // Ids 1 to 11 give a name, with 7 to 11 giving an empty one. Any other id, such as 0 or 12,
    // gives a null string and still succeeds.
    HRESULT get_StdMenuEntry(LONG MenuId, BSTR* result) override;
    HRESULT get_ExtMenuEntry(LONG Index, BSTR* result) override;
    // Leaves every argument exactly as passed and returns S_OK.
    HRESULT GetExtMenuDescription(LONG Index, LONG* ApplicationID, BSTR* Name, BSTR* Description) override;
    HRESULT get_ServerPath(BSTR* result) override;
    HRESULT get_ServerName(BSTR* result) override;
    HRESULT GetLocalVersion(BSTR* result) override;
};

}  // namespace pelmora

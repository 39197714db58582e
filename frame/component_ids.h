// The component's own identifiers: its type library, its two classes and
// their default interfaces. Fixed for good: hosts and registrations refer to
// them. The registry texts and the binary identifiers come from one literal.
#pragma once

#include <string_view>

#include "platform/com.h"

namespace pelmora {

inline constexpr std::string_view library_name = "Pelmora";
inline constexpr std::string_view library_version = "1.0";
inline constexpr std::string_view server_file_name = "Pelmora.dll";

inline constexpr std::string_view libid_text = "{66787292-62EB-45BE-A090-4CA6D4D4B428}";
inline constexpr std::string_view kernel_information_clsid_text = "{3E9874D5-1373-426B-9A29-0165E9395CFF}";
inline constexpr std::string_view kernel_information_iid_text = "{D1FE858E-FCB7-45B4-88EA-B2ECBC81ED88}";
inline constexpr std::string_view data_model_clsid_text = "{1767EB8C-01B5-4F0C-AC3C-03288353E998}";
inline constexpr std::string_view data_model_iid_text = "{3D311493-5D4D-4362-934C-97D8F7BF6832}";

inline constexpr GUID LIBID_Pelmora = make_guid(libid_text);
inline constexpr CLSID CLSID_KernelInformation = make_guid(kernel_information_clsid_text);
inline constexpr IID IID_KernelInformationDefault = make_guid(kernel_information_iid_text);
inline constexpr CLSID CLSID_DDDataModel = make_guid(data_model_clsid_text);
inline constexpr IID IID_DDDataModelDefault = make_guid(data_model_iid_text);

// Names as the type library and the registry give them.
inline constexpr std::string_view kernel_information_class_name = "KernelInformation";
inline constexpr std::string_view kernel_information_interface_name = "_KernelInformation";
inline constexpr std::string_view kernel_information_progid = "Pelmora.KernelInformation";
inline constexpr std::string_view data_model_class_name = "DDDataModel";
inline constexpr std::string_view data_model_interface_name = "_DDDataModel";
inline constexpr std::string_view data_model_progid = "Pelmora.DDDataModel";

// The standard automation library the type library imports, and the host's
// library that declares IKernelInformation and IDDDataModel.
inline constexpr std::string_view automation_library_text = "{00020430-0000-0000-C000-000000000046}";
inline constexpr std::string_view host_components_library_text = "{5E86A626-92F9-11D4-80F3-00E0291221F9}";
// The platform's marshaler for dual automation interfaces.
inline constexpr std::string_view automation_marshaler_text = "{00020424-0000-0000-C000-000000000046}";

}  // namespace pelmora

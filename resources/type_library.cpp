// The component's type library, in a text form of our own (resource
// "TYPELIB" 1). One declaration per line, fields separated by one blank:
//
//   library <name> <major>.<minor> <identifier> lcid=<hex locale> syskind=<system>
//   importlib <name> <major>.<minor> <identifier>
//   interface <name> <identifier> base=<interface> flags=<flag>,...
//   coclass <name> <identifier> flags=<flag>,... default=<interface> implements=<library>.<interface>
//
// Identifiers are in registry form. The library line comes first, then the
// imported libraries, then the types in declaration order. Every line ends
// with a line feed.
#include "frame/component_ids.h"
#include "resources/resource_bytes.h"
#include "resources/resources.h"

namespace pelmora::resources {

namespace {

using Text = ByteBuffer<1024>;

constexpr void line(Text& out, std::initializer_list<std::string_view> fields)
{
    bool first = true;
    for (std::string_view field : fields) {
        if (!first) out.text(" ");
        out.text(field);
        first = false;
    }
    out.text("\n");
}

constexpr Text build_type_library()
{
    constexpr std::string_view interface_flags = "flags=dual,hidden,nonextensible,oleautomation";
    Text out;
    line(out, {"library", library_name, library_version, libid_text, "lcid=0409", "syskind=win32"});
    line(out, {"importlib", "stdole", "2.0", automation_library_text});
    line(out, {"importlib", "DDCHartComps", "0.22", host_components_library_text});
    line(out, {"interface", "_KernelInformation", kernel_information_iid_text, "base=IDispatch", interface_flags});
    line(out, {"coclass", "KernelInformation", kernel_information_clsid_text, "flags=creatable",
               "default=_KernelInformation", "implements=DDCHartComps.IKernelInformation"});
    line(out, {"interface", "_DDDataModel", data_model_iid_text, "base=IDispatch", interface_flags});
    line(out, {"coclass", "DDDataModel", data_model_clsid_text, "flags=creatable", "default=_DDDataModel",
               "implements=DDCHartComps.IDDDataModel"});
    return out;
}

constexpr Text type_library_buffer = build_type_library();
constexpr auto type_library_bytes = trimmed<type_library_buffer>();

// The custom resources: a 32-bit length (16), then the identifier.
constexpr ByteBuffer<20> interface_id_resource(const IID& iid)
{
    ByteBuffer<20> out;
    out.dword(16);
    out.guid(iid);
    return out;
}
constexpr auto kernel_information_iid_buffer = interface_id_resource(IID_KernelInformationDefault);
constexpr auto kernel_information_iid_bytes = trimmed<kernel_information_iid_buffer>();
constexpr auto data_model_iid_buffer = interface_id_resource(IID_DDDataModelDefault);
constexpr auto data_model_iid_bytes = trimmed<data_model_iid_buffer>();

}  // namespace

std::span<const unsigned char> type_library()
{
    return type_library_bytes;
}
std::span<const unsigned char> kernel_information_iid_resource()
{
    return kernel_information_iid_bytes;
}
std::span<const unsigned char> data_model_iid_resource()
{
    return data_model_iid_bytes;
}

}  // namespace pelmora::resources

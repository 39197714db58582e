// The module's resource table, read by the platform's resource loader.
#include "platform/module.h"
#include "resources/resources.h"

namespace pelmora::resources {
namespace {

// Pairs a type name and id with the shared language 0x0409 and the byte view. The pointer stays
// valid because each view refers to static constant bytes.
PlatformResource entry(const char* type, int id, std::span<const unsigned char> bytes)
{
    return {type, id, resource_language, bytes.data(), bytes.size()};
}

}  // namespace
}  // namespace pelmora::resources

extern "C" __attribute__((visibility("default"))) const PlatformResource* PlatformResourceTable(std::size_t* count)
{
    using namespace pelmora::resources;
    // Built once, on the first call, so every later call returns the same pointer.
    static const PlatformResource table[] = {
        entry("ICON", manufacturer_icon_id, manufacturer_icon()),
        entry("ICON", device_icon_id, device_icon()),
        entry("TYPELIB", 1, type_library()),
        entry("VERSION", 1, version_block()),
        entry("_IID_DDDATAMODEL", 1, data_model_iid_resource()),
        entry("_IID_KERNELINFORMATION", 1, kernel_information_iid_resource()),
    };
    // A null count is allowed; the table pointer is still returned.
    if (count) *count = std::size(table);
    return table;
}

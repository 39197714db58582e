// The bytes of the module's resources, each made at compile time; the
// resource table (resource_table.cpp) hands them to the platform.
#pragma once

#include <span>

namespace pelmora::resources {

inline constexpr int manufacturer_icon_id = 100;
inline constexpr int device_icon_id = 101;
inline constexpr int resource_language = 0x0409;

// Icon files: 100 holds one 32 x 32 image, 101 a 32 x 32 and a 16 x 16 image.
std::span<const unsigned char> manufacturer_icon();
std::span<const unsigned char> device_icon();
// The type-library description ("TYPELIB" 1), text of type_library.cpp.
std::span<const unsigned char> type_library();
// The version block ("VERSION" 1), layout in version_block.h.
std::span<const unsigned char> version_block();
// "_IID_KERNELINFORMATION" 1 and "_IID_DDDATAMODEL" 1: length 16, then the identifier.
std::span<const unsigned char> kernel_information_iid_resource();
std::span<const unsigned char> data_model_iid_resource();

}  // namespace pelmora::resources

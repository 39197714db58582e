// The two icons: the manufacturer's mark (icon 100) and the flowmeter
// (icon 101, large and small). Colours are the digits of the standard
// 16-colour palette (4 navy, C blue, E cyan, 6 teal, 7 silver, 8 grey,
// 0 black, 2 dark green, A green, F white); '.' is transparent.
#include "resources/icon_encoder.h"
#include "resources/resources.h"

namespace pelmora::resources {

namespace {

// The 32 x 32 image of icon 100: 32 rows of 32 characters, because side_of rejects any row whose
// length differs from the row count, and a throw during constant evaluation stops the build.
constexpr std::string_view manufacturer_mark_32[] = {
    "................................", "....CCCCCCCCCCCCCCCCCCCCCCCC....", "...C444444444444444444444444C...",
    "..C44444444444444444444444444C..", ".C44447FF74444444444447FF74444C.", ".C4444FFFF744444444447FFFF4444C.",
    ".C4444FFFF744444444447FFFF4444C.", ".C44447FFFF7444444447FFFF74444C.", ".C44447FFFF7444444447FFFF74444C.",
    ".C444447FFFF74444447FFFF744444C.", ".C444447FFFF74444447FFFF744444C.", ".C4444447FFFF744447FFFF7444444C.",
    ".C4444447FFFF744447FFFF7444444C.", ".C44444447FFFF7447FFFF74444444C.", ".C44444447FFFF7447FFFF74444444C.",
    ".C444444447FFFF77FFFF744444444C.", ".C444444447FFFF77FFFF744444444C.", ".C4444444447FFFFFFFF7444444444C.",
    ".C4444444447FFFFFFFF7444444444C.", ".C44444444447FFFFFF74444444444C.", ".C44444444447FFFFFF74444444444C.",
    ".C444444444447FFFF744444444444C.", ".C444444444447FFFF744444444444C.", ".C4444444444447FF7444444444444C.",
    ".C44444444444444444EEEE4444444C.", ".C44444444444444EEE6666EE44444C.", ".C4444EEE4444EEE666444466E4444C.",
    ".C4444666EEEE66644444444464444C.", "..C44444466664444444444444444C..", "...C444444444444444444444444C...",
    "....CCCCCCCCCCCCCCCCCCCCCCCC....", "................................",
};

// The large image of icon 101. It is listed first, so its directory entry and pixel data come
// before those of the small image.
constexpr std::string_view flowmeter_32[] = {
    "................................", "........EEEEEEEEEEEEEEE4........", "........ECCCCCCCCCCCCCC4........",
    "........ECC0000000000CC4........", "........ECC0222222220CC4........", "........ECC022A2AAA20CC4........",
    "........ECC02AA2A2A20CC4........", "........ECC022A2AAA20CC4........", "........ECC0222222220CC4........",
    "........ECC0000000000CC4........", "........ECCCCCCCCCCCCCC4........", "........ECCCCCCCCCCCCCC4........",
    "........4444444444444444........", "..............7880..............", "..............7880..............",
    "..............7880..............", "...777........7880........777...", "...780.EEEEEEEEEEEEEEEEE4.780...",
    "...780.ECCCCCCCCCCCCCCCC4.780...", "...780.ECCCCCCCCCCCCCCCC4.780...", "FFF780FECCCCCCCCCCFCCCCC4F780FFF",
    "FFF780FECCCCCCCCCCCFCCCC4F780FFF", "7777807ECCCCCCCCCCCCFCCC47780777", "7777807ECCFFFFFFFFFFFFCC47780777",
    "7777807ECCCCCCCCCCCCFCCC47780777", "7777807ECCCCCCCCCCCFCCCC47780777", "8887808ECCCCCCCCCCFCCCCC48780888",
    "8887808ECCCCCCCCCCCCCCCC48780888", "...780.ECCCCCCCCCCCCCCCC4.780...", "...780.ECCCCCCCCCCCCCCCC4.780...",
    "...780.E44444444444444444.780...", "...000....................000...",
};

// The 16 x 16 image of icon 101. At 4 bits per pixel a row is 64 bits, which padded_row turns into
// 8 bytes. The 16-bit mask row rounds up to 4 bytes, so the image takes 40 + 64 + 16*8 + 16*4 =
// 296 bytes.
constexpr std::string_view flowmeter_16[] = {
    "....EEEEEEE4....", "....ECCCCCC4....", "....EC2222C4....", "....EC2AA2C4....",
    "....EC2222C4....", "....ECCCCCC4....", "....44444444....", ".......88.......",
    ".78....88....78.", ".78.EEEEEEE4.78.", "F78FCCCCCCC4F78F", "7787CCCCCFC47787",
    "7787CFFFFFF47787", "8788CCCCCFC48788", ".78.CCCCCCC4.78.", ".78.44444444.78.",
};

// The exact byte count, used as the buffer capacity: 6 + 16 for the directory and its one entry,
// plus 40 + 64 + 32*16 + 32*4 = 744 for the image, giving 766.
constexpr std::size_t manufacturer_icon_size = icon_file_size({manufacturer_mark_32});
// The capacity equals the exact size, so any mismatch between icon_file_size and encode_icon makes
// a byte() call throw during constant evaluation, and the build fails.
constexpr auto manufacturer_icon_buffer = encode_icon<manufacturer_icon_size>({manufacturer_mark_32});
constexpr auto manufacturer_icon_bytes = trimmed<manufacturer_icon_buffer>();

// The size is 6 + 2*16 + 744 + 296 = 1078 bytes; the two directory entries give image offsets 38
// and 782.
constexpr std::size_t device_icon_size = icon_file_size({flowmeter_32, flowmeter_16});
constexpr auto device_icon_buffer = encode_icon<device_icon_size>({flowmeter_32, flowmeter_16});
constexpr auto device_icon_bytes = trimmed<device_icon_buffer>();

}  // namespace

// Returns a view of constant bytes at namespace scope, which stays valid for the life of the
// program.
std::span<const unsigned char> manufacturer_icon()
{
    return manufacturer_icon_bytes;
}
std::span<const unsigned char> device_icon()
{
    return device_icon_bytes;
}

}  // namespace pelmora::resources

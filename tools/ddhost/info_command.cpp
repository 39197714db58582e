// ddhost info: what KernelInformation answers, the version block, the type
// library, and the registry entries that self-registration writes.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <span>
#include <string>

#include "platform/registry.h"
#include "resources/version_block.h"
#include "tools/ddhost/commands.h"
#include "tools/ddhost/component_loader.h"
#include "tools/ddhost/text.h"

namespace ddhost {

namespace {

// The info command's help text, registered by add_info_command; the menu id range it names must
// match last_std_menu_id below.
constexpr std::string_view info_help =
    "Prints every answer of KernelInformation: the twelve members, StdMenuEntry for the\n"
    "menu ids 0 to 12 (a null string prints as null, an empty one as \"\"), the version\n"
    "block, the type library and the component's other resources, and the registry\n"
    "entries that DllRegisterServer writes. DllUnregisterServer runs afterwards, so the\n"
    "registry stand-in is left as it was.\n";

// StdMenuEntry is asked for every id from 0 through this value inclusive, so 13 calls in all.
constexpr int last_std_menu_id = 12;
// The one ExtMenuEntry index queried; GetExtMenuDescription is then called with the same index.
constexpr int ext_menu_index = 0;

// Writes 0x and exactly eight uppercase hex digits: 255 gives 0x000000FF. The 16-byte buffer holds
// those 10 characters and the terminator.
std::string hex32(std::uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
}

std::string version_text(std::uint32_t high, std::uint32_t low)
{
    // Splits the two 32-bit words into four 16-bit parts, high half first: high 0x00010002 and low
    // 0x00030004 give 1.2.3.4.
    return std::to_string(high >> 16) + "." + std::to_string(high & 0xFFFF) + "." + std::to_string(low >> 16) + "." +
           std::to_string(low & 0xFFFF);
}

// One string member: its value, or its failure status.
template <class Read>
void print_string(std::string_view label, Read read)
{
    platform::Bstr value;
    const HRESULT hr = read(value.put());
    // A failed HRESULT prints as failed with its status name, and the string is not shown;
    // otherwise string_text renders whatever value the member returned.
    std::cout << "  " << label << ": " << (FAILED(hr) ? "failed " + status_name(hr) : string_text(value)) << "\n";
}

// Returns the picture only when the call succeeded and gave a non-null object, so callers get null
// for both a failure and Nothing.
ComPtr<IPictureDisp> print_picture(std::string_view label, HRESULT hr, ComPtr<IPictureDisp> picture)
{
    std::cout << "  " << label << ": ";
    if (FAILED(hr) || !picture) {
        std::cout << (FAILED(hr) ? "failed " + status_name(hr) : std::string("Nothing")) << "\n";
        return nullptr;
    }
    // The HRESULTs of the three queries below are not checked, so a query that fails prints the
    // zero defaults.
    LONG width = 0, height = 0;
    const unsigned char* data = nullptr;
    ULONG size = 0;
    picture->get_Width(&width);
    picture->get_Height(&height);
    picture->get_IconData(&data, &size);
    std::cout << "picture " << width << "x" << height << ", " << size << " bytes of icon data\n";
    return picture;
}

// Keeps the two pictures after printing, so run_info can write them to files at the end.
struct Icons {
    ComPtr<IPictureDisp> manufacturer, device;
};

// Asks each member in a fixed order and prints one line for each; a failing member is reported on
// its line, never thrown.
Icons print_kernel_information(IKernelInformation& info)
{
    Icons icons;
    std::cout << "KernelInformation\n";
    ComPtr<IPictureDisp> picture;
    HRESULT hr = info.get_ManufacturerIcon(picture.put());
    icons.manufacturer = print_picture("ManufacturerIcon", hr, picture);
    print_string("ManufacturerName", [&](BSTR* out) { return info.get_ManufacturerName(out); });
    // put() is called again on the same ComPtr; icons.manufacturer already holds its own copy of
    // the first picture.
    hr = info.get_DeviceIcon(picture.put());
    icons.device = print_picture("DeviceIcon", hr, picture);
    print_string("DeviceName", [&](BSTR* out) { return info.get_DeviceName(out); });
    print_string("DeviceDescription", [&](BSTR* out) { return info.get_DeviceDescription(out); });
    print_string("ExternalHelpFile", [&](BSTR* out) { return info.get_ExternalHelpFile(out); });
    // Each lambda captures id by reference, but print_string calls it at once, so it sees the
    // current id.
    for (LONG id = 0; id <= last_std_menu_id; ++id)
        print_string("StdMenuEntry(" + std::to_string(id) + ")",
                     [&](BSTR* out) { return info.get_StdMenuEntry(id, out); });
    print_string("ExtMenuEntry(" + std::to_string(ext_menu_index) + ")",
                 [&](BSTR* out) { return info.get_ExtMenuEntry(ext_menu_index, out); });

    // The member must leave its by-reference arguments as the caller passed them.
    constexpr LONG application_id_passed = 7;
    // These values are known beforehand, so the output can compare each argument after the call;
    // any difference prints as (changed).
    LONG application_id = application_id_passed;
    platform::Bstr name(u"name passed"), description(u"description passed");
    hr = info.GetExtMenuDescription(ext_menu_index, &application_id, name.ref(), description.ref());
    std::cout << "  GetExtMenuDescription(" << ext_menu_index << "): " << status_name(hr) << ", ApplicationID "
              << application_id << ", Name " << string_text(name) << ", Description " << string_text(description)
              << (application_id == application_id_passed && name.view() == u"name passed" &&
                          description.view() == u"description passed"
                      ? " (left as passed)"
                      : " (changed)")
              << "\n";

    print_string("ServerPath", [&](BSTR* out) { return info.get_ServerPath(out); });
    print_string("ServerName", [&](BSTR* out) { return info.get_ServerName(out); });
    print_string("GetLocalVersion", [&](BSTR* out) { return info.GetLocalVersion(out); });
    return icons;
}

void print_version_block(const Component& component)
{
    std::span<const unsigned char> bytes;
    // Only the VERSION resource with id 1 is read; a missing resource and an unparsable one are
    // printed as text, not thrown.
    if (!component.resource("VERSION", 1, bytes)) {
        std::cout << "Version block: none\n";
        return;
    }
    const auto version = pelmora::resources::parse_version_block(bytes);
    std::cout << "Version block (" << bytes.size() << " bytes)\n";
    if (!version) {
        std::cout << "  unreadable\n";
        return;
    }
    const auto& fixed = version->fixed;
    // The fixed fields print in hex, except the two version pairs, which version_text splits into
    // dotted form.
    std::cout << "  FileVersion: " << version_text(fixed.file_version_high, fixed.file_version_low) << "\n"
              << "  ProductVersion: " << version_text(fixed.product_version_high, fixed.product_version_low) << "\n"
              << "  FileFlags: " << hex32(fixed.flags) << " (mask " << hex32(fixed.flags_mask) << ")\n"
              << "  FileOS: " << hex32(fixed.operating_system) << "\n"
              << "  FileType: " << hex32(fixed.file_type) << " (subtype " << hex32(fixed.file_subtype) << ")\n"
              << "  FileDate: " << hex32(fixed.date_high) << " " << hex32(fixed.date_low) << "\n";
    for (const auto& entry : version->strings)
        std::cout << "  " << to_utf8(entry.table) << " " << to_utf8(entry.key) << ": " << quote(entry.value) << "\n";
    for (const std::uint32_t translation : version->translations) {
        char text[32];
        // The low 16 bits print first, then the high 16 bits: 0x04B00409 prints as 0409 04B0.
        std::snprintf(text, sizeof text, "%04X %04X", translation & 0xFFFF, translation >> 16);
        std::cout << "  Translation: " << text << "\n";
    }
}

void print_type_library(const Component& component)
{
    std::span<const unsigned char> bytes;
    if (!component.resource("TYPELIB", 1, bytes)) {
        std::cout << "Type library: none\n";
        return;
    }
    std::cout << "Type library (" << bytes.size() << " bytes)\n";
    // The TYPELIB resource is shown as raw text, each newline-separated line indented on its own
    // output line.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    for (std::size_t at = 0; at < text.size();) {
        // find returns npos when no newline remains, so min clamps end to the text size and at =
        // end + 1 then ends the loop; a trailing newline adds no empty last line.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::cout << "  " << text.substr(at, end - at) << "\n";
        at = end + 1;
    }
}

// The custom resources that carry the default interfaces' identifiers.
void print_interface_id_resources(const Component& component)
{
    std::cout << "Interface identifier resources\n";
    // Each resource must be exactly 20 bytes: a little-endian 32-bit length, then 16 bytes laid
    // out as a GUID.
    for (const char* type : {"_IID_KERNELINFORMATION", "_IID_DDDATAMODEL"}) {
        std::span<const unsigned char> bytes;
        std::cout << "  " << type << ": ";
        if (!component.resource(type, 1, bytes)) {
            std::cout << "none\n";
            continue;
        }
        if (bytes.size() != 20) {
            std::cout << bytes.size() << " bytes, not 20\n";
            continue;
        }
        const auto dword = [&](std::size_t at) {
            return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 | std::uint32_t(bytes[at + 2]) << 16 |
                   std::uint32_t(bytes[at + 3]) << 24;
        };
        // Data1 and the two 16-bit fields are read little-endian from offsets 4, 8 and 10; Data4's
        // eight bytes are copied in order from offset 12.
        GUID id{dword(4), std::uint16_t(bytes[8] | bytes[9] << 8), std::uint16_t(bytes[10] | bytes[11] << 8), {}};
        for (std::size_t i = 0; i < 8; ++i) id.Data4[i] = bytes[12 + i];
        // The leading dword is printed as the length and is not checked against anything.
        std::cout << "length " << dword(0) << ", " << guid_to_string(id) << "\n";
    }
}

bool same_entry(const RegistryValue& a, const RegistryValue& b)
{
    // Two entries count as the same only when key, name and value all agree.
    return a.key == b.key && a.name == b.name && a.value == b.value;
}

bool contains(const std::vector<RegistryValue>& list, const RegistryValue& entry)
{
    for (const RegistryValue& other : list)
        if (same_entry(entry, other)) return true;
    return false;
}

// Takes a snapshot of the registry list, registers, prints only the entries the snapshot lacks,
// then unregisters and compares the list with the snapshot.
void print_registration(const Component& component)
{
    const std::vector<RegistryValue> before = RegistryList();
    const HRESULT registered = component.register_server();
    std::cout << "Registry entries written by DllRegisterServer (" << status_name(registered) << ")\n";
    std::string key;
    for (const RegistryValue& entry : RegistryList()) {
        if (contains(before, entry)) continue;
        // A key heading is printed whenever a new entry's key differs from the previous new
        // entry's, so one key's entries share a heading only when they are adjacent in the list.
        if (entry.key != key) std::cout << "  [" << entry.key << "]\n";
        key = entry.key;
        // An entry with neither name nor value shows only as its key heading; an empty name with a
        // value prints as @.
        if (!entry.name.empty() || !entry.value.empty())
            std::cout << "    " << (entry.name.empty() ? "@" : quote(entry.name)) << " = " << quote(entry.value)
                      << "\n";
    }
    const HRESULT unregistered = component.unregister_server();
    const std::vector<RegistryValue> after = RegistryList();
    // Counts as restored only when the same entries come back in the same order; the same set in
    // another order prints as NOT left as before.
    bool restored = after.size() == before.size();
    for (std::size_t i = 0; restored && i < after.size(); ++i) restored = same_entry(after[i], before[i]);
    std::cout << "DllUnregisterServer (" << status_name(unregistered) << "): registry "
              << (restored ? "left as before" : "NOT left as before") << "\n";
}

void write_icon(const std::filesystem::path& file, IPictureDisp* picture)
{
    const unsigned char* data = nullptr;
    ULONG size = 0;
    // Throws Failure when there is no picture, the query fails, or it gives null data; a non-null
    // pointer with size zero is written as an empty file.
    if (!picture || FAILED(picture->get_IconData(&data, &size)) || !data)
        throw Failure("no icon data for " + quote(file.string()));
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    // Closing before the check makes a failure in the final flush count as a write failure.
    out.close();
    if (!out) throw Failure("cannot write " + quote(file.string()));
    std::cout << "wrote " << quote(file.string()) << " (" << size << " bytes)\n";
}

int run_info(const std::string& component_path, const std::string& icon_folder)
{
    Component component(component_path);
    std::cout << "Component " << quote(component.path()) << "\n";
    {
        const ComPtr<IKernelInformation> info = component.create_kernel_information();
        const Icons icons = print_kernel_information(*info);
        print_version_block(component);
        print_type_library(component);
        print_interface_id_resources(component);
        print_registration(component);
        if (!icon_folder.empty()) {
            std::error_code error;
            // The error_code overload reports through error instead of throwing, and a folder that
            // already exists is not an error.
            std::filesystem::create_directories(icon_folder, error);
            if (error) throw Failure("cannot make the folder " + quote(icon_folder) + ": " + error.message());
            write_icon(std::filesystem::path(icon_folder) / "manufacturer.ico", icons.manufacturer.get());
            write_icon(std::filesystem::path(icon_folder) / "device.ico", icons.device.get());
        }
    }
    return 0;
}

}  // namespace

void add_info_command(CommandLine& line)
{
    // Shared so the option's storage outlives this function; the callback reads it only when the
    // command runs, after parsing has filled it.
    const auto icon_folder = std::make_shared<std::string>();
    line.add("info", std::string(info_help),
             [&line, icon_folder] { return run_info(line.component_path(), *icon_folder); })
        .add_option("--icons", *icon_folder, "also write the two icons as DIR/manufacturer.ico and DIR/device.ico")
        ->type_name("DIR");
}

}  // namespace ddhost

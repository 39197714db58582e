// The host identifiers the component compiles in: parsed right, and no
// identifier given twice (a copy-paste slip would make two classes meet).
#include "host/interfaces.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace {

// The identifiers are checked while compiling: one interface identifier field by field, one class
// identifier against its text form, the library identifiers with their minor versions, the class
// and interface lookups, and two item codes.
static_assert(IDDVariable::iid.Data1 == 0x53E47713);
static_assert(IDDVariable::iid.Data2 == 0x8A46 && IDDVariable::iid.Data3 == 0x4618);
static_assert(IDDVariable::iid.Data4[0] == 0x8B && IDDVariable::iid.Data4[7] == 0x1C);
static_assert(CLSID_DDReference == make_guid("{65488EEC-01BE-11D5-8151-00E0291221F9}"));
static_assert(LIBID_DDCHartComps.Data1 == 0x5E86A626 && DDCHartComps_minor_version == 0x16);
static_assert(LIBID_DDCHartTypes.Data1 == 0x016E9347 && DDCHartTypes_minor_version == 0x13);
static_assert(find_host_class(CLSID_DDCharArray)->default_iid == IDDCharArray::iid);
static_assert(find_host_interface(IDDMethodContext::iid)->name == "DDMethodContext");
static_assert(find_host_interface(IKernelInformation::iid) == nullptr);
static_assert(to_code(DDItemKind::Collection) == 9 && to_code(DDVarTypeCode::Date) == 11);

// The identifiers and names go into sets, so a repeated one would leave a set smaller than the
// expected 45; IKernelInformation and IDDDataModel must be absent from the table.
TEST(HostIdentifiers, InterfaceTableNamesEachInterfaceOnce)
{
    std::set<std::string> ids;
    std::set<std::string_view> names;
    for (const HostInterfaceInfo& row : host_interfaces) {
        ids.insert(guid_to_string(row.iid));
        names.insert(row.name);
    }
    EXPECT_EQ(ids.size(), 45u);
    EXPECT_EQ(names.size(), 45u);
    EXPECT_FALSE(ids.contains(guid_to_string(IKernelInformation::iid)));
    EXPECT_FALSE(ids.contains(guid_to_string(IDDDataModel::iid)));
}

// Each class's default interface must be in the interface table under the class's own name, and
// the 36 class identifiers must be distinct.
TEST(HostIdentifiers, ClassTableIsUniqueAndEachDefaultInterfaceIsAHostInterface)
{
    std::set<std::string> all;
    for (const HostInterfaceInfo& row : host_interfaces) all.insert(guid_to_string(row.iid));
    std::set<std::string> clsids;
    for (const HostClassInfo& row : host_classes) {
        clsids.insert(guid_to_string(row.clsid));
        const HostInterfaceInfo* interface = find_host_interface(row.default_iid);
        ASSERT_NE(interface, nullptr) << row.name;
        EXPECT_EQ(interface->name, row.name);
    }
    EXPECT_EQ(clsids.size(), 36u);
    // No class identifier doubles as an interface identifier.
    for (const std::string& clsid : clsids) EXPECT_FALSE(all.contains(clsid)) << clsid;
}

// guid_to_string gives the braced, upper-case, hyphenated form in which the make_guid text is also
// written.
TEST(HostIdentifiers, RegistryTextRoundTrips)
{
    EXPECT_EQ(guid_to_string(IDDMethodContext::iid), "{5AFF905E-32F9-4CDA-B077-3DC1C6A0B9C7}");
    EXPECT_EQ(guid_to_string(CLSID_DDVariable), "{9439C1CD-5332-4AA2-B705-0C7CE8D76C5C}");
}

}  // namespace

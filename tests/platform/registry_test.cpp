/*
 * Exercises the in-memory registry through its free functions: setting values, creating empty
 * keys, listing, checking existence and deleting subtrees. Key and value-name matching ignores
 * case, and a replaced value keeps the key's first spelling. The fixture clears the registry
 * before and after each test, so every test starts empty and leaves nothing behind.
 */
#include <gtest/gtest.h>

#include "platform/registry.h"

namespace {

class Registry : public ::testing::Test {
protected:
    void SetUp() override { RegistryClear(); }
    void TearDown() override { RegistryClear(); }

    // Flattens each entry to "key|name|value". A null name and an empty name both show as the
    // default value with an empty middle field.
    static std::vector<std::string> listing()
    {
        std::vector<std::string> lines;
        for (const RegistryValue& v : RegistryList()) lines.push_back(v.key + "|" + v.name + "|" + v.value);
        return lines;
    }
};

TEST_F(Registry, ListsByKeyThenName)
{
    ASSERT_EQ(RegistrySetValue("CLSID\\{B}\\InprocServer32", "ThreadingModel", "Apartment"), S_OK);
    ASSERT_EQ(RegistrySetValue("CLSID\\{B}\\InprocServer32", nullptr, "/x/Pelmora.so"), S_OK);
    ASSERT_EQ(RegistrySetValue("CLSID\\{A}", "", "First"), S_OK);
    ASSERT_EQ(RegistryCreateKey("CLSID\\{B}\\Programmable"), S_OK);
    ASSERT_EQ(RegistrySetValue("clsid\\{a}", "", "Replaced"), S_OK);  // same key and name, other case

    // Sorted by key and then by name, with the default value before named ones. The created key
    // with no value lists with an empty name and value.
    EXPECT_EQ(listing(), (std::vector<std::string>{
                             "CLSID\\{A}||Replaced",
                             "CLSID\\{B}\\InprocServer32||/x/Pelmora.so",
                             "CLSID\\{B}\\InprocServer32|ThreadingModel|Apartment",
                             "CLSID\\{B}\\Programmable||",
                         }));
}

TEST_F(Registry, DeleteTreeRemovesTheKeyAndEverythingBelow)
{
    RegistrySetValue("CLSID\\{B}", "", "Class");
    RegistrySetValue("CLSID\\{B}\\InprocServer32", "", "path");
    RegistrySetValue("CLSID\\{B}-other", "", "kept");
    RegistrySetValue("CLSID\\{BB}", "", "kept too");

    EXPECT_TRUE(RegistryKeyExists("CLSID"));  // exists through the keys below it
    EXPECT_TRUE(RegistryKeyExists("clsid\\{b}\\inprocserver32"));
    ASSERT_EQ(RegistryDeleteTree("CLSID\\{B}"), S_OK);
    EXPECT_FALSE(RegistryKeyExists("CLSID\\{B}"));
    EXPECT_FALSE(RegistryKeyExists("CLSID\\{B}\\InprocServer32"));
    // Only "CLSID\{B}" and keys below it go, not keys that merely share its text. "{BB}" sorts
    // before "{B}-other" because 'B' orders before '}'.
    EXPECT_EQ(listing(), (std::vector<std::string>{"CLSID\\{BB}||kept too", "CLSID\\{B}-other||kept"}));

    // A missing key deletes as S_OK, an empty path is refused, and deleting the root "CLSID"
    // empties the registry.
    EXPECT_EQ(RegistryDeleteTree("CLSID\\{absent}"), S_OK);
    EXPECT_EQ(RegistryDeleteTree(""), E_INVALIDARG);
    ASSERT_EQ(RegistryDeleteTree("CLSID"), S_OK);
    EXPECT_TRUE(RegistryList().empty());
}

}  // namespace

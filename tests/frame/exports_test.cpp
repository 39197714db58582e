/*
 * Checks the module's exported entry points as a host would use them: class objects, object
 * creation, unload counting and self-registration. The class objects must make a new object per
 * CreateInstance, and every interface of it must report one IUnknown identity. can_unload_now may
 * answer S_OK only once every class object, object and server lock is gone, with locks counted
 * across the whole module. Registration is checked against full registry snapshots: registering
 * again changes nothing, and unregistering restores the snapshot, leaving another server's keys in
 * place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "frame/component_ids.h"
#include "host/interfaces.h"
#include "platform/registry.h"
#include "tests/frame/server_module.h"

namespace {

using pelmora_test::ServerModule;

// Ties a class id to the host interface and the default interface its objects must answer.
struct ClassCase {
    const char* name;
    CLSID clsid;
    IID host_interface;
    IID default_interface;
};
// Both exported classes; the first one's class id is also used below as an interface the objects
// do not answer.
const ClassCase classes[] = {
    {"KernelInformation", pelmora::CLSID_KernelInformation, IKernelInformation::iid,
     pelmora::IID_KernelInformationDefault},
    {"DDDataModel", pelmora::CLSID_DDDataModel, IDDDataModel::iid, pelmora::IID_DDDataModelDefault},
};

class Exports : public ::testing::Test {
protected:
    // A fresh module for each test, so unload counts and registry state start clean.
    ServerModule module;
};

TEST_F(Exports, ClassObjectsMakeNewObjectsAnsweringTheirInterfaces)
{
    for (const ClassCase& c : classes) {
        SCOPED_TRACE(c.name);
        ComPtr<IClassFactory> factory;
        ASSERT_EQ(module.get_class_object(c.clsid, factory), S_OK);
        ASSERT_TRUE(factory);

        ComPtr<IUnknown> first, second;
        ASSERT_EQ(factory->CreateInstance(nullptr, IUnknown::iid, first.put_void()), S_OK);
        ASSERT_EQ(factory->CreateInstance(nullptr, IUnknown::iid, second.put_void()), S_OK);
        // Two CreateInstance calls on one factory must give two distinct objects.
        EXPECT_NE(first.get(), second.get());

        // Every interface view must lead back to the same IUnknown, so each view belongs to one
        // object.
        for (const IID& iid : {c.host_interface, c.default_interface, IDispatch::iid}) {
            ComPtr<IUnknown> view;
            EXPECT_EQ(first->QueryInterface(iid, view.put_void()), S_OK) << guid_to_string(iid);
            ComPtr<IUnknown> identity;
            ASSERT_EQ(view->QueryInterface(IUnknown::iid, identity.put_void()), S_OK);
            EXPECT_EQ(identity.get(), first.get());
        }
        ComPtr<IUnknown> other;
        // A class id asked for as an interface finds nothing.
        EXPECT_EQ(first->QueryInterface(classes[0].clsid, other.put_void()), E_NOINTERFACE);

        // Aggregation is refused.
        ComPtr<IUnknown> aggregated;
        // Passing an outer unknown asks for aggregation, which must fail and leave no object.
        EXPECT_EQ(factory->CreateInstance(first.get(), IUnknown::iid, aggregated.put_void()), CLASS_E_NOAGGREGATION);
        EXPECT_FALSE(aggregated);
        // An interface the class lacks leaves no object behind.
        EXPECT_EQ(factory->CreateInstance(nullptr, IDDKernel::iid, aggregated.put_void()), E_NOINTERFACE);
        EXPECT_FALSE(aggregated);
    }
}

TEST_F(Exports, UnknownClassIsNotAvailable)
{
    // The pointer is set non-null first, so the check below proves the export cleared it on
    // failure.
    void* object = reinterpret_cast<void*>(1);
    EXPECT_EQ(module.proc<DllGetClassObjectFn>("DllGetClassObject")(CLSID_DDVariable, IClassFactory::iid, &object),
              CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);
}

TEST_F(Exports, ModuleStaysLoadedWhileAnObjectOrALockRemains)
{
    // A fresh module holding nothing may unload.
    ASSERT_EQ(module.can_unload_now(), S_OK);

    ComPtr<IClassFactory> factory;
    ASSERT_EQ(module.get_class_object(pelmora::CLSID_DDDataModel, factory), S_OK);
    EXPECT_EQ(module.can_unload_now(), S_FALSE) << "a class object is held";

    ComPtr<IDDDataModel> model;
    ASSERT_EQ(factory->CreateInstance(nullptr, IDDDataModel::iid, model.put_void()), S_OK);
    // The lock taken here outlives the factory released on the next line.
    ASSERT_EQ(factory->LockServer(1), S_OK);
    factory.reset();
    EXPECT_EQ(module.can_unload_now(), S_FALSE) << "an object and a lock remain";

    model.reset();
    EXPECT_EQ(module.can_unload_now(), S_FALSE) << "a lock remains";

    ASSERT_EQ(module.get_class_object(pelmora::CLSID_KernelInformation, factory), S_OK);
    // Unlocking through another class's factory releases the lock taken above, so the lock count
    // is module-wide.
    ASSERT_EQ(factory->LockServer(0), S_OK);
    ComPtr<IKernelInformation> info;
    ASSERT_EQ(factory->CreateInstance(nullptr, IKernelInformation::iid, info.put_void()), S_OK);
    factory.reset();
    EXPECT_EQ(module.can_unload_now(), S_FALSE) << "an object remains";

    info.reset();
    // Only once the last object is released does unloading become allowed.
    EXPECT_EQ(module.can_unload_now(), S_OK);
}

// ---- self-registration --------------------------------------------------------------

using RegistryState = std::vector<std::tuple<std::string, std::string, std::string>>;

// Snapshots every registry value as key, name and value in list order. Snapshots are compared as
// vectors, so order must match too.
RegistryState registry_state()
{
    RegistryState state;
    for (const RegistryValue& v : RegistryList()) state.emplace_back(v.key, v.name, v.value);
    return state;
}

// Gathers values of key and every subkey, keyed by subkey suffix, "|" and value name. For example,
// the default value of "CLSID\\{X}\\ProgID" lands under "\\ProgID|". The backslash in the prefix
// test keeps sibling keys that only start with the same text out.
std::map<std::string, std::string> values_below(const std::string& key)
{
    std::map<std::string, std::string> values;
    for (const RegistryValue& v : RegistryList())
        if (v.key == key || v.key.rfind(key + "\\", 0) == 0) values[v.key.substr(key.size()) + "|" + v.name] = v.value;
    return values;
}

TEST_F(Exports, RegistrationWritesBothClassesAndUnregistrationRestoresTheRegistry)
{
    // Something of another server's, which both steps must leave alone.
    ASSERT_EQ(RegistrySetValue("CLSID\\{00000000-1111-2222-3333-444444444444}", "", "Other"), S_OK);
    ASSERT_EQ(RegistrySetValue("Interface\\{00000000-1111-2222-3333-444444444444}", "", "_Other"), S_OK);
    // Taken after the foreign keys are added, so unregistering must restore them too.
    const RegistryState before = registry_state();

    ASSERT_EQ(module.proc<DllRegisterServerFn>("DllRegisterServer")(), S_OK);

    // Canonical paths, because registration is expected to write the module's full resolved path
    // and its folder.
    const std::string path = std::filesystem::canonical(PELMORA_MODULE_PATH).string();
    const std::string folder = std::filesystem::canonical(PELMORA_MODULE_PATH).parent_path().string();
    const std::string libid(pelmora::libid_text);
    struct Expected {
        std::string clsid, progid, iid, interface_name;
    };
    const Expected expected[] = {
        {"{3E9874D5-1373-426B-9A29-0165E9395CFF}", "Pelmora.KernelInformation",
         "{D1FE858E-FCB7-45B4-88EA-B2ECBC81ED88}", "_KernelInformation"},
        {"{1767EB8C-01B5-4F0C-AC3C-03288353E998}", "Pelmora.DDDataModel", "{3D311493-5D4D-4362-934C-97D8F7BF6832}",
         "_DDDataModel"},
    };
    // Each subtree is compared as a whole map, so an extra or missing value fails as surely as a
    // wrong one.
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.progid);
        EXPECT_EQ(values_below("CLSID\\" + e.clsid), (std::map<std::string, std::string>{
                                                         {"|", e.progid},
                                                         {"\\InprocServer32|", path},
                                                         {"\\InprocServer32|ThreadingModel", "Apartment"},
                                                         {"\\ProgID|", e.progid},
                                                         {"\\TypeLib|", libid},
                                                         {"\\VERSION|", "1.0"},
                                                     }));
        EXPECT_EQ(values_below(e.progid), (std::map<std::string, std::string>{
                                              {"|", e.progid},
                                              {"\\Clsid|", e.clsid},
                                          }));
        EXPECT_EQ(values_below("Interface\\" + e.iid),
                  (std::map<std::string, std::string>{
                      {"|", e.interface_name},
                      {"\\ProxyStubClsid32|", "{00020424-0000-0000-C000-000000000046}"},
                      {"\\TypeLib|", libid},
                      {"\\TypeLib|Version", "1.0"},
                  }));
    }
    // The type library tree holds its version, win32 path, flags and help folder.
    EXPECT_EQ(values_below("TypeLib\\" + libid), (std::map<std::string, std::string>{
                                                     {"\\1.0|", "Pelmora"},
                                                     {"\\1.0\\409\\win32|", path},
                                                     {"\\1.0\\FLAGS|", "0"},
                                                     {"\\1.0\\HELPDIR|", folder},
                                                 }));

    // Registering again changes nothing; unregistering takes it all away.
    const RegistryState registered = registry_state();
    // A second registration must leave the registry identical, value for value and in order.
    ASSERT_EQ(module.proc<DllRegisterServerFn>("DllRegisterServer")(), S_OK);
    EXPECT_EQ(registry_state(), registered);
    ASSERT_EQ(module.proc<DllUnregisterServerFn>("DllUnregisterServer")(), S_OK);
    EXPECT_EQ(registry_state(), before);
    // Unregistering twice must still succeed and change nothing.
    ASSERT_EQ(module.proc<DllUnregisterServerFn>("DllUnregisterServer")(), S_OK);
    EXPECT_EQ(registry_state(), before);

    // The test removes the foreign keys it added, so nothing is left in the registry for later
    // tests.
    RegistryDeleteTree("CLSID\\{00000000-1111-2222-3333-444444444444}");
    RegistryDeleteTree("Interface\\{00000000-1111-2222-3333-444444444444}");
}

}  // namespace

/*
 * Registers IClassFactory objects under class ids with CoRegisterClassObject, creates instances
 * through CoCreateInstance and revokes them by cookie. Each step checks the returned status, the
 * out pointer and the factory's reference count. TrackedFactory counts the creations it performs
 * and hands out TrackedObject instances. NestingFactory creates a test_class object from inside
 * its own CreateInstance, so the registry is entered again while a creation is still running. Each
 * test revokes every cookie it got before it ends.
 */
#include <gtest/gtest.h>

#include "platform/object.h"
#include "tests/platform/tracked_object.h"

namespace {

using platform_test::TrackedObject;

// Class id that these tests register and revoke; NestingFactory also creates it from inside its
// own CreateInstance.
constexpr CLSID test_class = make_guid("{6D1E2F30-0000-4000-8000-00000000C1A5}");

// created counts the calls that got past the aggregation check, including a call whose
// QueryInterface then fails.
class TrackedFactory final : public platform::Object<IClassFactory> {
public:
    int created = 0;
    HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override
    {
        // Returning before the increment leaves created unchanged when an outer object is given,
        // which CreatesUntilRevoked checks after its refused call.
        if (outer) return CLASS_E_NOAGGREGATION;
        ++created;
        // The temporary pointer from make_object holds the new object's first reference, and a
        // successful QueryInterface adds the caller's. When QueryInterface fails, nothing else
        // holds the object, which UnknownClassAndUnofferedInterface confirms through
        // TrackedObject::alive.
        return platform::make_object<TrackedObject>()->QueryInterface(riid, object);
    }
    HRESULT LockServer(BOOL) override { return S_OK; }
};

TEST(ClassRegistry, CreatesUntilRevoked)
{
    auto factory = platform::make_object<TrackedFactory>();
    DWORD cookie = 0;
    ASSERT_EQ(CoRegisterClassObject(test_class, factory.get(), &cookie), S_OK);
    EXPECT_EQ(factory->reference_count(), 2u);  // the registry holds one

    ComPtr<IDispatch> object;
    ASSERT_EQ(CoCreateInstance(test_class, nullptr, CLSCTX_INPROC_SERVER, IDispatch::iid, object.put_void()), S_OK);
    EXPECT_TRUE(object);
    EXPECT_EQ(factory->created, 1);

    IUnknown* outer = object.get();
    // The out pointer starts non-null, pointing at cookie, so the check after the refused call
    // shows that CoCreateInstance wrote null into it.
    void* refused = &cookie;
    EXPECT_EQ(CoCreateInstance(test_class, outer, CLSCTX_INPROC_SERVER, IDispatch::iid, &refused),
              CLASS_E_NOAGGREGATION);
    EXPECT_EQ(refused, nullptr);
    EXPECT_EQ(factory->created, 1);

    ASSERT_EQ(CoRevokeClassObject(cookie), S_OK);
    EXPECT_EQ(factory->reference_count(), 1u);
    // A cookie works once: the second revoke finds nothing to remove and reports E_INVALIDARG.
    EXPECT_EQ(CoRevokeClassObject(cookie), E_INVALIDARG);
    ComPtr<IDispatch> after;
    EXPECT_EQ(CoCreateInstance(test_class, nullptr, CLSCTX_INPROC_SERVER, IDispatch::iid, after.put_void()),
              REGDB_E_CLASSNOTREG);
    EXPECT_FALSE(after);
}

TEST(ClassRegistry, UnknownClassAndUnofferedInterface)
{
    // out points at itself, so finding null after the call proves the failed creation wrote it.
    void* out = &out;
    EXPECT_EQ(CoCreateInstance(make_guid("{00000000-0000-0000-0000-00000000BEEF}"), nullptr, CLSCTX_INPROC_SERVER,
                               IUnknown::iid, &out),
              REGDB_E_CLASSNOTREG);
    EXPECT_EQ(out, nullptr);

    auto factory = platform::make_object<TrackedFactory>();
    DWORD cookie = 0;
    ASSERT_EQ(CoRegisterClassObject(test_class, factory.get(), &cookie), S_OK);
    // The class is registered, but the TrackedObject it makes is built on Object<IDispatch> and is
    // expected to refuse IEnumVARIANT.
    EXPECT_EQ(CoCreateInstance(test_class, nullptr, CLSCTX_INPROC_SERVER, IEnumVARIANT::iid, &out), E_NOINTERFACE);
    EXPECT_EQ(CoRevokeClassObject(cookie), S_OK);
    EXPECT_EQ(TrackedObject::alive, 0);
}

// A class whose creation creates another object: the registry must not be
// locked while a factory runs.
class NestingFactory final : public platform::Object<IClassFactory> {
public:
    // Ignores outer and hands out the inner TrackedObject itself, so creating outer_class raises
    // inner_factory->created. A failed inner creation's status is passed straight back.
    HRESULT CreateInstance(IUnknown*, REFIID riid, void** object) override
    {
        ComPtr<IDispatch> inner;
        if (const HRESULT hr =
                CoCreateInstance(test_class, nullptr, CLSCTX_INPROC_SERVER, IDispatch::iid, inner.put_void());
            FAILED(hr))
            return hr;
        return inner->QueryInterface(riid, object);
    }
    HRESULT LockServer(BOOL) override { return S_OK; }
};

TEST(ClassRegistry, CreationMayReenter)
{
    constexpr CLSID outer_class = make_guid("{6D1E2F30-0000-4000-8000-00000000C1A6}");
    auto inner_factory = platform::make_object<TrackedFactory>();
    auto outer_factory = platform::make_object<NestingFactory>();
    DWORD inner_cookie = 0, outer_cookie = 0;
    ASSERT_EQ(CoRegisterClassObject(test_class, inner_factory.get(), &inner_cookie), S_OK);
    ASSERT_EQ(CoRegisterClassObject(outer_class, outer_factory.get(), &outer_cookie), S_OK);
    {
        ComPtr<IDispatch> object;
        EXPECT_EQ(CoCreateInstance(outer_class, nullptr, CLSCTX_INPROC_SERVER, IDispatch::iid, object.put_void()),
                  S_OK);
        EXPECT_EQ(inner_factory->created, 1);
    }
    EXPECT_EQ(CoRevokeClassObject(outer_cookie), S_OK);
    EXPECT_EQ(CoRevokeClassObject(inner_cookie), S_OK);
}

}  // namespace

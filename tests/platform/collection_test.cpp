/*
 * Drives a name-keyed collection created through the class registry, with a fresh instance for
 * each test from the fixture's SetUp. The helpers turn Add, Item and enumeration into plain
 * strings through variant_to_text and status_name, so a value and a failure compare the same way.
 * The tests cover key lookup, positions counted from 1, duplicate keys, insertion before or after
 * an item, enumeration through Invoke and NewEnum, and by-reference items. The last test covers a
 * standalone enumerator over a fixed array.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/collection.h"
#include "platform/comptr.h"
#include "platform/values.h"

namespace {

using platform::Variant;

class Collection : public ::testing::Test {
protected:
    // ASSERT_EQ in SetUp stops the test before its body runs if the collection cannot be created.
    void SetUp() override
    {
        ASSERT_EQ(CoCreateInstance(CLSID_NameKeyedCollection, nullptr, CLSCTX_INPROC_SERVER, INameKeyedCollection::iid,
                                   collection.put_void()),
                  S_OK);
    }

    // A null key becomes an empty Variant. The same empty variant is passed for both before and
    // after, so the item goes on the end.
    HRESULT add(Variant item, const char16_t* key = nullptr)
    {
        Variant key_value = key ? Variant(std::u16string_view(key)) : Variant();
        Variant missing;
        return collection->Add(&item, &key_value, &missing, &missing);
    }

    // Gives the item's text on success and the status name on failure, so one string check covers
    // both, e.g. "I2:1" or "DISP_E_BADINDEX".
    std::string item(Variant index)
    {
        Variant result;
        const HRESULT hr = collection->Item(&index, &result);
        return SUCCEEDED(hr) ? variant_to_text(result) : status_name(hr);
    }

    // Takes IUnknown because Invoke hands the enumerator back as VT_UNKNOWN. It reads one element
    // per Next call until Next stops returning S_OK with one element fetched.
    std::vector<std::string> enumerate(IUnknown* enumerator_object)
    {
        ComPtr<IEnumVARIANT> enumerator;
        EXPECT_EQ(enumerator_object->QueryInterface(IEnumVARIANT::iid, enumerator.put_void()), S_OK);
        std::vector<std::string> texts;
        Variant v;
        ULONG fetched = 0;
        while (enumerator->Next(1, v.ptr(), &fetched) == S_OK && fetched == 1) {
            texts.push_back(variant_to_text(v));
            // Clears the previous element before the same Variant is passed to Next again.
            v.clear();
        }
        return texts;
    }

    ComPtr<INameKeyedCollection> collection;
};

TEST_F(Collection, ItemsByKeyAndPosition)
{
    ASSERT_EQ(add(Variant(SHORT(1)), u"first"), S_OK);
    ASSERT_EQ(add(Variant(std::u16string_view(u"two"))), S_OK);
    ASSERT_EQ(add(Variant(2.5), u"Third"), S_OK);
    LONG count = 0;
    ASSERT_EQ(collection->Count(&count), S_OK);
    EXPECT_EQ(count, 3);

    EXPECT_EQ(item(Variant(std::u16string_view(u"FIRST"))), "I2:1");  // keys ignore ASCII case
    EXPECT_EQ(item(Variant(std::u16string_view(u"third"))), "R8:2.5");
    // Positions count from 1 and accept SHORT or LONG: 2 is "two", while 0 and 4 are outside the
    // three items.
    EXPECT_EQ(item(Variant(SHORT(2))), "BSTR:\"two\"");
    EXPECT_EQ(item(Variant(LONG(3))), "R8:2.5");
    EXPECT_EQ(item(Variant(LONG(0))), "DISP_E_BADINDEX");
    EXPECT_EQ(item(Variant(LONG(4))), "DISP_E_BADINDEX");
    EXPECT_EQ(item(Variant(std::u16string_view(u"missing"))), "DISP_E_BADINDEX");
}

TEST_F(Collection, DuplicateKeyFailsAndAddsNothing)
{
    ASSERT_EQ(add(Variant(SHORT(1)), u"key"), S_OK);
    // "KEY" collides with "key" because keys ignore ASCII case. The failed Add must leave the
    // count at 1.
    EXPECT_EQ(add(Variant(SHORT(2)), u"KEY"), COLLECTION_E_DUPLICATEKEY);
    LONG count = 0;
    collection->Count(&count);
    EXPECT_EQ(count, 1);
}

TEST_F(Collection, EnumeratesInOrderThroughInvoke)
{
    ASSERT_EQ(add(Variant(LONG(1)), u"a"), S_OK);
    ASSERT_EQ(add(Variant(LONG(3)), u"c"), S_OK);
    // before names a key while after is a position. Trace: [1(a), 3(c)], then 2 before "c" gives
    // [1, 2, 3], then 2 after position 3 gives [1, 2, 3, 2].
    Variant item(LONG(2)), none, before(std::u16string_view(u"c"));
    ASSERT_EQ(collection->Add(&item, &none, &before, &none), S_OK);
    Variant after(LONG(3));
    ASSERT_EQ(collection->Add(&item, &none, &none, &after), S_OK);

    Variant result;
    // DISPID_NEWENUM with both method and property-get flags must yield the enumerator as an
    // IUnknown in result.
    ASSERT_EQ(collection->Invoke(DISPID_NEWENUM, DISPATCH_METHOD | DISPATCH_PROPERTYGET, nullptr, 0, &result), S_OK);
    ASSERT_EQ(result.vt, VT_UNKNOWN);
    EXPECT_EQ(enumerate(result.punkVal), (std::vector<std::string>{"I4:1", "I4:2", "I4:3", "I4:2"}));

    Variant first(LONG(1));
    // LONG(1) removes by position, so the first item goes and [2, 3, 2] remains.
    ASSERT_EQ(collection->Remove(&first), S_OK);
    ComPtr<IUnknown> enumerator;
    ASSERT_EQ(collection->NewEnum(enumerator.put()), S_OK);
    EXPECT_EQ(enumerate(enumerator.get()), (std::vector<std::string>{"I4:2", "I4:3", "I4:2"}));
}

TEST_F(Collection, ByReferenceItemsStayReferences)
{
    LONG local = 3;
    Variant reference;
    reference.vt = VT_BYREF | VT_I4;
    reference.plVal = &local;
    ASSERT_EQ(add(reference, u"count"), S_OK);
    // Changing local after Add must show through the stored item, because the collection keeps the
    // reference rather than the value.
    local = 7;

    Variant result;
    Variant key(std::u16string_view(u"count"));
    ASSERT_EQ(collection->Item(&key, &result), S_OK);
    EXPECT_EQ(result.vt, VT_BYREF | VT_I4);
    EXPECT_EQ(result.plVal, &local);
    EXPECT_EQ(variant_to_text(result), "BYREF I4:7");
}

// Trace over items 1, 2, 3: Skip(1) moves to the second item and the clone starts there. Next(2)
// reads 2 and 3, and the next Next and Skip at the end give S_FALSE with nothing fetched. Reset
// returns to 1.
TEST(VariantEnumerator, NextSkipResetClone)
{
    const Variant items[] = {Variant(SHORT(1)), Variant(SHORT(2)), Variant(SHORT(3))};
    ComPtr<IEnumVARIANT> enumerator;
    ASSERT_EQ(CreateVariantEnumerator(items, 3, enumerator.put()), S_OK);
    Variant out[2];
    ULONG fetched = 0;
    ASSERT_EQ(enumerator->Skip(1), S_OK);
    ComPtr<IEnumVARIANT> clone;
    ASSERT_EQ(enumerator->Clone(clone.put()), S_OK);
    EXPECT_EQ(enumerator->Next(2, out, &fetched), S_OK);
    // out[0] received "I2:2" and out[1] "I2:3" from the same call.
    EXPECT_EQ(variant_to_text(out[1]), "I2:3");
    EXPECT_EQ(enumerator->Next(1, out, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 0u);
    EXPECT_EQ(enumerator->Skip(1), S_FALSE);
    out[0].clear();
    // Next with a null fetched pointer is accepted when one element is asked for.
    ASSERT_EQ(clone->Next(1, out, nullptr), S_OK);  // the clone kept its own position
    EXPECT_EQ(variant_to_text(out[0]), "I2:2");
    out[0].clear();
    ASSERT_EQ(enumerator->Reset(), S_OK);
    ASSERT_EQ(enumerator->Next(1, out, nullptr), S_OK);
    EXPECT_EQ(variant_to_text(out[0]), "I2:1");
}

}  // namespace

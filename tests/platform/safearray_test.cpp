/*
 * Checks one-dimensional safe arrays: indexes are valid only from the lower bound for the element
 * count, and elements are owned copies. PutElement copies in, GetElement copies out, SafeArrayCopy
 * duplicates every element, and destruction releases them. The Array alias destroys each array
 * through SafeArrayDestroy when its scope ends, including after a failed ASSERT.
 */
#include <gtest/gtest.h>

#include "platform/values.h"
#include "tests/platform/tracked_object.h"

namespace {

struct ArrayDeleter {
    void operator()(SAFEARRAY* a) const { SafeArrayDestroy(a); }
};
using Array = std::unique_ptr<SAFEARRAY, ArrayDeleter>;

TEST(SafeArray, BoundsFollowTheLowerBound)
{
    // Lower bound 2 with 3 elements makes 2, 3 and 4 the only valid indexes, so 1, 5 and -1 all
    // fail.
    Array numbers(SafeArrayCreateVector(VT_I4, 2, 3));
    ASSERT_TRUE(numbers);
    for (LONG i = 2; i <= 4; ++i) {
        const LONG value = i * 10;
        EXPECT_EQ(SafeArrayPutElement(numbers.get(), &i, &value), S_OK);
    }
    LONG value = 0;
    const LONG last = 4;
    ASSERT_EQ(SafeArrayGetElement(numbers.get(), &last, &value), S_OK);
    EXPECT_EQ(value, 40);
    for (const LONG outside : {1, 5, -1}) {
        EXPECT_EQ(SafeArrayGetElement(numbers.get(), &outside, &value), DISP_E_BADINDEX) << outside;
        EXPECT_EQ(SafeArrayPutElement(numbers.get(), &outside, &value), DISP_E_BADINDEX) << outside;
    }
    // With zero elements every index is out of range, and VT_NULL is refused as an element type.
    Array empty(SafeArrayCreateVector(VT_R8, 0, 0));
    const LONG zero = 0;
    double d;
    EXPECT_EQ(SafeArrayGetElement(empty.get(), &zero, &d), DISP_E_BADINDEX);
    EXPECT_EQ(SafeArrayCreateVector(VT_NULL, 0, 1), nullptr);
}

TEST(SafeArray, ElementsAreOwnedCopies)
{
    {
        auto object = platform::make_object<platform_test::TrackedObject>();
        Array objects(SafeArrayCreateVector(VT_DISPATCH, 0, 1));
        Array variants(SafeArrayCreateVector(VT_VARIANT, 0, 2));
        Array texts(SafeArrayCreateVector(VT_BSTR, 0, 1));
        const LONG first = 0, second = 1;

        ASSERT_EQ(SafeArrayPutElement(objects.get(), &first, object.get()), S_OK);
        // Storing the object in the array adds a reference: ours plus the array's.
        EXPECT_EQ(object->reference_count(), 2u);
        const platform::Variant object_value(static_cast<IDispatch*>(object.get()));
        ASSERT_EQ(SafeArrayPutElement(variants.get(), &first, &object_value), S_OK);
        const platform::Variant text_value(std::u16string_view(u"v"));
        ASSERT_EQ(SafeArrayPutElement(variants.get(), &second, &text_value), S_OK);
        // The BSTR is passed directly for a VT_BSTR array, where an element is a string and not a
        // Variant.
        ASSERT_EQ(SafeArrayPutElement(texts.get(), &first, text_value.bstrVal), S_OK);

        SAFEARRAY* raw_copy = nullptr;
        ASSERT_EQ(SafeArrayCopy(variants.get(), &raw_copy), S_OK);
        Array copy(raw_copy);
        EXPECT_EQ(object->reference_count(), 5u);  // ours, the variant, objects, variants, the copy

        platform::Variant read;
        ASSERT_EQ(SafeArrayGetElement(copy.get(), &second, &read), S_OK);
        EXPECT_EQ(variant_to_text(read), "BSTR:\"v\"");

        // Replacing an element releases the old one.
        ASSERT_EQ(SafeArrayPutElement(objects.get(), &first, nullptr), S_OK);
        // Putting nullptr over the element releases the old object, taking the count from 5 to 4.
        EXPECT_EQ(object->reference_count(), 4u);
    }
    // Leaving the scope destroys every array and Variant, and alive at 0 shows that each reference
    // was released.
    EXPECT_EQ(platform_test::TrackedObject::alive, 0);
}

}  // namespace

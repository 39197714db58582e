/*
 * Checks Variant value semantics: copies of dispatch pointers, strings and arrays are deep, while
 * by-reference variants are never owned and VariantCopyInd follows them. Table-driven cases then
 * cover VariantChangeType conversions, VarCmp comparisons, and the text forms of variant_to_text.
 * The text and by_reference helpers build inputs. A by_reference variant holds a raw address, so
 * its target must outlive it. TrackedObject::alive at 0 after a scope shows that every reference
 * was released.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/values.h"
#include "tests/platform/tracked_object.h"

namespace {

using platform::Variant;
using platform_test::TrackedObject;

Variant text(std::u16string_view s)
{
    return Variant(s);
}

// Sets VT_BYREF over the given type and stores the address as given. The caller keeps ownership of
// the target.
Variant by_reference(VARTYPE type, void* target)
{
    Variant v;
    v.vt = VARTYPE(VT_BYREF | type);
    v.byref = target;
    return v;
}

TEST(VariantOwnership, CopyIsDeepAndClearReleases)
{
    {
        auto object = platform::make_object<TrackedObject>();
        Variant original(static_cast<IDispatch*>(object.get()));
        // Building a Variant from the pointer adds a reference: ours plus the variant's.
        EXPECT_EQ(object->reference_count(), 2u);
        {
            Variant copy(original);
            EXPECT_EQ(copy.pdispVal, object.get());
            // The copy adds its own reference, and leaving its scope releases it back to 2.
            EXPECT_EQ(object->reference_count(), 3u);
        }
        EXPECT_EQ(object->reference_count(), 2u);

        Variant string = text(u"abc");
        Variant string_copy(string);
        // The copy holds a separate string with the same text.
        EXPECT_NE(string_copy.bstrVal, string.bstrVal);
        EXPECT_EQ(std::u16string_view(string_copy.bstrVal, SysStringLen(string_copy.bstrVal)), u"abc");

        // Copying over a value frees what the destination held.
        string_copy = original;
        EXPECT_EQ(string_copy.vt, VT_DISPATCH);
        // 3 counts ours, original and string_copy, whose string was freed by the assignment.
        EXPECT_EQ(object->reference_count(), 3u);
    }
    EXPECT_EQ(TrackedObject::alive, 0);
}

TEST(VariantOwnership, ArraysAreCopiedAndDestroyed)
{
    Variant array;
    array.vt = VT_ARRAY | VT_BSTR;
    // The variant takes this array as its own, so destroying it destroys the array.
    array.parray = SafeArrayCreateVector(VT_BSTR, 0, 2);
    const LONG first = 0;
    const platform::Bstr x(u"x");
    ASSERT_EQ(SafeArrayPutElement(array.parray, &first, x.get()), S_OK);
    Variant copy(array);
    // Copying the variant duplicates the array and its strings rather than sharing them.
    ASSERT_NE(copy.parray, array.parray);
    BSTR element = nullptr;
    ASSERT_EQ(SafeArrayGetElement(copy.parray, &first, &element), S_OK);
    EXPECT_EQ(std::u16string_view(element), u"x");
    // GetElement hands out a string of the caller's own, which is freed here.
    SysFreeString(element);
}

TEST(VariantOwnership, ByReferenceIsNeverTouched)
{
    {
        BSTR target = SysAllocString(u"kept");
        auto object = platform::make_object<TrackedObject>();
        IDispatch* object_target = object.get();
        {
            Variant string_ref = by_reference(VT_BSTR, &target);
            Variant object_ref = by_reference(VT_DISPATCH, &object_target);
            // Copying a by-reference variant copies only the address, so no string is made and no
            // reference is added.
            Variant copy(string_ref);
            EXPECT_EQ(copy.pbstrVal, &target);  // the same pointer, no new string
            EXPECT_EQ(object->reference_count(), 1u);
        }
        EXPECT_EQ(std::u16string_view(target), u"kept");
        EXPECT_EQ(object->reference_count(), 1u);
        // No variant owns target, so it is freed by hand once the variants are gone.
        SysFreeString(target);
    }
    EXPECT_EQ(TrackedObject::alive, 0);
}

TEST(VariantOwnership, CopyIndDereferences)
{
    LONG number = 3;
    const Variant number_ref = by_reference(VT_I4, &number);
    Variant copy;
    // The reference is followed: VT_BYREF | VT_I4 becomes a plain VT_I4 holding 3.
    ASSERT_EQ(VariantCopyInd(&copy, &number_ref), S_OK);
    EXPECT_EQ(copy.vt, VT_I4);
    EXPECT_EQ(copy.lVal, 3);

    BSTR target = SysAllocString(u"t");
    const Variant string_ref = by_reference(VT_BSTR, &target);
    ASSERT_EQ(VariantCopyInd(&copy, &string_ref), S_OK);
    EXPECT_EQ(copy.vt, VT_BSTR);
    EXPECT_NE(copy.bstrVal, target);  // a string of its own
    SysFreeString(target);

    Variant inner(LONG(9));
    const Variant variant_ref = by_reference(VT_VARIANT, &inner);
    // A reference to a Variant yields the inner variant's own type and value, I4 9.
    ASSERT_EQ(VariantCopyInd(&copy, &variant_ref), S_OK);
    EXPECT_EQ(copy.vt, VT_I4);
    EXPECT_EQ(copy.lVal, 9);
}

struct ChangeCase {
    const char* name;
    Variant source;
    VARTYPE target;
    HRESULT status;
    const char* result;  // variant_to_text of the result when it succeeds
};

TEST(VariantChangeType, ConvertsNumbersAndText)
{
    // Rounding is half to even: 2.5 gives 2 and 3.5 gives 4. 40000 exceeds SHORT's maximum of
    // 32767, and -1 is below UI1's range. 1e300 overflows R4 while infinity converts as infinity.
    // True converts to -1, any nonzero number to True, and text is parsed after surrounding spaces
    // are ignored.
    const ChangeCase cases[] = {
        {"empty to I2", Variant(), VT_I2, S_OK, "I2:0"},
        {"I2 to I4", Variant(SHORT(-5)), VT_I4, S_OK, "I4:-5"},
        {"I4 to I2 overflow", Variant(LONG(40000)), VT_I2, DISP_E_OVERFLOW, nullptr},
        {"I4 to UI1 negative", Variant(LONG(-1)), VT_UI1, DISP_E_OVERFLOW, nullptr},
        {"R8 half to even down", Variant(2.5), VT_I4, S_OK, "I4:2"},
        {"R8 half to even up", Variant(3.5), VT_I2, S_OK, "I2:4"},
        {"R8 to R4 overflow", Variant(1e300), VT_R4, DISP_E_OVERFLOW, nullptr},
        {"R8 largest float to R4", Variant(3.4028234663852886e38), VT_R4, S_OK, "R4:3.4028235e+38"},
        {"R8 infinity to R4", Variant(-std::numeric_limits<double>::infinity()), VT_R4, S_OK, "R4:-inf"},
        {"R4 to R8", Variant(0.5f), VT_R8, S_OK, "R8:0.5"},
        {"I4 to BOOL", Variant(LONG(7)), VT_BOOL, S_OK, "BOOL:True"},
        {"BOOL to I2", Variant::boolean(true), VT_I2, S_OK, "I2:-1"},
        {"text to I4", text(u" 42 "), VT_I4, S_OK, "I4:42"},
        {"text to R8", text(u"-1.5e2"), VT_R8, S_OK, "R8:-150"},
        {"text to BOOL", text(u"false"), VT_BOOL, S_OK, "BOOL:False"},
        {"word to I4", text(u"abc"), VT_I4, DISP_E_TYPEMISMATCH, nullptr},
        {"empty text to I4", text(u""), VT_I4, DISP_E_TYPEMISMATCH, nullptr},
        {"text too large", text(u"1e999"), VT_R8, DISP_E_OVERFLOW, nullptr},
        {"R8 to text", Variant(0.01), VT_BSTR, S_OK, "BSTR:\"0.01\""},
        {"I2 to text", Variant(SHORT(12)), VT_BSTR, S_OK, "BSTR:\"12\""},
    };
    for (const ChangeCase& c : cases) {
        Variant result;
        // result starts empty for each case, so only the conversion fills it.
        EXPECT_EQ(VariantChangeType(&result, &c.source, 0, c.target), c.status) << c.name;
        if (c.result) {
            EXPECT_EQ(variant_to_text(result), c.result) << c.name;
        }
    }
}

TEST(VariantChangeType, InPlaceAndThroughReference)
{
    Variant v = text(u"17");
    // Source and destination are the same variant, so the text is replaced by its SHORT value in
    // place.
    ASSERT_EQ(VariantChangeType(&v, &v, 0, VT_I2), S_OK);
    EXPECT_EQ(variant_to_text(v), "I2:17");

    LONG number = 300;
    const Variant number_ref = by_reference(VT_I4, &number);
    Variant converted;
    // The by-reference source is followed before converting: 300 becomes R8 300.
    ASSERT_EQ(VariantChangeType(&converted, &number_ref, 0, VT_R8), S_OK);
    EXPECT_EQ(variant_to_text(converted), "R8:300");
}

struct CompareCase {
    const char* name;
    Variant left, right;
    HRESULT expected;
};

TEST(VarCmp, AutomationComparisonRules)
{
    LONG one = 1;
    Variant one_in_variant(SHORT(1));
    Variant null_value;
    null_value.vt = VT_NULL;
    // Numbers compare by value across types. Empty acts as 0 against a number and as "" against
    // text, and null on either side gives VARCMP_NULL. Numeric text against a number compares as a
    // number, so 2 < "10". Text against text is case-sensitive, with "a" above "A". References are
    // followed, including to a Variant.
    const CompareCase cases[] = {
        {"I2 1 vs I4 1", Variant(SHORT(1)), Variant(LONG(1)), VARCMP_EQ},
        {"I2 1 vs R8 1.0", Variant(SHORT(1)), Variant(1.0), VARCMP_EQ},
        {"UI1 1 vs R4 1", Variant(BYTE(1)), Variant(1.0f), VARCMP_EQ},
        {"I4 2 vs I2 1", Variant(LONG(2)), Variant(SHORT(1)), VARCMP_GT},
        {"R8 0.5 vs I2 1", Variant(0.5), Variant(SHORT(1)), VARCMP_LT},
        {"empty vs I2 1", Variant(), Variant(SHORT(1)), VARCMP_LT},
        {"empty vs I2 0", Variant(), Variant(SHORT(0)), VARCMP_EQ},
        {"empty vs empty", Variant(), Variant(), VARCMP_EQ},
        {"empty vs empty text", Variant(), text(u""), VARCMP_EQ},
        {"empty vs text", Variant(), text(u"a"), VARCMP_LT},
        {"null vs I2", null_value, Variant(SHORT(1)), VARCMP_NULL},
        {"I2 vs null", Variant(SHORT(1)), null_value, VARCMP_NULL},
        {"text 1 vs I2 1", text(u"1"), Variant(SHORT(1)), VARCMP_EQ},
        {"I2 2 vs text 10", Variant(SHORT(2)), text(u"10"), VARCMP_LT},
        {"word vs I2", text(u"x"), Variant(SHORT(1)), DISP_E_TYPEMISMATCH},
        {"text vs text", text(u"abc"), text(u"abd"), VARCMP_LT},
        {"text case matters", text(u"a"), text(u"A"), VARCMP_GT},
        {"BOOL true vs I2 -1", Variant::boolean(true), Variant(SHORT(-1)), VARCMP_EQ},
        {"by reference I4 vs I2", by_reference(VT_I4, &one), Variant(SHORT(1)), VARCMP_EQ},
        {"by reference variant", by_reference(VT_VARIANT, &one_in_variant), Variant(LONG(1)), VARCMP_EQ},
    };
    for (const CompareCase& c : cases) EXPECT_EQ(VarCmp(&c.left, &c.right), c.expected) << c.name;

    auto object = platform::make_object<TrackedObject>();
    Variant object_value(static_cast<IDispatch*>(object.get()));
    // A dispatch object cannot be compared with a number and gives a type mismatch.
    EXPECT_EQ(VarCmp(&object_value, &one_in_variant), DISP_E_TYPEMISMATCH);
}

TEST(VariantText, TraceForms)
{
    LONG three = 3;
    Variant null_value;
    null_value.vt = VT_NULL;
    Variant null_string;
    null_string.vt = VT_BSTR;
    Variant array;
    array.vt = VT_ARRAY | VT_I4;
    // The array variant owns this array, and array_target points at the same array for the
    // by-reference case.
    array.parray = SafeArrayCreateVector(VT_I4, 0, 2);
    SAFEARRAY* array_target = array.parray;
    auto object = platform::make_object<TrackedObject>();

    // Each form is "TYPE:value". Floats print in shortest form, so 0.1f is 0.1, and strings are
    // quoted like json_quote. A null BSTR prints as null, arrays show their element type and
    // count, and references get a "BYREF " prefix.
    const std::pair<Variant, const char*> cases[] = {
        {Variant(SHORT(1)), "I2:1"},
        {Variant(LONG(16777215)), "I4:16777215"},
        {Variant(0.5f), "R4:0.5"},
        {Variant(0.1f), "R4:0.1"},
        {Variant(0.01), "R8:0.01"},
        {Variant(BYTE(5)), "UI1:5"},
        {Variant::boolean(true), "BOOL:True"},
        {Variant::boolean(false), "BOOL:False"},
        {text(u"tab\there \"q\" \\ caf\u00E9"), "BSTR:\"tab\\there \\\"q\\\" \\\\ caf\xC3\xA9\""},
        {text(std::u16string_view(u"\x01", 1)), "BSTR:\"\\u0001\""},
        {text(std::u16string_view(u"\xD800\x9B", 2)), "BSTR:\"\\ud800\\u009b\""},
        {null_string, "BSTR:null"},
        {Variant(), "EMPTY"},
        {null_value, "NULL"},
        {Variant(static_cast<IDispatch*>(object.get())), "DISPATCH"},
        {by_reference(VT_I4, &three), "BYREF I4:3"},
        {array, "ARRAY I4[2]"},
        {by_reference(VT_ARRAY | VT_I4, &array_target), "BYREF ARRAY I4[2]"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(variant_to_text(value), expected);
}

}  // namespace

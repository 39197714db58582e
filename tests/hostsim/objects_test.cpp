// The host's objects: what is set is given back, lists keep their order,
// keyed stores replace, new items come with their parts, views lead back.
#include <gtest/gtest.h>

#include "tests/hostsim/fake_model.h"

namespace {

using hostsim_test::as;
using hostsim_test::create;
using hostsim_test::reference;

using hostsim_test::label;

// The names of a reference list's entries, from its snapshot.
std::vector<std::string> names_in(IUnknown* list)
{
    // Each entry's text is expected to end in a closing quote, so the name is taken from just
    // after the first quote up to but not including the last character; for example, an entry text
    // of `X "a"` has its quote at 2 and yields the one-character name "a".
    std::vector<std::string> names;
    // Names come out in the order the snapshot lists the members, which is the list's own order,
    // so the comparisons below check positions.
    for (const auto& [position, entry] : hostsim::describe(list).members) {
        const std::size_t quote = entry.text.find('"');
        names.push_back(entry.text.substr(quote + 1, entry.text.size() - quote - 2));
    }
    return names;
}

class HostObjects : public ::testing::Test {
protected:
    // A host without a model: these tests only create objects and look at them, and nothing here
    // is ever built.
    hostsim::Host host{nullptr};
};

TEST_F(HostObjects, OrderedListsHonourBeforeAndAfter)
{
    // One call to Add: the name of a new variable reference and the before and after positions
    // passed with it.
    struct Insert {
        const char16_t* name;
        LONG before, after;
    };
    // Traces: "1,0 puts each in front" gives a, then b before a, then c before b, so c, b, a.
    // "before the n-th" puts c before entry 2 of a, b, giving a, c, b. "after the n-th" puts c
    // after entry 1, giving the same. Positions past the end (5 or 9 on a shorter list) fall back
    // to appending.
    const struct {
        const char* what;
        std::vector<Insert> inserts;
        std::vector<std::string> expected;
    } cases[] = {
        {"0,0 appends", {{u"a", 0, 0}, {u"b", 0, 0}, {u"c", 0, 0}}, {"a", "b", "c"}},
        {"1,0 into an empty list", {{u"a", 1, 0}}, {"a"}},
        {"1,0 puts each in front", {{u"a", 1, 0}, {u"b", 1, 0}, {u"c", 1, 0}}, {"c", "b", "a"}},
        {"before the n-th", {{u"a", 0, 0}, {u"b", 0, 0}, {u"c", 2, 0}}, {"a", "c", "b"}},
        {"after the n-th", {{u"a", 0, 0}, {u"b", 0, 0}, {u"c", 0, 1}}, {"a", "c", "b"}},
        {"past the end appends", {{u"a", 0, 0}, {u"b", 5, 0}, {u"c", 0, 9}}, {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        // Each case gets a fresh list, so entries never carry over from one case to the next.
        const ComPtr<IDDReferenceList> list = create<IDDReferenceList>(CLSID_DDReferenceList);
        for (const Insert& insert : c.inserts) {
            ComPtr<IDDReference> ref = reference(insert.name, DDItemKind::Variable);
            // Add takes the item and both positions through pointers, so addressable locals are
            // passed rather than the const case fields.
            IDDReference* item = ref.get();
            LONG before = insert.before, after = insert.after;
            ASSERT_EQ(list->Add(&item, &before, &after), S_OK) << c.what;
        }
        EXPECT_EQ(names_in(list.get()), c.expected) << c.what;
    }
}

TEST_F(HostObjects, KeyedStoresReplaceAndReadBackByKey)
{
    const ComPtr<IDDVarType> type = create<IDDVarType>(CLSID_DDVarType);
    ComPtr<IDDEnumValue> first = create<IDDEnumValue>(CLSID_DDEnumValue);
    ComPtr<IDDEnumValue> second = create<IDDEnumValue>(CLSID_DDEnumValue);
    IDDEnumValue* entry = first.get();
    // Enumeration entries are keyed by value: the second putref under key 5 must replace the
    // first, not add beside it.
    ASSERT_EQ(type->putref_Enumeration(5, &entry), S_OK);
    entry = second.get();
    ASSERT_EQ(type->putref_Enumeration(5, &entry), S_OK);
    ComPtr<IDDEnumValue> read;
    ASSERT_EQ(type->get_Enumeration(5, read.put()), S_OK);
    EXPECT_EQ(read.get(), second.get());
    // Key 6 was never set, so the read still succeeds but hands back a null pointer rather than an
    // error.
    ASSERT_EQ(type->get_Enumeration(6, read.put()), S_OK);
    EXPECT_FALSE(read) << "a value without an entry has none";

    // Min and max values are keyed by index as well; the second put at index 0 replaces the value
    // 2 with 3.
    LONG index = 0;
    platform::Variant low{SHORT{2}}, high{LONG{16777215}}, replaced{SHORT{3}};
    ASSERT_EQ(type->put_MinValue(&index, &low), S_OK);
    ASSERT_EQ(type->put_MinValue(&index, &replaced), S_OK);
    ASSERT_EQ(type->put_MaxValue(&index, &high), S_OK);
    // The snapshot text keeps each variant's own type, so the SHORT reads back as I2 and the LONG
    // as I4 and neither is widened.
    const hostsim::Node node = hostsim::describe(type.get());
    std::map<std::string, std::string> members;
    for (const auto& [key, value] : node.members) members[key] = value.text;
    EXPECT_EQ(members["MinValue(0)"], "I2:3");
    EXPECT_EQ(members["MaxValue(0)"], "I4:16777215");
    EXPECT_EQ(members["Enumeration(5)"], label(second.get()));

    const ComPtr<IDDVariable> variable = create<IDDVariable>(CLSID_DDVariable);
    ComPtr<IDDClassFlags> flags;
    ASSERT_EQ(variable->get_Class(flags.put()), S_OK);
    // A variable's class flags accept indices 0 through 12; -1 and 13 lie just outside that range
    // and are refused with DISP_E_BADINDEX.
    for (LONG i : {0, 12}) EXPECT_EQ(flags->put_Flag(&i, VARIANT_TRUE), S_OK) << i;
    for (LONG i : {-1, 13}) EXPECT_EQ(flags->put_Flag(&i, VARIANT_TRUE), DISP_E_BADINDEX) << i;
}

TEST_F(HostObjects, NewItemsComeWithTheirPartsAndKeepThem)
{
    const ComPtr<IDDVariable> variable = create<IDDVariable>(CLSID_DDVariable);
    ComPtr<IDDClassFlags> flags, flags_again;
    ComPtr<IDDVarType> type, type_again;
    // Two reads of Class give one object: the part is made once with the variable and then kept.
    ASSERT_EQ(variable->get_Class(flags.put()), S_OK);
    ASSERT_EQ(variable->get_Class(flags_again.put()), S_OK);
    ASSERT_EQ(variable->get_Type(type.put()), S_OK);
    ASSERT_TRUE(flags && type);
    EXPECT_EQ(flags.get(), flags_again.get());
    // The host numbers its own parts right after the variable: type, then class flags.
    const std::string number = label(variable.get()).substr(std::string("DDVariable#").size());
    EXPECT_EQ(label(type.get()), "DDVarType#" + std::to_string(std::stol(number) + 1));
    EXPECT_EQ(label(flags.get()), "DDClassFlags#" + std::to_string(std::stol(number) + 2));
    // Handling takes only indices 0 and 1, so index 2 is the first one out of range.
    for (LONG i : {0, 1}) EXPECT_EQ(variable->put_Handling(&i, VARIANT_TRUE), S_OK);
    LONG third = 2;
    EXPECT_EQ(variable->put_Handling(&third, VARIANT_TRUE), DISP_E_BADINDEX);

    // A fresh type set on the variable is the one it gives from then on.
    const ComPtr<IDDVarType> fresh = create<IDDVarType>(CLSID_DDVarType);
    // The type that was made with the variable is replaced, and each later get_Type gives back the
    // object that was set.
    ASSERT_EQ(variable->putref_Type(fresh.get()), S_OK);
    ASSERT_EQ(variable->get_Type(type_again.put()), S_OK);
    EXPECT_EQ(type_again.get(), fresh.get());

    const ComPtr<IDDCommand> command = create<IDDCommand>(CLSID_DDCommand);
    ComPtr<IDDTransactions> transactions, transactions_again;
    ASSERT_EQ(command->get_Transactions(transactions.put()), S_OK);
    ASSERT_EQ(command->get_Transactions(transactions_again.put()), S_OK);
    ASSERT_TRUE(transactions);
    EXPECT_EQ(transactions.get(), transactions_again.get());
    // The command's transactions part exists from the start, but it holds no members.
    EXPECT_TRUE(hostsim::describe(transactions.get()).members.empty());

    const ComPtr<IDDMethod> method = create<IDDMethod>(CLSID_DDMethod);
    ComPtr<IDDMethodClassFlags> method_flags;
    ASSERT_EQ(method->get_Class(method_flags.put()), S_OK);
    // Method class flags take indices 0 through 10, one fewer than a variable's class flags.
    for (LONG i : {0, 10}) EXPECT_EQ(method_flags->put_Flag(&i, VARIANT_TRUE), S_OK);
    LONG eleventh = 11;
    EXPECT_EQ(method_flags->put_Flag(&eleventh, VARIANT_TRUE), DISP_E_BADINDEX);

    // Every other new object starts empty.
    const ComPtr<IDDTransaction> transaction = create<IDDTransaction>(CLSID_DDTransaction);
    ComPtr<IDDDataItems> request;
    ASSERT_EQ(transaction->get_Request(request.put()), S_OK);
    // The request is not made with the transaction: it reads back as null until one is set.
    EXPECT_FALSE(request);
    const ComPtr<IDDDataItems> items = create<IDDDataItems>(CLSID_DDDataItems);
    ASSERT_EQ(transaction->putref_Request(items.get()), S_OK);
    ASSERT_EQ(transaction->get_Request(request.put()), S_OK);
    EXPECT_EQ(request.get(), items.get());
}

TEST_F(HostObjects, GenericViewsLeadToTheSameObjects)
{
    const ComPtr<IDDVariable> variable = create<IDDVariable>(CLSID_DDVariable);
    const ComPtr<IDDReference> ref = reference(u"flow_units", DDItemKind::Variable);
    // The reference is set first so that the item view has a reference to give back.
    ASSERT_EQ(variable->putref_Reference(ref.get()), S_OK);
    ComPtr<IDDItem> view, view_again;
    ASSERT_EQ(variable->get_Item(view.put()), S_OK);
    ASSERT_EQ(variable->get_Item(view_again.put()), S_OK);
    ASSERT_TRUE(view);
    // Repeated get_Item calls give back a single view object, not a new one each time.
    EXPECT_EQ(view.get(), view_again.get());

    ComPtr<IDDReference> view_ref;
    ComPtr<IDispatch> as_variable, as_array, as_collection, as_method;
    ASSERT_EQ(view->get_Reference(view_ref.put()), S_OK);
    ASSERT_EQ(view->get_Variable(as_variable.put()), S_OK);
    ASSERT_EQ(view->get_Array(as_array.put()), S_OK);
    ASSERT_EQ(view->get_Collection(as_collection.put()), S_OK);
    ASSERT_EQ(view->get_Method(as_method.put()), S_OK);
    EXPECT_EQ(view_ref.get(), ref.get());
    EXPECT_EQ(as<IDDVariable>(as_variable).get(), variable.get());
    // Only the getter matching the object's own kind gives something; the other three succeed but
    // leave their pointers null.
    EXPECT_FALSE(as_array || as_collection || as_method) << "a variable has no other views";

    const ComPtr<IDDArray> array = create<IDDArray>(CLSID_DDArray);
    // The same view check runs for an array and a method, and each view's matching getter leads
    // back to the object it was taken from.
    ASSERT_EQ(array->get_Item(view.put()), S_OK);
    ASSERT_EQ(view->get_Array(as_array.put()), S_OK);
    EXPECT_EQ(as<IDDArray>(as_array).get(), array.get());
    const ComPtr<IDDMethod> method = create<IDDMethod>(CLSID_DDMethod);
    ASSERT_EQ(method->get_Item(view.put()), S_OK);
    ASSERT_EQ(view->get_Method(as_method.put()), S_OK);
    EXPECT_EQ(as<IDDMethod>(as_method).get(), method.get());
}

TEST_F(HostObjects, ArrayElementsEnumerateInListOrder)
{
    const ComPtr<IDDArrayElements> list = create<IDDArrayElements>(CLSID_DDArrayElements);
    std::vector<ComPtr<IDDArrayElement>> elements;
    // The indices are deliberately out of sorted order, so the enumeration must follow insertion
    // order rather than index order.
    for (SHORT index : {4, 2, 9}) {
        elements.push_back(create<IDDArrayElement>(CLSID_DDArrayElement));
        ASSERT_EQ(elements.back()->put_Index(index), S_OK);
        IDDArrayElement* item = elements.back().get();
        // Zero for both before and after appends, so the list ends up 4, 2, 9.
        LONG zero = 0;
        ASSERT_EQ(list->Add(&item, &zero, &zero), S_OK);
    }
    platform::Variant holder;
    // The enumerator is reached through Invoke with DISPID_NEWENUM and comes back in the variant
    // as an unknown pointer.
    ASSERT_EQ(list->Invoke(DISPID_NEWENUM, DISPATCH_METHOD | DISPATCH_PROPERTYGET, nullptr, 0, &holder), S_OK);
    ComPtr<IEnumVARIANT> enumerator;
    ASSERT_TRUE(holder.vt == VT_UNKNOWN && holder.punkVal);
    ASSERT_EQ(holder.punkVal->QueryInterface(IEnumVARIANT::iid, enumerator.put_void()), S_OK);
    std::vector<SHORT> seen;
    for (;;) {
        platform::Variant entry;
        ULONG fetched = 0;
        // The loop ends when Next stops returning S_OK or fetches nothing, which is how the end of
        // the list shows.
        if (enumerator->Next(1, &entry, &fetched) != S_OK || fetched == 0) break;
        ComPtr<IDDArrayElement> element;
        // Each fetched entry carries a dispatch pointer, which is queried for the element
        // interface.
        ASSERT_EQ(entry.pdispVal->QueryInterface(IDDArrayElement::iid, element.put_void()), S_OK);
        SHORT index = -1;
        ASSERT_EQ(element->get_Index(&index), S_OK);
        seen.push_back(index);
    }
    EXPECT_EQ(seen, (std::vector<SHORT>{4, 2, 9}));
    // Any dispatch id other than the enumerator's, such as 7, is reported as
    // DISP_E_MEMBERNOTFOUND.
    EXPECT_EQ(list->Invoke(7, DISPATCH_METHOD, nullptr, 0, &holder), DISP_E_MEMBERNOTFOUND);
}

TEST_F(HostObjects, CharArraysHoldBytesOfTheirSize)
{
    const ComPtr<IDDCharArray> chars = create<IDDCharArray>(CLSID_DDCharArray);
    LONG size = 3, at = 0, past = 3;
    // Setting the size to 3 gives three bytes, and each starts at zero; the byte preset to 1 is
    // overwritten by the read.
    ASSERT_EQ(chars->SetSize(&size), S_OK);
    BYTE byte = 1;
    ASSERT_EQ(chars->GetByte(&at, &byte), S_OK);
    EXPECT_EQ(byte, 0);
    platform::Bstr text(u"hello");
    // The five-character string is cut to the array's size of 3, so it reads back as "hel".
    ASSERT_EQ(chars->SetString(text.ref()), S_OK);
    platform::Bstr back;
    ASSERT_EQ(chars->GetString(back.put()), S_OK);
    EXPECT_EQ(back.view(), u"hel");
    // The valid byte positions are 0 through 2, so position 3, equal to the size, is out of range.
    EXPECT_EQ(chars->GetByte(&past, &byte), DISP_E_BADINDEX);
}

}  // namespace

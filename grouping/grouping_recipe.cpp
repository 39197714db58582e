// The grouping engines: item arrays, collections, unit, refresh and
// write-as-one relations. Every list is read back from the item before each
// insertion: the host decides which list the item holds at each moment.
#include "grouping/grouping_recipe.h"

#include "frame/host_calls.h"
#include "frame/references.h"

namespace pelmora {

using platform::Bstr;

namespace {

// Unwraps the host's out-parameter to the item being built. A null pointer or a null item throws
// HostFailure with missing_object_status, so the build ends before any property is set.
template <class T>
T* item_object(T** Obj)
{
    if (!Obj || !*Obj) throw HostFailure{missing_object_status};
    return *Obj;
}

// A new reference naming the variable, appended to the list the getter gives.
template <class Owner>
void add_variable(Owner* owner, HRESULT (Owner::*list)(IDDVariableList**), const char16_t* variable)
{
    // The ComPtr keeps the new reference alive until Add returns. Add takes the address of a raw
    // pointer, hence the copy into raw.
    const ComPtr<IDDReference> reference = define_reference(variable, DDItemKind::Variable);
    IDDReference* raw = reference.get();
    check(get<IDDVariableList>(owner, list)->Add(&raw));
}

}  // namespace

// Each description becomes one element. A non-null item is turned into a reference of the given
// kind, while a null item runs the lookup against Kernel and ComponentModel, which is the only use
// of those two parameters here. For example, element(3, u"net_total", collection, ...) takes the
// first branch, and a found_element for index 3 takes the second.
HRESULT build_array(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDArray** Obj, const char16_t* help,
                    std::span<const ElementDescription> elements)
{
    return guarded([&] {
        IDDArray* array = item_object(Obj);
        check(array->put_Help(Bstr(help).get()));
        // The new list must be in place before the loop, since each Add goes to the list that
        // get_Elements returns.
        check(array->putref_Elements(create<IDDArrayElements>(CLSID_DDArrayElements).get()));
        for (const ElementDescription& e : elements) {
            const ComPtr<IDDArrayElement> element = create<IDDArrayElement>(CLSID_DDArrayElement);
            check(element->put_Index(e.index));
            if (e.item) {
                check(element->putref_Reference(define_reference(e.item, e.kind).get()));
            } else if (const ComPtr<IDDReference> found = look_up(Kernel, ComponentModel, e.path)) {
                check(element->putref_Reference(found.get()));
            }
            check(element->put_Description(Bstr(e.description).get()));
            check(element->put_Help(Bstr(e.help).get()));
            IDDArrayElement* raw = element.get();
            LONG before = 0, after = 0;  // append
            check(get<IDDArrayElements>(array, &IDDArray::get_Elements)->Add(&raw, &before, &after));
        }
    });
}

// Members always name a variable directly, so unlike build_array no lookup runs and no kernel is
// needed. An empty table leaves an empty member list after the label and help are set.
HRESULT build_collection(IDDCollection** Obj, const char16_t* label, const char16_t* help,
                         std::span<const MemberDescription> members)
{
    return guarded([&] {
        IDDCollection* collection = item_object(Obj);
        check(collection->put_Label(Bstr(label).get()));
        check(collection->put_Help(Bstr(help).get()));
        check(collection->putref_Members(create<IDDCollectionMembers>(CLSID_DDCollectionMembers).get()));
        for (const MemberDescription& m : members) {
            const ComPtr<IDDCollectionMember> member = create<IDDCollectionMember>(CLSID_DDCollectionMember);
            check(member->put_Name(Bstr(m.name).get()));
            check(member->putref_Reference(define_reference(m.variable, DDItemKind::Variable).get()));
            check(member->put_Description(Bstr(m.description).get()));
            check(member->put_Help(Bstr(m.help).get()));
            IDDCollectionMember* raw = member.get();
            check(get<IDDCollectionMembers>(collection, &IDDCollection::get_Members)->Add(&raw));
        }
    });
}

// The unit reference goes in through its raw pointer's address. Then a new list receives one
// variable reference per governed name, in table order; an empty table leaves that list empty.
HRESULT build_unit_relation(IDDUnitRelation** Obj, const char16_t* unit, std::span<const RelationVariables> governed)
{
    return guarded([&] {
        IDDUnitRelation* relation = item_object(Obj);
        const ComPtr<IDDReference> units = define_reference(unit, DDItemKind::Variable);
        IDDReference* raw = units.get();
        check(relation->putref_Unit(&raw));
        check(relation->putref_Variables(create<IDDVariableList>(CLSID_DDVariableList).get()));
        for (const char16_t* variable : governed) add_variable(relation, &IDDUnitRelation::get_Variables, variable);
    });
}

// The trigger list is created only after every refreshed variable has been added. A failure while
// filling the refreshed list therefore leaves the trigger list the item already held.
HRESULT build_refresh_relation(IDDRefreshRelation** Obj, std::span<const RelationVariables> refreshed,
                               std::span<const RelationVariables> triggers)
{
    return guarded([&] {
        IDDRefreshRelation* relation = item_object(Obj);
        check(relation->putref_RefreshedVariables(create<IDDVariableList>(CLSID_DDVariableList).get()));
        for (const char16_t* variable : refreshed)
            add_variable(relation, &IDDRefreshRelation::get_RefreshedVariables, variable);
        check(relation->putref_TriggerVariables(create<IDDVariableList>(CLSID_DDVariableList).get()));
        for (const char16_t* variable : triggers)
            add_variable(relation, &IDDRefreshRelation::get_TriggerVariables, variable);
    });
}

// Only resolved paths add members, so the list can be shorter than the table. With three paths of
// which the second finds nothing, the list holds the first and third, in that order.
HRESULT build_write_as_one(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDWriteAsOneRelation** Obj,
                           std::span<const Lookup> members)
{
    return guarded([&] {
        IDDWriteAsOneRelation* relation = item_object(Obj);
        check(relation->putref_Members(create<IDDWriteAsOneMembers>(CLSID_DDWriteAsOneMembers).get()));
        for (const Lookup& path : members) {
            const ComPtr<IDDReference> found = look_up(Kernel, ComponentModel, path);
            if (!found) continue;
            const ComPtr<IDDWriteAsOneMember> member = create<IDDWriteAsOneMember>(CLSID_DDWriteAsOneMember);
            check(member->putref_Reference(found.get()));
            IDDWriteAsOneMember* raw = member.get();
            LONG before = 0, after = 0;  // append
            check(get<IDDWriteAsOneMembers>(relation, &IDDWriteAsOneRelation::get_Members)->Add(&raw, &before, &after));
        }
    });
}

}  // namespace pelmora

// Registration of the catalogue with the host's component model.
#include "frame/catalogue.h"

#include "frame/host_calls.h"
#include "frame/references.h"

namespace pelmora {

namespace {

// An argument the host must give for the operation to run at all.
template <class T>
void need_argument(T* argument)
{
    if (!argument) throw HostFailure{missing_object_status};
}

// Registers one item: its object and a reference naming it, the reference
// also appended to `list` when the kind is listed there, the item added to
// the item table. The host calls run in exactly this order; every object
// made or fetched here is released on return, on failure too.
template <class Item>
void register_item(IDDComponentModel* model, REFCLSID item_class, std::u16string_view name, DDItemKind kind,
                   IDDReferenceList* list)
{
    const ComPtr<Item> item = create<Item>(item_class);

    const ComPtr<IDDReference> reference = define_reference(name, kind);

    if (list) {
        IDDReference* entry = reference.get();
        LONG before = 0, after = 0;  // append
        check(list->Add(&entry, &before, &after));
    }

    check(item->putref_Reference(reference.get()));

    const ComPtr<IDDItems> items = get<IDDItems>(model, &IDDComponentModel::get_Items);
    const ComPtr<IDDItem> view = get<IDDItem>(item.get(), &Item::get_Item);
    IDDItem* added = view.get();
    check(items->Add(&added));
}

// Registers every entry of a table, in table order.
template <class Item, class Table>
void register_all(IDDComponentModel* model, const Table& table, REFCLSID item_class, DDItemKind kind,
                  IDDReferenceList* list)
{
    for (const auto& entry : table) register_item<Item>(model, item_class, entry.name, kind, list);
}

}  // namespace

HRESULT GenRegisterVariable(IDDComponentModel* ComponentModel, std::u16string_view Name)
{
    return guarded([&] {
        need_argument(ComponentModel);
        register_item<IDDVariable>(ComponentModel, CLSID_DDVariable, Name, DDItemKind::Variable, nullptr);
    });
}

HRESULT GenInitVariables(IDDComponentModel* ComponentModel, IDDReferenceList*, IDDReferenceList*)
{
    return guarded([&] {
        need_argument(ComponentModel);
        for (const auto& entry : variable_catalogue) check(GenRegisterVariable(ComponentModel, entry.name));
    });
}

HRESULT GenInitCommands(IDDComponentModel* ComponentModel, IDDReferenceList* CommandList, IDDReferenceList*)
{
    return guarded([&] {
        need_argument(ComponentModel);
        need_argument(CommandList);
        register_all<IDDCommand>(ComponentModel, command_catalogue, CLSID_DDCommand, DDItemKind::Command, CommandList);
    });
}

HRESULT GenInitCollections(IDDComponentModel* ComponentModel, IDDReferenceList*, IDDReferenceList*)
{
    return guarded([&] {
        need_argument(ComponentModel);
        register_all<IDDCollection>(ComponentModel, collection_catalogue, CLSID_DDCollection, DDItemKind::Collection,
                                    nullptr);
    });
}

HRESULT GenInitMenus(IDDComponentModel* ComponentModel, IDDReferenceList*, IDDReferenceList*)
{
    return guarded([&] {
        need_argument(ComponentModel);
        register_all<IDDMenu>(ComponentModel, menu_catalogue, CLSID_DDMenu, DDItemKind::Menu, nullptr);
    });
}

HRESULT GenInitEditDisplays(IDDComponentModel* ComponentModel, IDDReferenceList*, IDDReferenceList*)
{
    return guarded([&] {
        need_argument(ComponentModel);
        register_all<IDDEditDisplay>(ComponentModel, edit_display_catalogue, CLSID_DDEditDisplay,
                                     DDItemKind::EditDisplay, nullptr);
    });
}

HRESULT GenInitMethods(IDDComponentModel* ComponentModel, IDDReferenceList*, IDDReferenceList*)
{
    return guarded([&] {
        need_argument(ComponentModel);
        register_all<IDDMethod>(ComponentModel, method_catalogue, CLSID_DDMethod, DDItemKind::Method, nullptr);
    });
}

// Unit relations, then refresh relations, both listed in RelationList; the
// write-as-one relation last and in no list.
HRESULT GenInitRelations(IDDComponentModel* ComponentModel, IDDReferenceList*, IDDReferenceList* RelationList)
{
    return guarded([&] {
        need_argument(ComponentModel);
        need_argument(RelationList);
        register_all<IDDUnitRelation>(ComponentModel, unit_relation_catalogue, CLSID_DDUnitRelation,
                                      DDItemKind::UnitRelation, RelationList);
        register_all<IDDRefreshRelation>(ComponentModel, refresh_relation_catalogue, CLSID_DDRefreshRelation,
                                         DDItemKind::RefreshRelation, RelationList);
        register_all<IDDWriteAsOneRelation>(ComponentModel, write_as_one_catalogue, CLSID_DDWriteAsOneRelation,
                                            DDItemKind::WriteAsOneRelation, nullptr);
    });
}

HRESULT GenInitArrays(IDDComponentModel* ComponentModel, IDDReferenceList*, IDDReferenceList*)
{
    return guarded([&] {
        need_argument(ComponentModel);
        register_all<IDDArray>(ComponentModel, array_catalogue, CLSID_DDArray, DDItemKind::ItemArray, nullptr);
    });
}

}  // namespace pelmora

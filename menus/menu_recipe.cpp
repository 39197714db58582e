// The menu and edit-display engine.
#include "menus/menu_recipe.h"

#include <utility>

#include "frame/host_calls.h"
#include "frame/references.h"

namespace pelmora {
inline namespace menu_recipe {

using platform::Bstr;

namespace {

// The named item's fresh reference, or what the entry's path finds (none after a failed lookup).
template <class Entry>
ComPtr<IDDReference> reference_of(IDDKernel* kernel, IDDComponentModel* component_model, const Entry& entry)
{
    // Only a primary-variable entry has no name; a named entry gets a fresh reference on every
    // build.
    if (entry.name) return define_reference(entry.name, entry.kind);
    // A lookup that finds nothing yields an empty pointer, so the caller hands the item a null
    // reference.
    return look_up(kernel, component_model, entry.path);
}

void set_qualifiers(IDDMenuItem* item, MenuQualifiers qualifiers)
{
    // The fixed pair order is why DisplayValue is set before ReadOnly; with DisplayValue |
    // ReadOnly (value 3) both calls are made, with NoQualifier neither.
    for (auto [flag, index] :
         {std::pair{DisplayValue, DDMenuQualifier::DisplayValue}, std::pair{ReadOnly, DDMenuQualifier::ReadOnly}}) {
        if (!(qualifiers & flag)) continue;
        // put_Qualifier takes the code by pointer, so it needs a local lvalue.
        LONG code = to_code(index);
        // A failed call ends the whole build; build_menu then returns that status, leaving this
        // item unadded.
        check(item->put_Qualifier(&code, VARIANT_TRUE));
    }
}

void append_entry(IDDKernel* kernel, IDDComponentModel* component_model, IDDMenu* menu, const MenuEntry& entry)
{
    // Each entry gets a new item whose reference and qualifiers are set before it joins the list.
    const ComPtr<IDDMenuItem> item = create<IDDMenuItem>(CLSID_DDMenuItem);
    const ComPtr<IDDReference> reference = reference_of(kernel, component_model, entry);
    check(item->putref_Reference(reference.get()));
    set_qualifiers(item.get(), entry.qualifiers);
    // The list is read back from the menu on each append, so items go into whatever list
    // build_menu attached.
    const ComPtr<IDDMenuItems> list = get<IDDMenuItems>(menu, &IDDMenu::get_Items);
    IDDMenuItem* raw = item.get();
    LONG before = 0, after = 0;  // append
    check(list->Add(&raw, &before, &after));
}

using ListGetter = HRESULT (IDDEditDisplay::*)(IDDEditDisplayItems**);
using ListSetter = HRESULT (IDDEditDisplay::*)(IDDEditDisplayItems*);

// A fresh list, filled from the last entry to the first, each inserted at the
// front; an entry's reference is found before the entry is made.
void fill_list(IDDKernel* kernel, IDDComponentModel* component_model, IDDEditDisplay* display, ListSetter set_list,
               ListGetter get_list, std::span<const EditDisplayEntry> entries)
{
    // Attaching a new list replaces what an earlier build left, so rebuilding does not accumulate
    // items.
    const ComPtr<IDDEditDisplayItems> fresh = create<IDDEditDisplayItems>(CLSID_DDEditDisplayItems);
    check((display->*set_list)(fresh.get()));
    // Walking backwards while inserting in front restores table order: entries A, B, C give [C],
    // then [B, C], then [A, B, C].
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const ComPtr<IDDReference> reference = reference_of(kernel, component_model, *entry);
        const ComPtr<IDDEditDisplayItem> item = create<IDDEditDisplayItem>(CLSID_DDEditDisplayItem);
        check(item->putref_Reference(reference.get()));
        const ComPtr<IDDEditDisplayItems> list = get<IDDEditDisplayItems>(display, get_list);
        IDDEditDisplayItem* raw = item.get();
        LONG before = 1, after = 0;  // in front
        check(list->Add(&raw, &before, &after));
    }
}

}  // namespace

HRESULT build_menu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj, const char16_t* label,
                   std::span<const MenuEntry> entries)
{
    return guarded([&] {
        // A null Obj or null *Obj fails before any host call, so nothing on the menu is touched.
        if (!Obj || !*Obj) throw HostFailure{missing_object_status};
        IDDMenu* menu = *Obj;
        check(menu->put_Label(Bstr(label).get()));
        const ComPtr<IDDMenuItems> fresh = create<IDDMenuItems>(CLSID_DDMenuItems);
        // The fresh list must be attached before appending, because append_entry fetches it back
        // through get_Items.
        check(menu->putref_Items(fresh.get()));
        // An empty table leaves the menu with its label and an empty list.
        for (const MenuEntry& entry : entries) append_entry(Kernel, ComponentModel, menu, entry);
    });
}

HRESULT build_edit_display(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDEditDisplay** Obj,
                           const char16_t* label, std::span<const EditDisplayEntry> edit_items,
                           std::span<const EditDisplayEntry> display_items)
{
    return guarded([&] {
        // Same guard as build_menu: no host call happens without a display object.
        if (!Obj || !*Obj) throw HostFailure{missing_object_status};
        IDDEditDisplay* display = *Obj;
        check(display->put_Label(Bstr(label).get()));
        // The edit list is built first; if it fails, the display-item list is never replaced.
        fill_list(Kernel, ComponentModel, display, &IDDEditDisplay::putref_EditItems, &IDDEditDisplay::get_EditItems,
                  edit_items);
        fill_list(Kernel, ComponentModel, display, &IDDEditDisplay::putref_DisplayItems,
                  &IDDEditDisplay::get_DisplayItems, display_items);
    });
}

}  // namespace menu_recipe
}  // namespace pelmora

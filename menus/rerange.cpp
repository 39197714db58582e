// The re-range edit display and the hot-key menu that opens it.
#include "frame/builders.h"
#include "menus/menu_recipe.h"

namespace pelmora {

namespace {

// Edit items: a write-as-one relation named range_wao and the DIGITAL_UNITS primary variable. In
// this form primary_variable also takes a kind list, edit_item_kinds here.
constexpr EditDisplayEntry rerange_edit_items[] = {
    named(u"range_wao", DDItemKind::WriteAsOneRelation),
    primary_variable(u"DIGITAL_UNITS", edit_item_kinds, 6651, 30),
};

// The sensor limits go in the second list, which build_edit_display receives after the edit items,
// and are passed with the variables kind rather than edit_item_kinds.
constexpr EditDisplayEntry rerange_display_items[] = {
    primary_variable(u"LOWER_SENSOR_LIMIT", variables, 6655, 30),
    primary_variable(u"UPPER_SENSOR_LIMIT", variables, 6656, 30),
};

// The hot-key menu's only entry opens the rerange edit display built above, so both routines in
// this file describe one path.
constexpr MenuEntry hot_key_entries[] = {
    edit_display(u"rerange"),
};

}  // namespace

HRESULT ComputeEditDisplayAttrs_rerange(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDEditDisplay** Obj)
{
    return build_edit_display(Kernel, ComponentModel, Obj,
                              u"Range values|fr|Valeurs échelle|de|Werte Meßspannen|kt|rennzi hanni",
                              rerange_edit_items, rerange_display_items);
}

HRESULT ComputeMenuAttrs_hot_key(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    return build_menu(Kernel, ComponentModel, Obj, u"Hot key|fr|Touche rapide|de|Blitztaste|kt|holtutoki-",
                      hot_key_entries);
}

}  // namespace pelmora

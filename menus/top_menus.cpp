// The top of the menu tree: the online menu and the device setup under it.
#include "frame/builders.h"
#include "menus/menu_recipe.h"

namespace pelmora {

namespace {

// The top menu opens device_setup and then shows four primary values read-only. Their numbers,
// 5275 to 5278, differ from those given to the same names in basic_setup (4904, 4905) and
// process_variables (5215).
constexpr MenuEntry root_menu_entries[] = {
    menu(u"device_setup"),
    primary_variable(u"DIGITAL_VALUE", 5275, 30, DisplayValue | ReadOnly),
    primary_variable(u"ANALOG_VALUE", 5276, 30, DisplayValue | ReadOnly),
    primary_variable(u"LOWER_RANGE_VALUE", 5277, 30, DisplayValue | ReadOnly),
    primary_variable(u"UPPER_RANGE_VALUE", 5278, 30, DisplayValue | ReadOnly),
};

// Of the five submenus, only review is given a qualifier, ReadOnly; the other four pass none.
constexpr MenuEntry device_setup_entries[] = {
    menu(u"process_variables"), menu(u"diag_service"),     menu(u"basic_setup"),
    menu(u"detailed_setup"),    menu(u"review", ReadOnly),
};

}  // namespace

HRESULT ComputeMenuAttrs_root_menu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    // The label holds the default text, then language pairs; here the de text is the same as the
    // default.
    return build_menu(Kernel, ComponentModel, Obj, u"Online|fr|Exploitation|de|Online|kt|onnrainn", root_menu_entries);
}

HRESULT ComputeMenuAttrs_device_setup(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    return build_menu(Kernel, ComponentModel, Obj,
                      u"Device setup|fr|Config. instrument|de|Geräte Einstellng|kt|debaisu seltutoaltupu",
                      device_setup_entries);
}

}  // namespace pelmora

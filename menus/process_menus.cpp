// The live process values and the basic setup, with the flow units and the
// user-defined special units.
#include "frame/builders.h"
#include "menus/menu_recipe.h"

namespace pelmora {

namespace {

// Every leaf entry here is shown and read-only; the TotalizerMenu submenu is the one entry with no
// qualifier. primary_variable takes a name, two numbers and the qualifiers, and ANALOG_VALUE
// appears with other numbers in root_menu.
constexpr MenuEntry process_variables_entries[] = {
    variable(u"flow_value", DisplayValue | ReadOnly),
    variable(u"flow_percent_range", DisplayValue | ReadOnly),
    primary_variable(u"ANALOG_VALUE", 5215, 30, DisplayValue | ReadOnly),
    menu(u"TotalizerMenu"),
    variable(u"pulse_output_value", DisplayValue | ReadOnly),
};

// The upper range value comes before the lower one.
constexpr MenuEntry basic_setup_entries[] = {
    variable(u"tag", DisplayValue),
    menu(u"flow_units_config"),
    variable(u"flow_tube_size"),
    primary_variable(u"UPPER_RANGE_VALUE", 4904, 30, DisplayValue),
    primary_variable(u"LOWER_RANGE_VALUE", 4905, 30, DisplayValue),
    variable(u"flow_tube_calibration_number"),
    variable(u"flow_damping_value", DisplayValue),
};

// flow_units is shown but, unlike the process values, not marked ReadOnly, and special_units nests
// one level down, so the chain runs basic_setup, flow_units_config, special_units.
constexpr MenuEntry flow_units_config_entries[] = {
    variable(u"flow_units", DisplayValue),
    menu(u"special_units"),
};

// The same five special-unit variables appear with DisplayValue | ReadOnly in the review list and
// unqualified in the upload list; here they carry no qualifier.
constexpr MenuEntry special_units_entries[] = {
    variable(u"special_vol_unit"),        variable(u"special_base_vol_unit"),  variable(u"special_unit_conv_number"),
    variable(u"special_base_time_units"), variable(u"special_flow_rate_unit"),
};

}  // namespace

HRESULT ComputeMenuAttrs_process_variables(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    // The label is one string: a default text, then pairs of a language code (fr, de, kt) and its
    // text, all joined by '|'; build_menu gets it as written.
    return build_menu(Kernel, ComponentModel, Obj,
                      u"Process variables|fr|Variables procédé|de|Prozeßvariablen|kt|purosesu bariaburu",
                      process_variables_entries);
}

HRESULT ComputeMenuAttrs_basic_setup(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    return build_menu(Kernel, ComponentModel, Obj,
                      u"Basic setup|fr|Config. de base|de|Grundeinstellung|kt|be-siltuku seltutoaltupu",
                      basic_setup_entries);
}

HRESULT ComputeMenuAttrs_flow_units_config(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    // This label and the one for special_units have no '|' segments, so they carry only the
    // default text.
    return build_menu(Kernel, ComponentModel, Obj, u"Flow Units", flow_units_config_entries);
}

HRESULT ComputeMenuAttrs_special_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    return build_menu(Kernel, ComponentModel, Obj, u"Special Units", special_units_entries);
}

}  // namespace pelmora

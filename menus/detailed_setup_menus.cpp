// The detailed setup branch: additional parameters, the local display,
// signal processing and the device information.
#include "frame/builders.h"
#include "menus/menu_recipe.h"

namespace pelmora {

namespace {

// Entries become menu items in this order; CfgOutputMenu's table is in output_menus.cpp, and
// electronics_univ_trim also appears in the diagnostics trims table, each listing getting its own
// item with a fresh reference.
constexpr MenuEntry detailed_setup_entries[] = {
    menu(u"CharacterizeMenu"), menu(u"CfgOutputMenu"),           menu(u"loi_menu"),
    menu(u"SigProcMenu"),      method(u"electronics_univ_trim"), menu(u"DeviceInfo"),
};

// The three sensor-limit entries carry DisplayValue | ReadOnly, so each gets two put_Qualifier
// calls, DisplayValue first; the first two entries carry no qualifier and get no such call.
constexpr MenuEntry CharacterizeMenu_entries[] = {
    variable(u"coil_drive_frequency"),
    variable(u"density_value"),
    variable(u"flow_upper_sensor_limit", DisplayValue | ReadOnly),
    variable(u"flow_lower_sensor_limit", DisplayValue | ReadOnly),
    variable(u"flow_minimum_span", DisplayValue | ReadOnly),
};

// Every entry carries DisplayValue alone, so each item gets exactly one put_Qualifier call.
constexpr MenuEntry loi_menu_entries[] = {
    variable(u"loi_lang", DisplayValue),
    variable(u"loi_flow_display", DisplayValue),
    variable(u"loi_tot_display", DisplayValue),
    variable(u"loi_display_lock", DisplayValue),
};

// coil_drive_frequency is also listed under CharacterizeMenu; each listing makes a separate menu
// item with its own reference, and neither carries a qualifier.
constexpr MenuEntry SigProcMenu_entries[] = {
    variable(u"operate_mode"),    menu(u"man_config_dsp_menu"),    variable(u"coil_drive_frequency"),
    variable(u"low_flow_cutoff"), variable(u"flow_damping_value"),
};

// None of these four entries carries a qualifier, so building this menu makes no put_Qualifier
// call.
constexpr MenuEntry man_config_dsp_menu_entries[] = {
    variable(u"signal_processing_status"),
    variable(u"signal_processing_samples"),
    variable(u"signal_processing_percent"),
    variable(u"signal_processing_limit"),
};

// Only manufacturer_id is also ReadOnly; the two submenu entries at the end carry no qualifier.
constexpr MenuEntry DeviceInfo_entries[] = {
    variable(u"manufacturer_id", DisplayValue | ReadOnly),
    variable(u"tag", DisplayValue),
    variable(u"descriptor", DisplayValue),
    variable(u"message", DisplayValue),
    variable(u"date", DisplayValue),
    variable(u"device_id", DisplayValue),
    variable(u"flow_sensor_serial_number", DisplayValue),
    variable(u"flow_tube_tag", DisplayValue),
    variable(u"write_protect", DisplayValue),
    menu(u"RevisionMenu"),
    menu(u"MeterMaterialMenu"),
};

// Each entry is DisplayValue only.
constexpr MenuEntry RevisionMenu_entries[] = {
    variable(u"universal_revision", DisplayValue),
    variable(u"transmitter_revision", DisplayValue),
    variable(u"software_revision", DisplayValue),
    variable(u"final_assembly_number", DisplayValue),
};

// No qualifiers here, so every entry of this menu is a bare item with only a reference.
constexpr MenuEntry MeterMaterialMenu_entries[] = {
    variable(u"vtl_flow_flange_type"), variable(u"vtl_flow_flange_material"), variable(u"electrode_type"),
    variable(u"electrode_material"),   variable(u"liner_material"),
};

}  // namespace

HRESULT ComputeMenuAttrs_detailed_setup(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    // The whole label, separators included, goes to put_Label as one BSTR; build_menu does not
    // split it.
    return build_menu(Kernel, ComponentModel, Obj,
                      u"Detailed setup|fr|Config détaillée|de|Komplett-Setup|kt|syousai seltutoaltupu",
                      detailed_setup_entries);
}

HRESULT ComputeMenuAttrs_CharacterizeMenu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    return build_menu(Kernel, ComponentModel, Obj, u"Additional Params", CharacterizeMenu_entries);
}

HRESULT ComputeMenuAttrs_loi_menu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    return build_menu(Kernel, ComponentModel, Obj, u"LOI Config", loi_menu_entries);
}

HRESULT ComputeMenuAttrs_SigProcMenu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    return build_menu(Kernel, ComponentModel, Obj, u"Signal Processing", SigProcMenu_entries);
}

HRESULT ComputeMenuAttrs_man_config_dsp_menu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    return build_menu(Kernel, ComponentModel, Obj, u"Man Config DSP", man_config_dsp_menu_entries);
}

HRESULT ComputeMenuAttrs_DeviceInfo(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    return build_menu(Kernel, ComponentModel, Obj, u"Device Info", DeviceInfo_entries);
}

HRESULT ComputeMenuAttrs_RevisionMenu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    return build_menu(Kernel, ComponentModel, Obj, u"Revision No.", RevisionMenu_entries);
}

HRESULT ComputeMenuAttrs_MeterMaterialMenu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    // Like every function here, this returns S_OK or the status of the first failed host call,
    // with earlier settings left in place.
    return build_menu(Kernel, ComponentModel, Obj, u"Construction Materals", MeterMaterialMenu_entries);
}

}  // namespace pelmora

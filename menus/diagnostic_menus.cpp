// The diagnostics and service branch, with the calibration and test/status
// menus that stand beside it.
#include "frame/builders.h"
#include "menus/menu_recipe.h"

namespace pelmora {

namespace {

// statusMethod is listed here and again in flow_root_diag; no entry carries a qualifier.
constexpr MenuEntry diag_service_entries[] = {
    variable(u"diagnostic_hand_0"), menu(u"basic_diag_menu"), menu(u"advanced_diag_menu"),
    menu(u"diag_variables_menu"),   menu(u"trim_menu"),       method(u"statusMethod"),
};

// loop_test also appears in AnalogOutputMenu, so two menus each hold their own item for that
// method.
constexpr MenuEntry basic_diag_menu_entries[] = {
    method(u"flow_self_test"), method(u"loop_test"),           method(u"fixed_frequency_mode"),
    menu(u"empty_pipe_menu"),  variable(u"temperature_value"),
};

// ep_value is read-only here and in diag_variables_menu; the set level and trigger counts are
// DisplayValue only.
constexpr MenuEntry empty_pipe_menu_entries[] = {
    variable(u"ep_value", DisplayValue | ReadOnly),
    variable(u"ep_set_level_value", DisplayValue),
    variable(u"ep_trigger_counts", DisplayValue),
};

// Holds only submenu entries, and the cal_verif_Q506i_menu table is not in this branch's files.
constexpr MenuEntry advanced_diag_menu_entries[] = {
    menu(u"cal_verif_Q506i_menu"),
    menu(u"AO_verify_menu"),
};

// The method and its result variable sit side by side, neither qualified.
constexpr MenuEntry AO_verify_menu_entries[] = {
    method(u"ao_verify_method"),
    variable(u"ao_fb_result"),
};

// The six value entries each get two qualifier calls, DisplayValue then ReadOnly; the final
// submenu entry gets none.
constexpr MenuEntry diag_variables_menu_entries[] = {
    variable(u"ep_value", DisplayValue | ReadOnly),
    variable(u"temperature_value", DisplayValue | ReadOnly),
    variable(u"line_noise_value", DisplayValue | ReadOnly),
    variable(u"snr_5hz_value", DisplayValue | ReadOnly),
    variable(u"snr_37hz_value", DisplayValue | ReadOnly),
    variable(u"signal_power_value", DisplayValue | ReadOnly),
    menu(u"results_Q506i_menu"),
};

// The trims; the calibration menu lists the same.
constexpr MenuEntry trim_entries[] = {
    method(u"dac_trim"),  method(u"scaled_dac_trim"),       method(u"electronics_trim"),
    method(u"auto_zero"), method(u"electronics_univ_trim"),
};

// A two-method menu; both methods are also reachable through diag_service and basic_diag_menu.
constexpr MenuEntry flow_root_diag_entries[] = {
    method(u"statusMethod"),
    method(u"flow_self_test"),
};

}  // namespace

HRESULT ComputeMenuAttrs_diag_service(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    return build_menu(Kernel, ComponentModel, Obj, u"Diagnostics", diag_service_entries);
}

HRESULT ComputeMenuAttrs_basic_diag_menu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    return build_menu(Kernel, ComponentModel, Obj, u"Basic Diagnostics", basic_diag_menu_entries);
}

HRESULT ComputeMenuAttrs_empty_pipe_menu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    return build_menu(Kernel, ComponentModel, Obj, u"Empty Pipe Limits", empty_pipe_menu_entries);
}

HRESULT ComputeMenuAttrs_advanced_diag_menu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    return build_menu(Kernel, ComponentModel, Obj, u"Advanced Diagnostics", advanced_diag_menu_entries);
}

HRESULT ComputeMenuAttrs_AO_verify_menu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    return build_menu(Kernel, ComponentModel, Obj, u"4-20 mA Verify", AO_verify_menu_entries);
}

HRESULT ComputeMenuAttrs_diag_variables_menu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    return build_menu(Kernel, ComponentModel, Obj, u"Diagnostic Variables", diag_variables_menu_entries);
}

HRESULT ComputeMenuAttrs_trim_menu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    // Shares trim_entries with the calibration menu, so both get the same five method items in the
    // same order.
    return build_menu(Kernel, ComponentModel, Obj, u"Trims", trim_entries);
}

HRESULT ComputeMenuAttrs_calibration(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    // Only the label differs from trim_menu; the label string is passed whole to put_Label.
    return build_menu(Kernel, ComponentModel, Obj, u"Calibration|fr|Etalonnage|de|Einstellung|kt|kyaribure-syonn",
                      trim_entries);
}

HRESULT ComputeMenuAttrs_flow_root_diag(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    // The entries are methods, so each item gets only a reference, no qualifier.
    return build_menu(Kernel, ComponentModel, Obj, u"Test/Status", flow_root_diag_entries);
}

}  // namespace pelmora

// The output configuration branch: analog and pulse output, digital I/O,
// totalizer and HART output with the variable mapping.
#include "frame/builders.h"
#include "menus/menu_recipe.h"

namespace pelmora {

namespace {

// analog_standard_mode appears here unqualified and again in AnalogOutputMenu as DisplayValue |
// ReadOnly; each listing gets its own item.
constexpr MenuEntry CfgOutputMenu_entries[] = {
    menu(u"AnalogOutputMenu"),      menu(u"pulse_output_config"), menu(u"dio_config_menu"),
    variable(u"reverse_flow_mode"), menu(u"TotalizerMenu"),       variable(u"analog_standard_mode"),
    menu(u"flow_root_hart"),
};

// The first three entries have no name, so each build looks up dynamic_variables[1].member; the
// two numbers are the line and column cited when that lookup finds nothing.
constexpr MenuEntry AnalogOutputMenu_entries[] = {
    primary_variable(u"UPPER_RANGE_VALUE", 4870, 30, DisplayValue),
    primary_variable(u"LOWER_RANGE_VALUE", 4871, 30, DisplayValue),
    primary_variable(u"ANALOG_VALUE", 4872, 30, DisplayValue | ReadOnly),
    variable(u"flow_alarm_select", DisplayValue | ReadOnly),
    method(u"loop_test"),
    method(u"dac_trim"),
    method(u"scaled_dac_trim"),
    variable(u"analog_standard_mode", DisplayValue | ReadOnly),
};

// All four entries are unqualified.
constexpr MenuEntry pulse_output_config_entries[] = {
    variable(u"pulse_scaling"),
    variable(u"pulse_width_value"),
    variable(u"po_mode"),
    method(u"fixed_frequency_mode"),
};

// Two unqualified variables.
constexpr MenuEntry dio_config_menu_entries[] = {
    variable(u"dio_input_option_1"),
    variable(u"dio_output_option_2"),
};

// Only the totals are read-only; the units variable and the three methods carry no qualifier.
constexpr MenuEntry TotalizerMenu_entries[] = {
    variable(u"gross_total_units"),
    variable(u"gross_total_value", DisplayValue | ReadOnly),
    variable(u"net_total_value", DisplayValue | ReadOnly),
    variable(u"reverse_total_value", DisplayValue | ReadOnly),
    method(u"StartTotalizer"),
    method(u"StopTotalizer"),
    method(u"ResetTotalizer"),
};

// Every variable carries DisplayValue; the leading submenu entry carries none.
constexpr MenuEntry flow_root_hart_entries[] = {
    menu(u"dynamicVarsMenu"),
    variable(u"polling_address", DisplayValue),
    variable(u"request_preambles", DisplayValue),
    variable(u"response_preambles", DisplayValue),
    variable(u"burst_mode_select", DisplayValue),
    variable(u"burst_command_number", DisplayValue),
};

// Both mapping codes are DisplayValue only, so they stay editable.
constexpr MenuEntry dynamicVarsMenu_entries[] = {
    variable(u"tertiary_variable_code", DisplayValue),
    variable(u"fourth_variable_code", DisplayValue),
};

}  // namespace

HRESULT ComputeMenuAttrs_CfgOutputMenu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    return build_menu(Kernel, ComponentModel, Obj, u"Configure Output", CfgOutputMenu_entries);
}

HRESULT ComputeMenuAttrs_AnalogOutputMenu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    return build_menu(Kernel, ComponentModel, Obj, u"Analog Output", AnalogOutputMenu_entries);
}

HRESULT ComputeMenuAttrs_pulse_output_config(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    return build_menu(Kernel, ComponentModel, Obj, u"Pulse Output", pulse_output_config_entries);
}

HRESULT ComputeMenuAttrs_dio_config_menu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    return build_menu(Kernel, ComponentModel, Obj, u"DI/DO Output", dio_config_menu_entries);
}

HRESULT ComputeMenuAttrs_TotalizerMenu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    return build_menu(Kernel, ComponentModel, Obj, u"Totalizer Setup", TotalizerMenu_entries);
}

HRESULT ComputeMenuAttrs_flow_root_hart(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    return build_menu(Kernel, ComponentModel, Obj, u"HART Output", flow_root_hart_entries);
}

HRESULT ComputeMenuAttrs_dynamicVarsMenu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    // Returns S_OK or the first failed host call's status.
    return build_menu(Kernel, ComponentModel, Obj, u"Variable Mapping", dynamicVarsMenu_entries);
}

}  // namespace pelmora

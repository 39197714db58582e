// The flowmeter's own variables: not built yet. Each routine leaves the object as the host gave it.
#include "frame/builders.h"

namespace pelmora {

// Variables
HRESULT ComputeVarAttrs_analog_standard_mode(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_auto_trim_resistance(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_auto_trim_value(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_coil_drive_frequency(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_density_units(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_density_value(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_dio_available(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_dio_ctrl_1(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_dio_ctrl_2(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_dio_input_option_1(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_dio_input_option_2(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_dio_output_option_1(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_dio_output_option_2(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_electrode_material(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_electrode_type(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_flow_alarm_select(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_flow_analog_value(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_flow_damping_value(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_flow_lower_range_value(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_flow_lower_sensor_limit(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_flow_minimum_span(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_flow_percent_range(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_flow_sensor_serial_number(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_flow_tube_calibration_number(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_flow_tube_size(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_flow_tube_tag(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_flow_units(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_flow_upper_range_value(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_flow_upper_sensor_limit(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_flow_value(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_gross_total_units(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_gross_total_value(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_high_alarm_level(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_high_saturation_level(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_liner_material(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_loi_display_lock(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_loi_flow_display(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_loi_lang(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_loi_tot_display(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_low_alarm_level(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_low_flow_cutoff(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_low_saturation_level(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_net_total_value(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_operate_mode(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_po_mode(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_pulse_output_test(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_pulse_output_units(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_pulse_output_value(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_pulse_scaling(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_pulse_scaling_units(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_pulse_width_value(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_reverse_flow_mode(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_reverse_total_value(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_signal_processing_limit(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_signal_processing_percent(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_signal_processing_samples(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_signal_processing_status(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_special_base_time_units(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_special_base_vol_unit(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_special_flow_rate_unit(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_special_unit_conv_number(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_special_vol_unit(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_total_control(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_transfer_function(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_vtl_flow_flange_material(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_vtl_flow_flange_type(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_vtl_flow_meter_installation(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}

}  // namespace pelmora

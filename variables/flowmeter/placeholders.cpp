// The flowmeter's own variables: not built yet. Each routine leaves the object as the host gave it.
#include "frame/builders.h"

namespace pelmora {

// Variables
HRESULT ComputeVarAttrs_analog_standard_mode(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_ao_fb_result(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_ao_fb_tst_value_0(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_ao_fb_tst_value_1(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_ao_fb_tst_value_2(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_ao_fb_tst_value_3(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_ao_fb_tst_value_4(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_ao_fb_units(IDDKernel*, IDDComponentModel*, IDDVariable**)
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
HRESULT ComputeVarAttrs_coil_induct_deviation(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_coil_induct_deviation_units(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_coil_induct_fingerprint(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_coil_induct_result(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_coil_induct_units(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_coil_induct_value(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_coil_resist_fingerprint(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_coil_resist_result(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_coil_resist_units(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_coil_resist_value(IDDKernel*, IDDComponentModel*, IDDVariable**)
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
HRESULT ComputeVarAttrs_diagnostic_hand_0(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_diagnostic_hand_1(IDDKernel*, IDDComponentModel*, IDDVariable**)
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
HRESULT ComputeVarAttrs_elect_resist_fingerprint(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_elect_resist_result(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_elect_resist_units(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_elect_resist_value(IDDKernel*, IDDComponentModel*, IDDVariable**)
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
HRESULT ComputeVarAttrs_empty_pipe_mode(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_ep_level_units(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_ep_set_level_value(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_ep_trigger_counts(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_ep_value(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_fingerprint_select(IDDKernel*, IDDComponentModel*, IDDVariable**)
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
HRESULT ComputeVarAttrs_int_flow_sim_dev_units(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_int_flow_sim_dev_value(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_int_sim_ref_value(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_int_sim_result(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_int_sim_value(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_int_sim_value_units(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_Line_noise_units(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_line_noise_value(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_meter_verif_criteria(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_meter_verif_ep_lim(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_meter_verif_flowing_lim(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_meter_verif_no_flow_lim(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_meter_verif_result(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_meter_verif_test_cond_in(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_meter_verif_test_cond_out(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_meter_verif_test_scope(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_signal_power_units(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_signal_power_value(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_snr_5hz_value(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_snr_37hz_value(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_sn_ratio_units(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_temperature_units(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_temperature_value(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}

}  // namespace pelmora

// The review list: the device's settings and identity, every one shown and
// not editable from here.
#include "frame/builders.h"
#include "menus/menu_recipe.h"

namespace pelmora {

namespace {

// All 72 entries carry DisplayValue | ReadOnly, so the whole list shows values and edits none. The
// list holds each of the 57 variables in upload_variables_entries, in another order, plus 15 that
// the upload list lacks: device_type, the two sensor limits, flow_minimum_span, transfer_function,
// operate_mode, flow_alarm_select, write_protect, manufacturer_id, device_id, the three revisions,
// burst_mode_select and request_preambles. A variable added to the upload list and not here would
// leave this list no longer covering it. Some entries, such as the meter verification limits, are
// editable in their own menus and appear here only to be read.
constexpr MenuEntry review_entries[] = {
    variable(u"device_type", DisplayValue | ReadOnly),
    variable(u"flow_units", DisplayValue | ReadOnly),
    variable(u"gross_total_units", DisplayValue | ReadOnly),
    variable(u"flow_upper_range_value", DisplayValue | ReadOnly),
    variable(u"flow_lower_range_value", DisplayValue | ReadOnly),
    variable(u"flow_upper_sensor_limit", DisplayValue | ReadOnly),
    variable(u"flow_lower_sensor_limit", DisplayValue | ReadOnly),
    variable(u"flow_minimum_span", DisplayValue | ReadOnly),
    variable(u"transfer_function", DisplayValue | ReadOnly),
    variable(u"low_flow_cutoff", DisplayValue | ReadOnly),
    variable(u"flow_tube_size", DisplayValue | ReadOnly),
    variable(u"flow_tube_tag", DisplayValue | ReadOnly),
    variable(u"flow_tube_calibration_number", DisplayValue | ReadOnly),
    variable(u"density_units", DisplayValue | ReadOnly),
    variable(u"density_value", DisplayValue | ReadOnly),
    variable(u"empty_pipe_mode", DisplayValue | ReadOnly),
    variable(u"ep_set_level_value", DisplayValue | ReadOnly),
    variable(u"ep_trigger_counts", DisplayValue | ReadOnly),
    variable(u"meter_verif_no_flow_lim", DisplayValue | ReadOnly),
    variable(u"meter_verif_flowing_lim", DisplayValue | ReadOnly),
    variable(u"meter_verif_ep_lim", DisplayValue | ReadOnly),
    variable(u"diagnostic_hand_0", DisplayValue | ReadOnly),
    variable(u"reverse_flow_mode", DisplayValue | ReadOnly),
    variable(u"flow_sensor_serial_number", DisplayValue | ReadOnly),
    variable(u"tertiary_variable_code", DisplayValue | ReadOnly),
    variable(u"fourth_variable_code", DisplayValue | ReadOnly),
    variable(u"pulse_scaling_units", DisplayValue | ReadOnly),
    variable(u"pulse_scaling", DisplayValue | ReadOnly),
    variable(u"pulse_width_value", DisplayValue | ReadOnly),
    variable(u"po_mode", DisplayValue | ReadOnly),
    variable(u"dio_input_option_1", DisplayValue | ReadOnly),
    variable(u"dio_output_option_2", DisplayValue | ReadOnly),
    variable(u"total_control", DisplayValue | ReadOnly),
    variable(u"flow_damping_value", DisplayValue | ReadOnly),
    variable(u"operate_mode", DisplayValue | ReadOnly),
    variable(u"coil_drive_frequency", DisplayValue | ReadOnly),
    variable(u"signal_processing_status", DisplayValue | ReadOnly),
    variable(u"signal_processing_samples", DisplayValue | ReadOnly),
    variable(u"signal_processing_percent", DisplayValue | ReadOnly),
    variable(u"signal_processing_limit", DisplayValue | ReadOnly),
    variable(u"special_vol_unit", DisplayValue | ReadOnly),
    variable(u"special_base_vol_unit", DisplayValue | ReadOnly),
    variable(u"special_unit_conv_number", DisplayValue | ReadOnly),
    variable(u"special_base_time_units", DisplayValue | ReadOnly),
    variable(u"special_flow_rate_unit", DisplayValue | ReadOnly),
    variable(u"flow_alarm_select", DisplayValue | ReadOnly),
    variable(u"analog_standard_mode", DisplayValue | ReadOnly),
    variable(u"write_protect", DisplayValue | ReadOnly),
    variable(u"manufacturer_id", DisplayValue | ReadOnly),
    variable(u"device_id", DisplayValue | ReadOnly),
    variable(u"tag", DisplayValue | ReadOnly),
    variable(u"descriptor", DisplayValue | ReadOnly),
    variable(u"message", DisplayValue | ReadOnly),
    variable(u"date", DisplayValue | ReadOnly),
    variable(u"vtl_flow_meter_installation", DisplayValue | ReadOnly),
    variable(u"loi_lang", DisplayValue | ReadOnly),
    variable(u"loi_display_lock", DisplayValue | ReadOnly),
    variable(u"loi_flow_display", DisplayValue | ReadOnly),
    variable(u"loi_tot_display", DisplayValue | ReadOnly),
    variable(u"vtl_flow_flange_type", DisplayValue | ReadOnly),
    variable(u"vtl_flow_flange_material", DisplayValue | ReadOnly),
    variable(u"electrode_type", DisplayValue | ReadOnly),
    variable(u"electrode_material", DisplayValue | ReadOnly),
    variable(u"liner_material", DisplayValue | ReadOnly),
    variable(u"universal_revision", DisplayValue | ReadOnly),
    variable(u"transmitter_revision", DisplayValue | ReadOnly),
    variable(u"software_revision", DisplayValue | ReadOnly),
    variable(u"polling_address", DisplayValue | ReadOnly),
    variable(u"burst_mode_select", DisplayValue | ReadOnly),
    variable(u"request_preambles", DisplayValue | ReadOnly),
    variable(u"response_preambles", DisplayValue | ReadOnly),
    variable(u"final_assembly_number", DisplayValue | ReadOnly),
};

}  // namespace

// This menu is reached from device_setup, whose entry for it also carries ReadOnly, on top of the
// per-entry flags above.
HRESULT ComputeMenuAttrs_review(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    // The label follows the same '|'-joined default-then-language-pairs form as the other
    // multi-language labels.
    return build_menu(Kernel, ComponentModel, Obj, u"Review|fr|Visualisation|de|Ueberblick|kt|rebyu-", review_entries);
}

}  // namespace pelmora

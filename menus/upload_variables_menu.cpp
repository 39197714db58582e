// The upload list that the host's standard upload entries name: the
// configuration and identity variables, none with a qualifier.
#include "frame/builders.h"
#include "menus/menu_recipe.h"

namespace pelmora {

namespace {

// All 57 variables pass with no qualifier, unlike their DisplayValue | ReadOnly twins in the
// review list, which contains every one of them. Identity and status items such as device_id,
// manufacturer_id, the revisions and write_protect appear only in review and not here. Changing
// this list changes what the host's standard upload entries cover.
constexpr MenuEntry upload_variables_entries[] = {
    variable(u"polling_address"),
    variable(u"message"),
    variable(u"tag"),
    variable(u"descriptor"),
    variable(u"date"),
    variable(u"final_assembly_number"),
    variable(u"flow_damping_value"),
    variable(u"special_base_vol_unit"),
    variable(u"special_base_time_units"),
    variable(u"special_unit_conv_number"),
    variable(u"special_flow_rate_unit"),
    variable(u"special_vol_unit"),
    variable(u"flow_units"),
    variable(u"density_units"),
    variable(u"density_value"),
    variable(u"gross_total_units"),
    variable(u"flow_tube_size"),
    variable(u"flow_upper_range_value"),
    variable(u"flow_lower_range_value"),
    variable(u"flow_sensor_serial_number"),
    variable(u"tertiary_variable_code"),
    variable(u"fourth_variable_code"),
    variable(u"response_preambles"),
    variable(u"vtl_flow_flange_type"),
    variable(u"vtl_flow_flange_material"),
    variable(u"vtl_flow_meter_installation"),
    variable(u"liner_material"),
    variable(u"electrode_type"),
    variable(u"electrode_material"),
    variable(u"flow_tube_tag"),
    variable(u"coil_drive_frequency"),
    variable(u"pulse_scaling_units"),
    variable(u"pulse_scaling"),
    variable(u"pulse_width_value"),
    variable(u"low_flow_cutoff"),
    variable(u"signal_processing_status"),
    variable(u"signal_processing_samples"),
    variable(u"signal_processing_percent"),
    variable(u"signal_processing_limit"),
    variable(u"flow_tube_calibration_number"),
    variable(u"total_control"),
    variable(u"empty_pipe_mode"),
    variable(u"analog_standard_mode"),
    variable(u"reverse_flow_mode"),
    variable(u"diagnostic_hand_0"),
    variable(u"ep_trigger_counts"),
    variable(u"ep_set_level_value"),
    variable(u"po_mode"),
    variable(u"loi_lang"),
    variable(u"loi_display_lock"),
    variable(u"loi_flow_display"),
    variable(u"loi_tot_display"),
    variable(u"meter_verif_no_flow_lim"),
    variable(u"meter_verif_flowing_lim"),
    variable(u"meter_verif_ep_lim"),
    variable(u"dio_input_option_1"),
    variable(u"dio_output_option_2"),
};

}  // namespace

HRESULT ComputeMenuAttrs_upload_variables(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    // The label is a single text with no '|' language segments, so every language gets the same
    // wording.
    return build_menu(Kernel, ComponentModel, Obj, u"write variables", upload_variables_entries);
}

}  // namespace pelmora

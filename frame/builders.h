// Every builder and method body of the description, reached only through the
// dispatch tables of frame/catalogue.cpp.
#pragma once

#include "host/interfaces.h"

namespace pelmora {

// Variables
HRESULT ComputeVarAttrs_unique_device_type_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                IDDVariable** Obj);
// Every variable builder takes the same three parameters and differs only by name, so all of them
// fit one function-pointer type. A definition must match this signature exactly and sit in
// namespace pelmora. Otherwise it declares a separate function, and any reference to the declared
// name fails at link time.
HRESULT ComputeVarAttrs_vantorell_model_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
// Results come back as an HRESULT, where the sign bit marks failure. S_OK is 0 and S_FALSE is 1,
// and SUCCEEDED accepts both, so a check written as equality with S_OK treats S_FALSE as an error
// while SUCCEEDED does not.
HRESULT ComputeVarAttrs_vantorell_analytical_model_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                        IDDVariable** Obj);
// Obj is a pointer to an interface pointer, so the builder hands its result back by writing into
// the caller's IDDVariable* slot, not through the return value. The caller passes the address of
// its own pointer variable so that the write reaches it.
HRESULT ComputeVarAttrs_dorvik_model_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_tallis_model_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
// Kernel and ComponentModel come first, in the same order, in every Compute builder in this
// header. A dispatcher can therefore call any family with the same leading arguments; only the
// type behind the last parameter changes.
HRESULT ComputeVarAttrs_units_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_transfer_function_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_material_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_alarm_selection_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
// write_protect_code here and write_protect further down are two separate symbols. Any reference
// selects one of them by exact spelling, so renaming either means updating every place that names
// it.
HRESULT ComputeVarAttrs_write_protect_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_company_identification_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                    IDDVariable** Obj);
HRESULT ComputeVarAttrs_burst_mode_control_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                IDDVariable** Obj);
// physical_signaling_codes here and physical_signaling_code below differ only in the final letter.
// Their signatures are identical, so using one where the other was meant still compiles and links;
// the compiler cannot tell them apart.
HRESULT ComputeVarAttrs_physical_signaling_codes(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                 IDDVariable** Obj);
HRESULT ComputeVarAttrs_flag_assignment(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_operating_mode_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_analog_output_numbers_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                   IDDVariable** Obj);
HRESULT ComputeVarAttrs_response_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_comm_status(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_device_status(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_manufacturer_id(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_device_type(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_request_preambles(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_universal_revision(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_transmitter_revision(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_software_revision(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_hardware_revision(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_physical_signaling_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                IDDVariable** Obj);
HRESULT ComputeVarAttrs_device_flags(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_device_id(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_polling_address(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_tag(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_message(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_descriptor(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_date(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_write_protect(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_private_label_distributor(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                  IDDVariable** Obj);
HRESULT ComputeVarAttrs_final_assembly_number(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
// The transmitter_variable_code builders are four separate functions, suffixed 1 to 4, because the
// shared signature has no parameter that could carry an index. A further slot would need its own
// declaration and definition.
HRESULT ComputeVarAttrs_transmitter_variable_code_1(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                    IDDVariable** Obj);
HRESULT ComputeVarAttrs_transmitter_variable_code_2(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                    IDDVariable** Obj);
HRESULT ComputeVarAttrs_transmitter_variable_code_3(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                    IDDVariable** Obj);
HRESULT ComputeVarAttrs_transmitter_variable_code_4(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                    IDDVariable** Obj);
HRESULT ComputeVarAttrs_eeprom_select(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
// The five xmtr_specific_status builders are suffixed 0 to 4, while the transmitter_variable_code
// group above starts at 1. The same suffix number does not mark the same position in both groups.
HRESULT ComputeVarAttrs_xmtr_specific_status_0(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_xmtr_specific_status_1(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_xmtr_specific_status_2(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_xmtr_specific_status_3(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_xmtr_specific_status_4(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_primary_variable_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_secondary_variable_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                IDDVariable** Obj);
HRESULT ComputeVarAttrs_tertiary_variable_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_fourth_variable_code(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_response_preambles(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_burst_command_number(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_burst_mode_select(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_analog_standard_mode(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_ao_fb_result(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
// ao_fb_tst_value also runs from 0 to 4, five builders in all. Each one is referenced on its own,
// like the other numbered groups.
HRESULT ComputeVarAttrs_ao_fb_tst_value_0(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_ao_fb_tst_value_1(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_ao_fb_tst_value_2(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_ao_fb_tst_value_3(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_ao_fb_tst_value_4(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_ao_fb_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_auto_trim_resistance(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_auto_trim_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_coil_drive_frequency(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_coil_induct_deviation(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_coil_induct_deviation_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                    IDDVariable** Obj);
HRESULT ComputeVarAttrs_coil_induct_fingerprint(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                IDDVariable** Obj);
HRESULT ComputeVarAttrs_coil_induct_result(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_coil_induct_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_coil_induct_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_coil_resist_fingerprint(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                IDDVariable** Obj);
HRESULT ComputeVarAttrs_coil_resist_result(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_coil_resist_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_coil_resist_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_density_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_density_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
// diagnostic_hand has two builders, suffixed 0 and 1, while the dio groups just below use 1 and 2.
// The starting suffix differs from group to group, so it has to be read per name.
HRESULT ComputeVarAttrs_diagnostic_hand_0(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_diagnostic_hand_1(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_dio_available(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
// dio_ctrl, dio_input_option and dio_output_option each come in a _1 and a _2 form, six builders
// in all. Nothing in the signatures ties a _1 builder to its _2 twin.
HRESULT ComputeVarAttrs_dio_ctrl_1(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_dio_ctrl_2(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_dio_input_option_1(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_dio_input_option_2(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_dio_output_option_1(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_dio_output_option_2(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_elect_resist_fingerprint(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                 IDDVariable** Obj);
HRESULT ComputeVarAttrs_elect_resist_result(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_elect_resist_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_elect_resist_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_electrode_material(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_electrode_type(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_empty_pipe_mode(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_ep_level_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_ep_set_level_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_ep_trigger_counts(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_ep_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_fingerprint_select(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_flow_alarm_select(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_flow_analog_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_flow_damping_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_flow_lower_range_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_flow_lower_sensor_limit(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                IDDVariable** Obj);
HRESULT ComputeVarAttrs_flow_minimum_span(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_flow_percent_range(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_flow_sensor_serial_number(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                  IDDVariable** Obj);
HRESULT ComputeVarAttrs_flow_tube_calibration_number(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                     IDDVariable** Obj);
HRESULT ComputeVarAttrs_flow_tube_size(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_flow_tube_tag(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_flow_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_flow_upper_range_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_flow_upper_sensor_limit(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                IDDVariable** Obj);
HRESULT ComputeVarAttrs_flow_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_gross_total_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_gross_total_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_high_alarm_level(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_high_saturation_level(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_int_flow_sim_dev_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_int_flow_sim_dev_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_int_sim_ref_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_int_sim_result(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_int_sim_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_int_sim_value_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
// Line_noise_units begins with a capital L, while line_noise_value on the next line begins in
// lower case. C++ names are case sensitive, so any reference must copy this spelling exactly.
HRESULT ComputeVarAttrs_Line_noise_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_line_noise_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_liner_material(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_loi_display_lock(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_loi_flow_display(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_loi_lang(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_loi_tot_display(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_low_alarm_level(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_low_flow_cutoff(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_low_saturation_level(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_meter_verif_criteria(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_meter_verif_ep_lim(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_meter_verif_flowing_lim(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                IDDVariable** Obj);
HRESULT ComputeVarAttrs_meter_verif_no_flow_lim(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                IDDVariable** Obj);
HRESULT ComputeVarAttrs_meter_verif_result(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_meter_verif_test_cond_in(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                 IDDVariable** Obj);
HRESULT ComputeVarAttrs_meter_verif_test_cond_out(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                  IDDVariable** Obj);
HRESULT ComputeVarAttrs_meter_verif_test_scope(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_net_total_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_operate_mode(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_po_mode(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_pulse_output_test(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_pulse_output_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_pulse_output_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_pulse_scaling(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_pulse_scaling_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_pulse_width_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_reverse_flow_mode(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_reverse_total_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_signal_power_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_signal_power_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_signal_processing_limit(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                IDDVariable** Obj);
HRESULT ComputeVarAttrs_signal_processing_percent(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                  IDDVariable** Obj);
HRESULT ComputeVarAttrs_signal_processing_samples(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                  IDDVariable** Obj);
HRESULT ComputeVarAttrs_signal_processing_status(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                 IDDVariable** Obj);
// snr_5hz_value and snr_37hz_value differ only in the embedded number and share a signature, so a
// swap between them compiles. The collection builders sn_ratio_5 and sn_ratio_37 further down are
// separate functions with a different out type.
HRESULT ComputeVarAttrs_snr_5hz_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_snr_37hz_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_sn_ratio_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_special_base_time_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                IDDVariable** Obj);
HRESULT ComputeVarAttrs_special_base_vol_unit(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_special_flow_rate_unit(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_special_unit_conv_number(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                 IDDVariable** Obj);
HRESULT ComputeVarAttrs_special_vol_unit(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_temperature_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_temperature_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_total_control(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
// transfer_function here and transfer_function_code near the top of the list are distinct symbols
// with identical signatures. As with the other near-duplicate names, the compiler will not catch
// one being used for the other.
HRESULT ComputeVarAttrs_transfer_function(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
HRESULT ComputeVarAttrs_vtl_flow_flange_material(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                 IDDVariable** Obj);
HRESULT ComputeVarAttrs_vtl_flow_flange_type(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
// Declaration order in this list does not change how any builder is called. Entries can be added
// anywhere in the group, as long as the name is unique within the namespace.
HRESULT ComputeVarAttrs_vtl_flow_meter_installation(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                    IDDVariable** Obj);

// Commands
HRESULT ComputeCmdAttrs_read_unique_identifier(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
// Command builders keep the same two inputs as the variable builders but hand back an IDDCommand
// through Obj. Because the out types differ, storing a command builder where a variable builder's
// pointer type is expected fails to compile.
HRESULT ComputeCmdAttrs_read_pv(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_read_pv_current_and_percent_range(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                          IDDCommand** Obj);
HRESULT ComputeCmdAttrs_read_dynamic_variables_and_pv_current(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                              IDDCommand** Obj);
// Each write_ builder is a separate function from any read_ builder with a matching stem. The two
// share only the common inputs, so a change to one leaves the other unchanged.
HRESULT ComputeCmdAttrs_write_polling_address(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_read_unique_identifier_with_tag(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                        IDDCommand** Obj);
HRESULT ComputeCmdAttrs_read_message(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_read_tag_descriptor_date(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                 IDDCommand** Obj);
// read_pv_sensor_info and read_pv_output_info have no write_ counterpart declared here. A
// read/write pair is therefore not a rule of this list.
HRESULT ComputeCmdAttrs_read_pv_sensor_info(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_read_pv_output_info(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_read_final_assembly_number(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                   IDDCommand** Obj);
HRESULT ComputeCmdAttrs_write_message(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_write_tag_descriptor_date(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                  IDDCommand** Obj);
HRESULT ComputeCmdAttrs_write_final_assembly_number(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                    IDDCommand** Obj);
HRESULT ComputeCmdAttrs_read_transmitter_variables(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                   IDDCommand** Obj);
HRESULT ComputeCmdAttrs_write_pv_damping_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_write_pv_range_values(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_reset_configuration_change_flag(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                        IDDCommand** Obj);
// eeprom_control here, the variable eeprom_select and the method burn_eeprom share a word but
// belong to different families. Their out types keep them from being used in place of one another.
HRESULT ComputeCmdAttrs_eeprom_control(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_enter_exit_fixed_pv_current_mode(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                         IDDCommand** Obj);
HRESULT ComputeCmdAttrs_perform_transmitter_self_test(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                      IDDCommand** Obj);
HRESULT ComputeCmdAttrs_perform_master_reset(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_set_pv_zero(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_write_pv_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_trim_pv_current_dac_zero(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                 IDDCommand** Obj);
HRESULT ComputeCmdAttrs_trim_pv_current_dac_gain(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                 IDDCommand** Obj);
HRESULT ComputeCmdAttrs_read_additional_transmitter_status(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                           IDDCommand** Obj);
HRESULT ComputeCmdAttrs_write_pv_sensor_serial_number(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                      IDDCommand** Obj);
HRESULT ComputeCmdAttrs_read_transmitter_variable_assignments(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                              IDDCommand** Obj);
HRESULT ComputeCmdAttrs_write_transmitter_variable_assignments(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                               IDDCommand** Obj);
HRESULT ComputeCmdAttrs_write_number_of_response_preambles(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                           IDDCommand** Obj);
HRESULT ComputeCmdAttrs_write_burst_command_number(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                   IDDCommand** Obj);
// burst_mode_control here and the variable burst_mode_control_code are separate symbols in
// separate families. Their out-parameter types differ, so neither compiles where the other's
// pointer type is expected.
HRESULT ComputeCmdAttrs_burst_mode_control(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_read_all_dynamic_variables(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                   IDDCommand** Obj);
HRESULT ComputeCmdAttrs_flow_read_static_data_material(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                       IDDCommand** Obj);
HRESULT ComputeCmdAttrs_flow_write_static_data_material(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                        IDDCommand** Obj);
HRESULT ComputeCmdAttrs_read_static_data_special_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                       IDDCommand** Obj);
HRESULT ComputeCmdAttrs_read_static_data_setup(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_read_flow_tube_calibration_number(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                          IDDCommand** Obj);
HRESULT ComputeCmdAttrs_write_static_data_special_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                        IDDCommand** Obj);
HRESULT ComputeCmdAttrs_write_coil_drive_frequency(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                   IDDCommand** Obj);
HRESULT ComputeCmdAttrs_write_pulse_output_factor(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                  IDDCommand** Obj);
HRESULT ComputeCmdAttrs_write_pulse_width(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_write_low_flow_cutoff(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_write_line_size(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_write_signal_processing_control(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                        IDDCommand** Obj);
HRESULT ComputeCmdAttrs_write_signal_processing_samples(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                        IDDCommand** Obj);
HRESULT ComputeCmdAttrs_write_signal_processing_percent(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                        IDDCommand** Obj);
HRESULT ComputeCmdAttrs_write_signal_processing_limit(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                      IDDCommand** Obj);
HRESULT ComputeCmdAttrs_write_flow_tube_calibration_number(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                           IDDCommand** Obj);
HRESULT ComputeCmdAttrs_fixed_frequency_mode_cmd(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                 IDDCommand** Obj);
HRESULT ComputeCmdAttrs_totalizer_control(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_transmitter_calibrate(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
// The stem operate_mode appears in read_operate_mode, write_operate_mode, the variable
// operate_mode, the refresh builder operate_mode_refresh and, spelled differently, the variable
// operating_mode_code. Each is its own function, found only by its full name.
HRESULT ComputeCmdAttrs_read_operate_mode(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_write_operate_mode(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_read_parameter_by_index(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_transmitter_u_trim(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_read_empty_pipe_mode(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_write_empty_pipe_mode(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_read_analog_standard_mode(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                  IDDCommand** Obj);
HRESULT ComputeCmdAttrs_write_analog_standard_mode(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                   IDDCommand** Obj);
HRESULT ComputeCmdAttrs_flow_read_ieee_alarm_and_saturation_levels(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                                   IDDCommand** Obj);
HRESULT ComputeCmdAttrs_read_reverse_flow(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_write_reverse_flow(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_read_diagnostic_handling(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                 IDDCommand** Obj);
HRESULT ComputeCmdAttrs_write_diagnostic_handling(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                  IDDCommand** Obj);
HRESULT ComputeCmdAttrs_read_totalizer_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_write_totalizer_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_read_process_density(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_write_process_density(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_read_ep_trigger(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_write_ep_trigger(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_start_flowmeter_verif(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_read_verif_test_results(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_read_analog_fb_test_values(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                   IDDCommand** Obj);
HRESULT ComputeCmdAttrs_read_po_mode(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_write_po_mode(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_read_loi_parameters(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_write_loi_parameters(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_read_fingerprint_values(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_recall_fingerprint_values(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                  IDDCommand** Obj);
HRESULT ComputeCmdAttrs_refingerprint_flowtube(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_read_verif_criteria(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_write_verif_criteria(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_read_dig_io_1_options(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_write_dig_io_1_options(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_read_dig_io_2_options(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
HRESULT ComputeCmdAttrs_write_dig_io_2_options(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj);
// read_verification_test_data and read_verification_test_tube_data spell the word out, while
// read_verif_test_results and read_verif_criteria above abbreviate it. References must follow
// whichever spelling each name uses.
HRESULT ComputeCmdAttrs_read_verification_test_data(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                    IDDCommand** Obj);
HRESULT ComputeCmdAttrs_start_analog_fdback_test(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                 IDDCommand** Obj);
HRESULT ComputeCmdAttrs_read_verification_test_tube_data(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                         IDDCommand** Obj);

// Menus
HRESULT ComputeMenuAttrs_advanced_diag_menu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
// Menu builders keep the same two inputs and hand back an IDDMenu through Obj. The out type alone
// decides which function-pointer type each one fits.
HRESULT ComputeMenuAttrs_AO_verify_menu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
HRESULT ComputeMenuAttrs_AnalogOutputMenu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
HRESULT ComputeMenuAttrs_basic_diag_menu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
HRESULT ComputeMenuAttrs_basic_setup(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
HRESULT ComputeMenuAttrs_calibration(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
// The token Q506i appears in cal_verif_Q506i_menu, results_Q506i_menu and run_Q506i_verif_method,
// always with this capitalisation. Any reference has to match it exactly.
HRESULT ComputeMenuAttrs_cal_verif_Q506i_menu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
HRESULT ComputeMenuAttrs_CfgOutputMenu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
HRESULT ComputeMenuAttrs_CharacterizeMenu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
HRESULT ComputeMenuAttrs_detailed_setup(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
HRESULT ComputeMenuAttrs_DeviceInfo(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
HRESULT ComputeMenuAttrs_device_setup(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
HRESULT ComputeMenuAttrs_diag_service(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
HRESULT ComputeMenuAttrs_diag_variables_menu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
HRESULT ComputeMenuAttrs_dio_config_menu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
HRESULT ComputeMenuAttrs_dynamicVarsMenu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
HRESULT ComputeMenuAttrs_empty_pipe_menu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
HRESULT ComputeMenuAttrs_flow_root_diag(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
HRESULT ComputeMenuAttrs_flow_root_hart(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
HRESULT ComputeMenuAttrs_flowtube_signature_menu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
HRESULT ComputeMenuAttrs_flow_units_config(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
HRESULT ComputeMenuAttrs_loi_menu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
HRESULT ComputeMenuAttrs_man_config_dsp_menu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
HRESULT ComputeMenuAttrs_measurements_menu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
HRESULT ComputeMenuAttrs_MeterMaterialMenu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
HRESULT ComputeMenuAttrs_process_variables(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
HRESULT ComputeMenuAttrs_pulse_output_config(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
HRESULT ComputeMenuAttrs_results_Q506i_menu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
HRESULT ComputeMenuAttrs_RevisionMenu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
HRESULT ComputeMenuAttrs_root_menu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
HRESULT ComputeMenuAttrs_set_pass_fail_criteria_menu(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                     IDDMenu** Obj);
HRESULT ComputeMenuAttrs_signature_values_menu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
HRESULT ComputeMenuAttrs_SigProcMenu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
HRESULT ComputeMenuAttrs_special_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
HRESULT ComputeMenuAttrs_TotalizerMenu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
HRESULT ComputeMenuAttrs_trim_menu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
HRESULT ComputeMenuAttrs_review(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
HRESULT ComputeMenuAttrs_hot_key(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);
HRESULT ComputeMenuAttrs_upload_variables(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj);

// Edit display
HRESULT ComputeEditDisplayAttrs_rerange(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDEditDisplay** Obj);

// Method attributes
HRESULT ComputeMethodAttrs_burn_eeprom(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMethod** Obj);
// Method attribute builders hand back an IDDMethod. Every name in this group appears again, with
// the same suffix and in the same order, among the ExecuteMethodBody declarations at the end.
// Renaming a suffix here without renaming its body breaks that one-to-one match.
HRESULT ComputeMethodAttrs_dac_trim(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMethod** Obj);
HRESULT ComputeMethodAttrs_scaled_dac_trim(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMethod** Obj);
HRESULT ComputeMethodAttrs_leave_fixed_current_mode(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                    IDDMethod** Obj);
HRESULT ComputeMethodAttrs_return_to_normal(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMethod** Obj);
HRESULT ComputeMethodAttrs_warning_message(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMethod** Obj);
HRESULT ComputeMethodAttrs_loop_test(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMethod** Obj);
HRESULT ComputeMethodAttrs_ao_verify_method(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMethod** Obj);
HRESULT ComputeMethodAttrs_auto_zero(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMethod** Obj);
HRESULT ComputeMethodAttrs_electronics_trim(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMethod** Obj);
HRESULT ComputeMethodAttrs_electronics_univ_trim(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMethod** Obj);
HRESULT ComputeMethodAttrs_fixed_frequency_mode(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMethod** Obj);
HRESULT ComputeMethodAttrs_flow_self_test(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMethod** Obj);
HRESULT ComputeMethodAttrs_leave_fixed_pulse_output(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                    IDDMethod** Obj);
HRESULT ComputeMethodAttrs_recall_last_values_method(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                     IDDMethod** Obj);
// ResetTotalizer, StartTotalizer and StopTotalizer use capitalised words, unlike most names here.
// Their ExecuteMethodBody twins repeat the same capitalisation, so both places must agree exactly.
HRESULT ComputeMethodAttrs_ResetTotalizer(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMethod** Obj);
HRESULT ComputeMethodAttrs_resignature_meter_method(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                    IDDMethod** Obj);
HRESULT ComputeMethodAttrs_run_Q506i_verif_method(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                  IDDMethod** Obj);
HRESULT ComputeMethodAttrs_StartTotalizer(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMethod** Obj);
// statusMethod is written in camel case, and its body declaration below repeats that form.
// Changing it in only one place leaves the two names different.
HRESULT ComputeMethodAttrs_statusMethod(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMethod** Obj);
HRESULT ComputeMethodAttrs_StopTotalizer(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMethod** Obj);

// Unit relations
HRESULT ComputeUnitSpecifier_Coil_resist_unit_relation(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                       IDDUnitRelation** Obj);
// Unit relation builders hand back an IDDUnitRelation through Obj. Ten are declared, and their
// names mix capitalised and lower-case stems, such as Density next to pv and sv.
HRESULT ComputeUnitSpecifier_Density_unit_relation(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                   IDDUnitRelation** Obj);
HRESULT ComputeUnitSpecifier_Intflowsim_unit_relation(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                      IDDUnitRelation** Obj);
HRESULT ComputeUnitSpecifier_Linenoise_unit_relation(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                     IDDUnitRelation** Obj);
HRESULT ComputeUnitSpecifier_Pulse_scaling_unit_relation(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                         IDDUnitRelation** Obj);
HRESULT ComputeUnitSpecifier_pv_unit_relation(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                              IDDUnitRelation** Obj);
HRESULT ComputeUnitSpecifier_Sigpower_unit_relation(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                    IDDUnitRelation** Obj);
HRESULT ComputeUnitSpecifier_sv_unit_relation(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                              IDDUnitRelation** Obj);
HRESULT ComputeUnitSpecifier_Temperature_unit_relation(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                       IDDUnitRelation** Obj);
// tv_units_relation says units where the other relation names say unit. References need this exact
// form.
HRESULT ComputeUnitSpecifier_tv_units_relation(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                               IDDUnitRelation** Obj);

// Refresh relations
HRESULT ComputeRefreshSpecifier_analog_standard_refresh(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                        IDDRefreshRelation** Obj);
// Refresh relation builders hand back an IDDRefreshRelation, and six are declared. Only the out
// type marks them as a group; the names do not.
HRESULT ComputeRefreshSpecifier_diag_handling_refresh(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                      IDDRefreshRelation** Obj);
// Flowtube_cal_number has no _refresh suffix, unlike most of its neighbours. Its membership in
// this family comes from its out type, not its name.
HRESULT ComputeRefreshSpecifier_Flowtube_cal_number(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                    IDDRefreshRelation** Obj);
HRESULT ComputeRefreshSpecifier_pv_unit_refresh(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                IDDRefreshRelation** Obj);
HRESULT ComputeRefreshSpecifier_operate_mode_refresh(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                     IDDRefreshRelation** Obj);
HRESULT ComputeRefreshSpecifier_units_refresh(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                              IDDRefreshRelation** Obj);

// Write-as-one relation
HRESULT ComputeWriteAsOneSpecifier_range_wao(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                             IDDWriteAsOneRelation** Obj);

// Item arrays
HRESULT ComputeArrayAttrs_transmitter_variables(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDArray** Obj);
// Array builders hand back an IDDArray through Obj, and four are declared. They share the same two
// leading inputs as every other builder family.
HRESULT ComputeArrayAttrs_tertiary_variables(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDArray** Obj);
HRESULT ComputeArrayAttrs_dynamic_variables(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDArray** Obj);
HRESULT ComputeArrayAttrs_loop_warning_variables(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDArray** Obj);

// Collections
HRESULT ComputeCollectionAttrs_density_output(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                              IDDCollection** Obj);
// Collection builders hand back an IDDCollection, and thirteen are declared. Names such as
// line_noise and temperature also appear as stems in the variable group, but they are separate
// functions with a different out type.
HRESULT ComputeCollectionAttrs_ep_read_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCollection** Obj);
HRESULT ComputeCollectionAttrs_flow_rate(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCollection** Obj);
HRESULT ComputeCollectionAttrs_gross_total(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCollection** Obj);
HRESULT ComputeCollectionAttrs_int_flow_sim_dev(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                IDDCollection** Obj);
HRESULT ComputeCollectionAttrs_line_noise(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCollection** Obj);
HRESULT ComputeCollectionAttrs_net_total(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCollection** Obj);
HRESULT ComputeCollectionAttrs_pulse_output(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCollection** Obj);
HRESULT ComputeCollectionAttrs_reverse_total(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCollection** Obj);
HRESULT ComputeCollectionAttrs_signal_power(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCollection** Obj);
HRESULT ComputeCollectionAttrs_sn_ratio_5(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCollection** Obj);
HRESULT ComputeCollectionAttrs_sn_ratio_37(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCollection** Obj);
HRESULT ComputeCollectionAttrs_temperature(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCollection** Obj);

// Method bodies
HRESULT ExecuteMethodBody_burn_eeprom(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                                      VARIANT_BOOL* InAbort);
// Method bodies have a longer signature than the builders. After Kernel and ComponentModel they
// take Name as a BSTR*, Obj as an IDDItem** and InAbort as a VARIANT_BOOL*. All three are
// pointers, so the body can write back through each, and the result is still an HRESULT.
HRESULT ExecuteMethodBody_dac_trim(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                                   VARIANT_BOOL* InAbort);
// VARIANT_BOOL uses VARIANT_TRUE, which is -1, and VARIANT_FALSE, which is 0. A test of the
// InAbort value written as equal to 1 never matches VARIANT_TRUE, so such a flag is read by
// comparing against VARIANT_FALSE.
HRESULT ExecuteMethodBody_scaled_dac_trim(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                          IDDItem** Obj, VARIANT_BOOL* InAbort);
// A BSTR is length-prefixed and may hold embedded null characters. Its length is taken with
// SysStringLen rather than by scanning to the first zero, and SysStringLen returns 0 for a NULL
// BSTR.
HRESULT ExecuteMethodBody_leave_fixed_current_mode(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                                   IDDItem** Obj, VARIANT_BOOL* InAbort);
// Obj here is an IDDItem** rather than one of the specific item types the builders use. One body
// signature can therefore serve every method, whatever kind of item it hands back.
HRESULT ExecuteMethodBody_return_to_normal(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                           IDDItem** Obj, VARIANT_BOOL* InAbort);
HRESULT ExecuteMethodBody_warning_message(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                          IDDItem** Obj, VARIANT_BOOL* InAbort);
HRESULT ExecuteMethodBody_loop_test(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                                    VARIANT_BOOL* InAbort);
HRESULT ExecuteMethodBody_ao_verify_method(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                           IDDItem** Obj, VARIANT_BOOL* InAbort);
HRESULT ExecuteMethodBody_auto_zero(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                                    VARIANT_BOOL* InAbort);
HRESULT ExecuteMethodBody_electronics_trim(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                           IDDItem** Obj, VARIANT_BOOL* InAbort);
HRESULT ExecuteMethodBody_electronics_univ_trim(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                                IDDItem** Obj, VARIANT_BOOL* InAbort);
HRESULT ExecuteMethodBody_fixed_frequency_mode(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                               IDDItem** Obj, VARIANT_BOOL* InAbort);
HRESULT ExecuteMethodBody_flow_self_test(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                         IDDItem** Obj, VARIANT_BOOL* InAbort);
HRESULT ExecuteMethodBody_leave_fixed_pulse_output(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                                   IDDItem** Obj, VARIANT_BOOL* InAbort);
HRESULT ExecuteMethodBody_recall_last_values_method(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                                    IDDItem** Obj, VARIANT_BOOL* InAbort);
// The body declarations follow the same order as the method attribute builders above. A body can
// be found by taking the attribute builder's suffix and swapping the prefix.
HRESULT ExecuteMethodBody_ResetTotalizer(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                         IDDItem** Obj, VARIANT_BOOL* InAbort);
HRESULT ExecuteMethodBody_resignature_meter_method(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                                   IDDItem** Obj, VARIANT_BOOL* InAbort);
// run_Q506i_verif_method keeps the Q506i capitalisation used by the matching attribute builder and
// the two Q506i menus. The body and attribute names must stay identical after the prefix.
HRESULT ExecuteMethodBody_run_Q506i_verif_method(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                                 IDDItem** Obj, VARIANT_BOOL* InAbort);
HRESULT ExecuteMethodBody_StartTotalizer(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                         IDDItem** Obj, VARIANT_BOOL* InAbort);
HRESULT ExecuteMethodBody_statusMethod(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                                       VARIANT_BOOL* InAbort);
// StopTotalizer closes both the attribute list and the body list. The two groups hold twenty-one
// entries each, one body per method attribute builder.
HRESULT ExecuteMethodBody_StopTotalizer(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                                        VARIANT_BOOL* InAbort);

}  // namespace pelmora

// The flowmeter's own commands: not built yet. Each routine leaves the object as the host gave it.
#include "frame/builders.h"

namespace pelmora {

// Commands
HRESULT ComputeCmdAttrs_flow_read_static_data_material(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    // The parameters are unnamed, so nothing is read. A null Kernel, ComponentModel or Obj makes
    // no difference, and no host call is made.
    return S_OK;
}
// The recipe header shows a description for command 129 with static_data as both request and
// reply. This routine builds none of it and still returns S_OK.
HRESULT ComputeCmdAttrs_flow_write_static_data_material(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_read_static_data_special_units(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_read_static_data_setup(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
// As a read, it attaches nothing: no transaction, request list, reply list or response codes reach
// *Obj.
HRESULT ComputeCmdAttrs_read_flow_tube_calibration_number(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_write_static_data_special_units(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
// It returns S_OK, not a failure code, so a caller that stops on FAILED carries on as though the
// command had been built.
HRESULT ComputeCmdAttrs_write_coil_drive_frequency(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_write_pulse_output_factor(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
// Nothing is written through Obj, so the pointer the host passed is neither replaced nor released.
HRESULT ComputeCmdAttrs_write_pulse_width(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_write_low_flow_cutoff(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_write_line_size(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
// The four signal-processing routines behave alike: each returns S_OK and touches nothing.
HRESULT ComputeCmdAttrs_write_signal_processing_control(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_write_signal_processing_samples(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_write_signal_processing_percent(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_write_signal_processing_limit(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_write_flow_tube_calibration_number(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
// Returns S_OK with *Obj untouched, so the host's object gets no lists from this routine.
HRESULT ComputeCmdAttrs_fixed_frequency_mode_cmd(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_totalizer_control(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_transmitter_calibrate(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_read_operate_mode(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_write_operate_mode(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
// No request list is set here, not even an empty one, which build_command would always add.
HRESULT ComputeCmdAttrs_read_parameter_by_index(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_transmitter_u_trim(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
// The empty pipe read and write both return S_OK at once, and neither consults the kernel.
HRESULT ComputeCmdAttrs_read_empty_pipe_mode(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_write_empty_pipe_mode(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_read_analog_standard_mode(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_write_analog_standard_mode(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
// Returns S_OK, and no reply list is built, so no item for the four levels reaches *Obj.
HRESULT ComputeCmdAttrs_flow_read_ieee_alarm_and_saturation_levels(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_read_reverse_flow(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_write_reverse_flow(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_read_diagnostic_handling(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_write_diagnostic_handling(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
// The totalizer unit read and write give S_OK with no gross_total_units item attached.
HRESULT ComputeCmdAttrs_read_totalizer_units(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_write_totalizer_units(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_read_process_density(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_write_process_density(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
// From here to the end, each routine has the same one-line body and leaves every argument unused.
HRESULT ComputeCmdAttrs_read_ep_trigger(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_write_ep_trigger(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
// A start routine here attaches no response-code list, so the host sees only S_OK.
HRESULT ComputeCmdAttrs_start_flowmeter_verif(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_read_verif_test_results(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_read_analog_fb_test_values(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_read_po_mode(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
// Write routines here set no request list and no reply echo.
HRESULT ComputeCmdAttrs_write_po_mode(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_read_loi_parameters(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_write_loi_parameters(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
// The read and the recall of fingerprint values both return S_OK without any host call.
HRESULT ComputeCmdAttrs_read_fingerprint_values(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_recall_fingerprint_values(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_refingerprint_flowtube(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_read_verif_criteria(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_write_verif_criteria(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
// The digital input/output routines here return S_OK and attach nothing to *Obj.
HRESULT ComputeCmdAttrs_read_dig_io_1_options(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_write_dig_io_1_options(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_read_dig_io_2_options(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_write_dig_io_2_options(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
// Returns at once, and the verification test data read attaches no reply items.
HRESULT ComputeCmdAttrs_read_verification_test_data(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_start_analog_fdback_test(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
// The last routine returns S_OK and leaves *Obj exactly as the host passed it.
HRESULT ComputeCmdAttrs_read_verification_test_tube_data(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}

}  // namespace pelmora

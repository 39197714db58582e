// The standard HART commands: not built yet. Each routine leaves the object as the host gave it.
#include "frame/builders.h"

namespace pelmora {

// Commands
HRESULT ComputeCmdAttrs_read_unique_identifier(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    // The parameters are unnamed because none is read; S_OK comes back whatever the pointers hold,
    // null included.
    return S_OK;
}
// This routine has the same name and signature as one defined in universal_commands.cpp, so only
// one of the two definitions can be linked into a program.
HRESULT ComputeCmdAttrs_read_pv(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
// A host calling this sees success while no command number, operation, request, reply or response
// codes are set.
HRESULT ComputeCmdAttrs_read_pv_current_and_percent_range(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_read_dynamic_variables_and_pv_current(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_write_polling_address(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_read_unique_identifier_with_tag(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_read_message(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_read_tag_descriptor_date(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_read_pv_sensor_info(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_read_pv_output_info(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_read_final_assembly_number(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
// Has the same return and the same signature as every routine here, so a caller cannot tell these
// apart from the built ones by their result.
HRESULT ComputeCmdAttrs_write_message(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_write_tag_descriptor_date(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_write_final_assembly_number(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
// From here on, each routine has the same name and signature as one in
// common_practice_commands.cpp, so only one of the two definitions can be linked into a program.
HRESULT ComputeCmdAttrs_read_transmitter_variables(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_write_pv_damping_value(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_write_pv_range_values(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_reset_configuration_change_flag(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_eeprom_control(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_enter_exit_fixed_pv_current_mode(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_perform_transmitter_self_test(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_perform_master_reset(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
// Reports success although no command 43 recipe is applied.
HRESULT ComputeCmdAttrs_set_pv_zero(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_write_pv_units(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_trim_pv_current_dac_zero(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_trim_pv_current_dac_gain(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_read_additional_transmitter_status(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_write_pv_sensor_serial_number(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_read_transmitter_variable_assignments(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_write_transmitter_variable_assignments(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_write_number_of_response_preambles(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_write_burst_command_number(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
HRESULT ComputeCmdAttrs_burst_mode_control(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}
// Like every routine in this file, it has no branch and no failure path.
HRESULT ComputeCmdAttrs_read_all_dynamic_variables(IDDKernel*, IDDComponentModel*, IDDCommand**)
{
    return S_OK;
}

}  // namespace pelmora

// The menus and the edit display: not built yet. Each routine leaves the object as the host gave it.
#include "frame/builders.h"

namespace pelmora {

// Menus
HRESULT ComputeMenuAttrs_advanced_diag_menu(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    // Every argument is unnamed and never read, so any input, a null kernel, model or out pointer
    // included, gives the caller the same S_OK.
    return S_OK;
}
// Each routine here has the same three parameters as the menu builders in the other files, which
// hand them on to build_menu; here the attributes are never computed and success is still
// reported.
HRESULT ComputeMenuAttrs_AO_verify_menu(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_AnalogOutputMenu(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_basic_diag_menu(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_basic_setup(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_calibration(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_cal_verif_Q506i_menu(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_CfgOutputMenu(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_CharacterizeMenu(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_detailed_setup(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_DeviceInfo(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_device_setup(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_diag_service(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_diag_variables_menu(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_dio_config_menu(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_dynamicVarsMenu(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_empty_pipe_menu(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
// The flow_root_* pair is named like a tree top, but the top menu tree in top_menus.cpp starts
// from root_menu, not from these.
HRESULT ComputeMenuAttrs_flow_root_diag(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_flow_root_hart(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_flowtube_signature_menu(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_flow_units_config(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_loi_menu(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_man_config_dsp_menu(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_measurements_menu(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_MeterMaterialMenu(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_process_variables(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_pulse_output_config(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_results_Q506i_menu(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_RevisionMenu(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_root_menu(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_set_pass_fail_criteria_menu(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_signature_values_menu(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_SigProcMenu(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_special_units(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_TotalizerMenu(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_trim_menu(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_review(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_hot_key(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}
HRESULT ComputeMenuAttrs_upload_variables(IDDKernel*, IDDComponentModel*, IDDMenu**)
{
    return S_OK;
}

// Edit display
HRESULT ComputeEditDisplayAttrs_rerange(IDDKernel*, IDDComponentModel*, IDDEditDisplay**)
{
    // The edit display routine takes an IDDEditDisplay** where the menus take an IDDMenu**, but it
    // too reports S_OK without writing through the pointer.
    return S_OK;
}

}  // namespace pelmora

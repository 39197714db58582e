// The flowmeter's own methods: not built yet. Each routine leaves the object as the host gave it.
#include "frame/builders.h"

namespace pelmora {

// Attributes
HRESULT ComputeMethodAttrs_ao_verify_method(IDDKernel*, IDDComponentModel*, IDDMethod**)
{
    // The attribute routines leave the IDDMethod** unread and unwritten and report S_OK, so the
    // host gets success with no label or help text set.
    return S_OK;
}
HRESULT ComputeMethodAttrs_auto_zero(IDDKernel*, IDDComponentModel*, IDDMethod**)
{
    return S_OK;
}
HRESULT ComputeMethodAttrs_electronics_trim(IDDKernel*, IDDComponentModel*, IDDMethod**)
{
    return S_OK;
}
HRESULT ComputeMethodAttrs_electronics_univ_trim(IDDKernel*, IDDComponentModel*, IDDMethod**)
{
    return S_OK;
}
HRESULT ComputeMethodAttrs_fixed_frequency_mode(IDDKernel*, IDDComponentModel*, IDDMethod**)
{
    return S_OK;
}
HRESULT ComputeMethodAttrs_flow_self_test(IDDKernel*, IDDComponentModel*, IDDMethod**)
{
    return S_OK;
}
HRESULT ComputeMethodAttrs_leave_fixed_pulse_output(IDDKernel*, IDDComponentModel*, IDDMethod**)
{
    return S_OK;
}
HRESULT ComputeMethodAttrs_recall_last_values_method(IDDKernel*, IDDComponentModel*, IDDMethod**)
{
    return S_OK;
}
HRESULT ComputeMethodAttrs_ResetTotalizer(IDDKernel*, IDDComponentModel*, IDDMethod**)
{
    return S_OK;
}
HRESULT ComputeMethodAttrs_resignature_meter_method(IDDKernel*, IDDComponentModel*, IDDMethod**)
{
    return S_OK;
}
HRESULT ComputeMethodAttrs_run_Q506i_verif_method(IDDKernel*, IDDComponentModel*, IDDMethod**)
{
    return S_OK;
}
HRESULT ComputeMethodAttrs_StartTotalizer(IDDKernel*, IDDComponentModel*, IDDMethod**)
{
    return S_OK;
}
HRESULT ComputeMethodAttrs_statusMethod(IDDKernel*, IDDComponentModel*, IDDMethod**)
{
    return S_OK;
}
HRESULT ComputeMethodAttrs_StopTotalizer(IDDKernel*, IDDComponentModel*, IDDMethod**)
{
    return S_OK;
}

// Bodies
HRESULT ExecuteMethodBody_ao_verify_method(IDDKernel*, IDDComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*)
{
    // The body routines ignore the name, item and abort flag, send no command and prompt for
    // nothing, so running one returns S_OK at once.
    return S_OK;
}
HRESULT ExecuteMethodBody_auto_zero(IDDKernel*, IDDComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*)
{
    return S_OK;
}
HRESULT ExecuteMethodBody_electronics_trim(IDDKernel*, IDDComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*)
{
    return S_OK;
}
HRESULT ExecuteMethodBody_electronics_univ_trim(IDDKernel*, IDDComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*)
{
    return S_OK;
}
HRESULT ExecuteMethodBody_fixed_frequency_mode(IDDKernel*, IDDComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*)
{
    return S_OK;
}
HRESULT ExecuteMethodBody_flow_self_test(IDDKernel*, IDDComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*)
{
    return S_OK;
}
HRESULT ExecuteMethodBody_leave_fixed_pulse_output(IDDKernel*, IDDComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*)
{
    return S_OK;
}
HRESULT ExecuteMethodBody_recall_last_values_method(IDDKernel*, IDDComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*)
{
    return S_OK;
}
HRESULT ExecuteMethodBody_ResetTotalizer(IDDKernel*, IDDComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*)
{
    return S_OK;
}
HRESULT ExecuteMethodBody_resignature_meter_method(IDDKernel*, IDDComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*)
{
    return S_OK;
}
HRESULT ExecuteMethodBody_run_Q506i_verif_method(IDDKernel*, IDDComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*)
{
    return S_OK;
}
HRESULT ExecuteMethodBody_StartTotalizer(IDDKernel*, IDDComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*)
{
    return S_OK;
}
HRESULT ExecuteMethodBody_statusMethod(IDDKernel*, IDDComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*)
{
    return S_OK;
}
HRESULT ExecuteMethodBody_StopTotalizer(IDDKernel*, IDDComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*)
{
    return S_OK;
}

}  // namespace pelmora

// The standard HART methods: not built yet. Each routine leaves the object as the host gave it.
#include "frame/builders.h"

namespace pelmora {

// Attributes
HRESULT ComputeMethodAttrs_burn_eeprom(IDDKernel*, IDDComponentModel*, IDDMethod**)
{
    // Returns S_OK without touching Obj, so no label or help text is set and the host carries on
    // as after success.
    return S_OK;
}
HRESULT ComputeMethodAttrs_dac_trim(IDDKernel*, IDDComponentModel*, IDDMethod**)
{
    return S_OK;
}
HRESULT ComputeMethodAttrs_scaled_dac_trim(IDDKernel*, IDDComponentModel*, IDDMethod**)
{
    return S_OK;
}
HRESULT ComputeMethodAttrs_leave_fixed_current_mode(IDDKernel*, IDDComponentModel*, IDDMethod**)
{
    return S_OK;
}
HRESULT ComputeMethodAttrs_return_to_normal(IDDKernel*, IDDComponentModel*, IDDMethod**)
{
    return S_OK;
}
HRESULT ComputeMethodAttrs_warning_message(IDDKernel*, IDDComponentModel*, IDDMethod**)
{
    return S_OK;
}
HRESULT ComputeMethodAttrs_loop_test(IDDKernel*, IDDComponentModel*, IDDMethod**)
{
    return S_OK;
}

// Bodies
HRESULT ExecuteMethodBody_burn_eeprom(IDDKernel*, IDDComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*)
{
    // Returns S_OK at once: no method variable is declared, no command is sent and InAbort is not
    // read, so the result is the same inside an abort.
    return S_OK;
}
HRESULT ExecuteMethodBody_dac_trim(IDDKernel*, IDDComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*)
{
    return S_OK;
}
HRESULT ExecuteMethodBody_scaled_dac_trim(IDDKernel*, IDDComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*)
{
    return S_OK;
}
HRESULT ExecuteMethodBody_leave_fixed_current_mode(IDDKernel*, IDDComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*)
{
    return S_OK;
}
// Ends with success and shows nothing, whether or not it runs as an abort method.
HRESULT ExecuteMethodBody_return_to_normal(IDDKernel*, IDDComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*)
{
    return S_OK;
}
HRESULT ExecuteMethodBody_warning_message(IDDKernel*, IDDComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*)
{
    return S_OK;
}
// No AO level is chosen and command 40 never goes out, so the analog output is left as it was.
HRESULT ExecuteMethodBody_loop_test(IDDKernel*, IDDComponentModel*, BSTR*, IDDItem**, VARIANT_BOOL*)
{
    return S_OK;
}

}  // namespace pelmora

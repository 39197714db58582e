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
HRESULT ComputeVarAttrs_density_units(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}
HRESULT ComputeVarAttrs_density_value(IDDKernel*, IDDComponentModel*, IDDVariable**)
{
    return S_OK;
}

}  // namespace pelmora

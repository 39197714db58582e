// The item arrays, collections and relations: not built yet. Each routine leaves the object as the host gave it.
#include "frame/builders.h"

namespace pelmora {

// Item arrays
HRESULT ComputeArrayAttrs_transmitter_variables(IDDKernel*, IDDComponentModel*, IDDArray**)
{
    // Returns S_OK with every parameter unnamed, so no host call is made. No HostFailure can be
    // raised and no reference-error message written from here, and the array receives no Elements
    // list from this routine.
    return S_OK;
}
// Same shape as IDDDataModel::ComputeArrayAttrs without the Name and result parameters; the S_OK
// is the routine's only effect.
HRESULT ComputeArrayAttrs_tertiary_variables(IDDKernel*, IDDComponentModel*, IDDArray**)
{
    return S_OK;
}
HRESULT ComputeArrayAttrs_dynamic_variables(IDDKernel*, IDDComponentModel*, IDDArray**)
{
    // No element of dynamic_variables is added here, so none of the tertiary_variables lookups
    // that lookup.h describes for this array runs from this routine.
    return S_OK;
}
HRESULT ComputeArrayAttrs_loop_warning_variables(IDDKernel*, IDDComponentModel*, IDDArray**)
{
    return S_OK;
}

// Collections
HRESULT ComputeCollectionAttrs_density_output(IDDKernel*, IDDComponentModel*, IDDCollection**)
{
    // The collection routines have the shape of IDDDataModel::ComputeCollectionAttrs without its
    // Name and result. Each reports success while setting no label, no help and no Members.
    return S_OK;
}
HRESULT ComputeCollectionAttrs_ep_read_value(IDDKernel*, IDDComponentModel*, IDDCollection**)
{
    return S_OK;
}
HRESULT ComputeCollectionAttrs_flow_rate(IDDKernel*, IDDComponentModel*, IDDCollection**)
{
    return S_OK;
}
HRESULT ComputeCollectionAttrs_gross_total(IDDKernel*, IDDComponentModel*, IDDCollection**)
{
    return S_OK;
}
HRESULT ComputeCollectionAttrs_int_flow_sim_dev(IDDKernel*, IDDComponentModel*, IDDCollection**)
{
    return S_OK;
}
HRESULT ComputeCollectionAttrs_line_noise(IDDKernel*, IDDComponentModel*, IDDCollection**)
{
    return S_OK;
}
HRESULT ComputeCollectionAttrs_net_total(IDDKernel*, IDDComponentModel*, IDDCollection**)
{
    return S_OK;
}
HRESULT ComputeCollectionAttrs_pulse_output(IDDKernel*, IDDComponentModel*, IDDCollection**)
{
    return S_OK;
}
HRESULT ComputeCollectionAttrs_reverse_total(IDDKernel*, IDDComponentModel*, IDDCollection**)
{
    return S_OK;
}
HRESULT ComputeCollectionAttrs_signal_power(IDDKernel*, IDDComponentModel*, IDDCollection**)
{
    return S_OK;
}
HRESULT ComputeCollectionAttrs_sn_ratio_5(IDDKernel*, IDDComponentModel*, IDDCollection**)
{
    return S_OK;
}
HRESULT ComputeCollectionAttrs_sn_ratio_37(IDDKernel*, IDDComponentModel*, IDDCollection**)
{
    return S_OK;
}
HRESULT ComputeCollectionAttrs_temperature(IDDKernel*, IDDComponentModel*, IDDCollection**)
{
    return S_OK;
}

// Unit relations
HRESULT ComputeUnitSpecifier_Coil_resist_unit_relation(IDDKernel*, IDDComponentModel*, IDDUnitRelation**)
{
    // No putref_Unit or putref_Variables call is made, so this routine names no units variable and
    // no governed list.
    return S_OK;
}
HRESULT ComputeUnitSpecifier_Density_unit_relation(IDDKernel*, IDDComponentModel*, IDDUnitRelation**)
{
    return S_OK;
}
HRESULT ComputeUnitSpecifier_Intflowsim_unit_relation(IDDKernel*, IDDComponentModel*, IDDUnitRelation**)
{
    return S_OK;
}
HRESULT ComputeUnitSpecifier_Linenoise_unit_relation(IDDKernel*, IDDComponentModel*, IDDUnitRelation**)
{
    return S_OK;
}
HRESULT ComputeUnitSpecifier_Pulse_scaling_unit_relation(IDDKernel*, IDDComponentModel*, IDDUnitRelation**)
{
    return S_OK;
}
HRESULT ComputeUnitSpecifier_pv_unit_relation(IDDKernel*, IDDComponentModel*, IDDUnitRelation**)
{
    return S_OK;
}
HRESULT ComputeUnitSpecifier_Sigpower_unit_relation(IDDKernel*, IDDComponentModel*, IDDUnitRelation**)
{
    return S_OK;
}
HRESULT ComputeUnitSpecifier_sv_unit_relation(IDDKernel*, IDDComponentModel*, IDDUnitRelation**)
{
    return S_OK;
}
HRESULT ComputeUnitSpecifier_Temperature_unit_relation(IDDKernel*, IDDComponentModel*, IDDUnitRelation**)
{
    return S_OK;
}
HRESULT ComputeUnitSpecifier_tv_units_relation(IDDKernel*, IDDComponentModel*, IDDUnitRelation**)
{
    return S_OK;
}

// Refresh relations
HRESULT ComputeRefreshSpecifier_analog_standard_refresh(IDDKernel*, IDDComponentModel*, IDDRefreshRelation**)
{
    // Neither RefreshedVariables nor TriggerVariables is set, and the kernel and component model
    // go unused.
    return S_OK;
}
HRESULT ComputeRefreshSpecifier_diag_handling_refresh(IDDKernel*, IDDComponentModel*, IDDRefreshRelation**)
{
    return S_OK;
}
HRESULT ComputeRefreshSpecifier_Flowtube_cal_number(IDDKernel*, IDDComponentModel*, IDDRefreshRelation**)
{
    return S_OK;
}
HRESULT ComputeRefreshSpecifier_pv_unit_refresh(IDDKernel*, IDDComponentModel*, IDDRefreshRelation**)
{
    return S_OK;
}
HRESULT ComputeRefreshSpecifier_operate_mode_refresh(IDDKernel*, IDDComponentModel*, IDDRefreshRelation**)
{
    return S_OK;
}
HRESULT ComputeRefreshSpecifier_units_refresh(IDDKernel*, IDDComponentModel*, IDDRefreshRelation**)
{
    return S_OK;
}

// Write-as-one relation
HRESULT ComputeWriteAsOneSpecifier_range_wao(IDDKernel*, IDDComponentModel*, IDDWriteAsOneRelation**)
{
    // No Members list is built here, so the dynamic_variables range lookups do not run and the
    // message log gets nothing from this routine.
    return S_OK;
}

}  // namespace pelmora

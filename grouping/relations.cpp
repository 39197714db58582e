// The relations: which units variable governs which values, which values go
// stale when which variables are written, and the primary variable's range
// values written as one.
#include "frame/builders.h"
#include "grouping/grouping_recipe.h"

namespace pelmora {

namespace {

// ---- unit relations: the governed variables, in order ----

constexpr RelationVariables coil_resist_governed[] = {u"coil_resist_value", u"coil_resist_fingerprint"};
// Each governed list is a constexpr array of RelationVariables built from plain names. A one-name
// array like this one goes to build_unit_relation in the same call form as the longer lists.
constexpr RelationVariables density_governed[] = {u"density_value"};
constexpr RelationVariables intflowsim_governed[] = {u"int_flow_sim_dev_value"};
constexpr RelationVariables linenoise_governed[] = {u"line_noise_value"};
constexpr RelationVariables pulse_scaling_governed[] = {u"pulse_scaling"};
// The six entries are the flow value with its two range values, two sensor limits and minimum
// span, all governed by flow_units through pv_unit_relation.
constexpr RelationVariables pv_governed[] = {
    u"flow_value",
    u"flow_upper_range_value",
    u"flow_lower_range_value",
    u"flow_upper_sensor_limit",
    u"flow_lower_sensor_limit",
    u"flow_minimum_span",
};
constexpr RelationVariables sigpower_governed[] = {u"signal_power_value"};
constexpr RelationVariables sv_governed[] = {u"pulse_output_value"};
constexpr RelationVariables temperature_governed[] = {u"temperature_value"};
// All three totals are governed by gross_total_units. The same variable is also refreshed on a
// write of flow_units, in both units_refreshed and pv_unit_refreshed.
constexpr RelationVariables tv_governed[] = {u"gross_total_value", u"net_total_value", u"reverse_total_value"};

// ---- refresh relations: refreshed, then trigger variables, in order ----

constexpr RelationVariables analog_standard_refreshed[] = {u"high_alarm_level", u"high_saturation_level",
                                                           u"low_saturation_level", u"low_alarm_level"};
// Each refresh relation has two arrays, refreshed and triggers, named with a shared prefix so each
// routine below passes a matching pair.
constexpr RelationVariables analog_standard_triggers[] = {u"analog_standard_mode"};
constexpr RelationVariables diag_handling_refreshed[] = {u"empty_pipe_mode"};
constexpr RelationVariables diag_handling_triggers[] = {u"diagnostic_hand_0"};
constexpr RelationVariables flowtube_cal_refreshed[] = {u"flow_tube_calibration_number"};
constexpr RelationVariables flowtube_cal_triggers[] = {u"auto_trim_value", u"auto_trim_resistance"};
// Ten variables are refreshed when flow_units or flow_tube_size is written. Five of them (the two
// range values, the two sensor limits and the minimum span) are also governed by flow_units in
// pv_governed.
constexpr RelationVariables pv_unit_refreshed[] = {
    u"flow_upper_range_value", u"flow_lower_range_value", u"flow_upper_sensor_limit", u"flow_lower_sensor_limit",
    u"flow_minimum_span",      u"gross_total_units",      u"pulse_scaling_units",     u"density_units",
    u"temperature_units",      u"temperature_value",
};
constexpr RelationVariables pv_unit_triggers[] = {u"flow_units", u"flow_tube_size"};
constexpr RelationVariables operate_mode_refreshed[] = {u"signal_processing_status"};
constexpr RelationVariables operate_mode_triggers[] = {u"operate_mode"};
// This pair repeats one entry of pv_unit_refresh, gross_total_units refreshed on a write of
// flow_units, as a relation of its own.
constexpr RelationVariables units_refreshed[] = {u"gross_total_units"};
constexpr RelationVariables units_triggers[] = {u"flow_units"};

// ---- write-as-one relation: the primary variable's range values ----

constexpr Lookup range_members[] = {
    {u"dynamic_variables", at(1), u"LOWER_RANGE_VALUE", variables, {device_source, 6640, 27}},
    {u"dynamic_variables", at(1), u"UPPER_RANGE_VALUE", variables, {device_source, 6641, 27}},
};

}  // namespace

// Unit relations

HRESULT ComputeUnitSpecifier_Coil_resist_unit_relation(IDDKernel*, IDDComponentModel*, IDDUnitRelation** Obj)
{
    // Kernel and ComponentModel go unnamed because the governed lists are fixed names that need no
    // lookup. The host's Obj, the units variable's name and the governed array go to
    // build_unit_relation, whose HRESULT is returned as is.
    return build_unit_relation(Obj, u"coil_resist_units", coil_resist_governed);
}
HRESULT ComputeUnitSpecifier_Density_unit_relation(IDDKernel*, IDDComponentModel*, IDDUnitRelation** Obj)
{
    return build_unit_relation(Obj, u"density_units", density_governed);
}
HRESULT ComputeUnitSpecifier_Intflowsim_unit_relation(IDDKernel*, IDDComponentModel*, IDDUnitRelation** Obj)
{
    return build_unit_relation(Obj, u"int_flow_sim_dev_units", intflowsim_governed);
}
HRESULT ComputeUnitSpecifier_Linenoise_unit_relation(IDDKernel*, IDDComponentModel*, IDDUnitRelation** Obj)
{
    return build_unit_relation(Obj, u"Line_noise_units", linenoise_governed);
}
HRESULT ComputeUnitSpecifier_Pulse_scaling_unit_relation(IDDKernel*, IDDComponentModel*, IDDUnitRelation** Obj)
{
    return build_unit_relation(Obj, u"pulse_scaling_units", pulse_scaling_governed);
}
HRESULT ComputeUnitSpecifier_pv_unit_relation(IDDKernel*, IDDComponentModel*, IDDUnitRelation** Obj)
{
    // pv_unit_relation names flow_units as its units. The same variable triggers both
    // pv_unit_refresh and units_refresh.
    return build_unit_relation(Obj, u"flow_units", pv_governed);
}
HRESULT ComputeUnitSpecifier_Sigpower_unit_relation(IDDKernel*, IDDComponentModel*, IDDUnitRelation** Obj)
{
    return build_unit_relation(Obj, u"signal_power_units", sigpower_governed);
}
HRESULT ComputeUnitSpecifier_sv_unit_relation(IDDKernel*, IDDComponentModel*, IDDUnitRelation** Obj)
{
    return build_unit_relation(Obj, u"pulse_output_units", sv_governed);
}
HRESULT ComputeUnitSpecifier_Temperature_unit_relation(IDDKernel*, IDDComponentModel*, IDDUnitRelation** Obj)
{
    return build_unit_relation(Obj, u"temperature_units", temperature_governed);
}
HRESULT ComputeUnitSpecifier_tv_units_relation(IDDKernel*, IDDComponentModel*, IDDUnitRelation** Obj)
{
    // tv_units_relation gives one units variable, gross_total_units, to all three totals in
    // tv_governed.
    return build_unit_relation(Obj, u"gross_total_units", tv_governed);
}

// Refresh relations

HRESULT ComputeRefreshSpecifier_analog_standard_refresh(IDDKernel*, IDDComponentModel*, IDDRefreshRelation** Obj)
{
    // Every refresh routine passes the refreshed array before the trigger array, in the order the
    // arrays are declared above.
    return build_refresh_relation(Obj, analog_standard_refreshed, analog_standard_triggers);
}
HRESULT ComputeRefreshSpecifier_diag_handling_refresh(IDDKernel*, IDDComponentModel*, IDDRefreshRelation** Obj)
{
    return build_refresh_relation(Obj, diag_handling_refreshed, diag_handling_triggers);
}
HRESULT ComputeRefreshSpecifier_Flowtube_cal_number(IDDKernel*, IDDComponentModel*, IDDRefreshRelation** Obj)
{
    return build_refresh_relation(Obj, flowtube_cal_refreshed, flowtube_cal_triggers);
}
HRESULT ComputeRefreshSpecifier_pv_unit_refresh(IDDKernel*, IDDComponentModel*, IDDRefreshRelation** Obj)
{
    return build_refresh_relation(Obj, pv_unit_refreshed, pv_unit_triggers);
}
HRESULT ComputeRefreshSpecifier_operate_mode_refresh(IDDKernel*, IDDComponentModel*, IDDRefreshRelation** Obj)
{
    return build_refresh_relation(Obj, operate_mode_refreshed, operate_mode_triggers);
}
HRESULT ComputeRefreshSpecifier_units_refresh(IDDKernel*, IDDComponentModel*, IDDRefreshRelation** Obj)
{
    return build_refresh_relation(Obj, units_refreshed, units_triggers);
}

// Write-as-one relation

HRESULT ComputeWriteAsOneSpecifier_range_wao(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                             IDDWriteAsOneRelation** Obj)
{
    // Only this relation passes Kernel and ComponentModel on, because its members are found by
    // running the two range_members Lookups through element 1 of dynamic_variables at each build.
    // Per lookup.h, a member whose path does not resolve is left out after one reference-error
    // message at 6640 or 6641, column 27. The relation can therefore end with two members, one, or
    // none.
    return build_write_as_one(Kernel, ComponentModel, Obj, range_members);
}

}  // namespace pelmora

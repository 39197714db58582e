// The meter verification branch: the test, its results, the flowtube
// signature, the pass/fail criteria and the values measured.
#include "frame/builders.h"
#include "menus/menu_recipe.h"

namespace pelmora {

namespace {

// The branch top runs the verification method first and then opens four submenus. Of these,
// flowtube_signature_menu nests one more level, signature_values_menu, so the tree is three menus
// deep here.
constexpr MenuEntry cal_verif_Q506i_menu_entries[] = {
    method(u"run_Q506i_verif_method"),    menu(u"results_Q506i_menu"), menu(u"flowtube_signature_menu"),
    menu(u"set_pass_fail_criteria_menu"), menu(u"measurements_menu"),
};

// Eleven result variables, none with a qualifier: the overall condition, criteria and result, then
// the simulation values, deviation and result, then the coil and electrode results.
constexpr MenuEntry results_Q506i_menu_entries[] = {
    variable(u"meter_verif_test_cond_out"),
    variable(u"meter_verif_criteria"),
    variable(u"meter_verif_result"),
    variable(u"int_sim_ref_value"),
    variable(u"int_sim_value"),
    variable(u"int_flow_sim_dev_value"),
    variable(u"int_sim_result"),
    variable(u"coil_induct_deviation"),
    variable(u"coil_induct_result"),
    variable(u"coil_resist_result"),
    variable(u"elect_resist_result"),
};

// A submenu and two methods in one list; the methods are named by string just as the submenus are.
constexpr MenuEntry flowtube_signature_menu_entries[] = {
    menu(u"signature_values_menu"),
    method(u"resignature_meter_method"),
    method(u"recall_last_values_method"),
};

// The only menu in this branch with a qualifier: each stored value is ReadOnly, but not marked
// DisplayValue.
constexpr MenuEntry signature_values_menu_entries[] = {
    variable(u"coil_resist_fingerprint", ReadOnly),
    variable(u"coil_induct_fingerprint", ReadOnly),
    variable(u"elect_resist_fingerprint", ReadOnly),
};

// The three limits are unqualified here, while review shows them DisplayValue | ReadOnly and the
// upload list carries them too.
constexpr MenuEntry set_pass_fail_criteria_menu_entries[] = {
    variable(u"meter_verif_no_flow_lim"),
    variable(u"meter_verif_flowing_lim"),
    variable(u"meter_verif_ep_lim"),
};

// The measured coil resistance, coil inductance and electrode resistance, one for each fingerprint
// in signature_values_menu.
constexpr MenuEntry measurements_menu_entries[] = {
    variable(u"coil_resist_value"),
    variable(u"coil_induct_value"),
    variable(u"elect_resist_value"),
};

}  // namespace

HRESULT ComputeMenuAttrs_cal_verif_Q506i_menu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    // The branch's labels are single texts with no '|' language segments.
    return build_menu(Kernel, ComponentModel, Obj, u"Q506i Cal Verification", cal_verif_Q506i_menu_entries);
}

HRESULT ComputeMenuAttrs_results_Q506i_menu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    return build_menu(Kernel, ComponentModel, Obj, u"Q506i Results", results_Q506i_menu_entries);
}

HRESULT ComputeMenuAttrs_flowtube_signature_menu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    return build_menu(Kernel, ComponentModel, Obj, u"Flowtube Signature", flowtube_signature_menu_entries);
}

HRESULT ComputeMenuAttrs_signature_values_menu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    return build_menu(Kernel, ComponentModel, Obj, u"Signature Values", signature_values_menu_entries);
}

HRESULT ComputeMenuAttrs_set_pass_fail_criteria_menu(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                     IDDMenu** Obj)
{
    return build_menu(Kernel, ComponentModel, Obj, u"Set Pass/Fail Criteria", set_pass_fail_criteria_menu_entries);
}

HRESULT ComputeMenuAttrs_measurements_menu(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMenu** Obj)
{
    return build_menu(Kernel, ComponentModel, Obj, u"Measurements", measurements_menu_entries);
}

}  // namespace pelmora

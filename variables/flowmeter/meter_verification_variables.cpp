// The meter verification: its pass/fail limits, the scope and condition a
// test is started with, and what the device reports of the last test.
#include <span>

#include "frame/builders.h"
#include "frame/variable_recipe.h"
#include "variables/flowmeter/verification_variables.h"

namespace pelmora {

namespace {

// Codes 0 to 2 choose what part of the meter a test covers. According to the scope variable's
// help, "All" at 0 means the whole flowmeter.
constexpr EnumEntry test_scope_entries[] = {
    entry(0, u"All"),
    entry(1, u"Flowtube"),
    entry(2, u"Transmitter"),
};

// What the device reports; a test is asked for under one of the same
// conditions, all but "Not Run".
constexpr EnumEntry reported_test_condition_entries[] = {
    entry(0, u"Not Run"),
    entry(1, u"No Flow, Full Pipe"),
    entry(2, u"Flow, Full Pipe"),
    entry(3, u"Empty Pipe"),
};
// Drops the first entry, "Not Run", so a request can only pick codes 1 to 3, with the same numbers
// the reported list uses. Both views share one array, so a condition added at the end appears in
// both. One added at the front would shift which entry is dropped.
constexpr std::span<const EnumEntry> requested_test_condition_entries =
    std::span(reported_test_condition_entries).subspan(1);

// The limits are percentages from 1 to 10, which only their helps tell.
void describe_limit(VariableSteps& v, const char16_t* label, const char16_t* help)
{
    // Shared by the three limit variables below, so a change here changes all three at once. The
    // criteria variable further down repeats the unit and integer settings without this helper.
    v.label(label);
    v.help(help);
    v.classes({Device});
    v.handling(Handling::ReadWrite);
    // The percent sign is fixed text rather than a unit variable, so no unit list goes with the
    // limits.
    v.constant_unit(u"%");
    v.unsigned_integer(1, {});
}

}  // namespace

// There is one limit per test condition: no flow, flowing and empty pipe, matching codes 1 to 3 of
// the condition list.
HRESULT ComputeVarAttrs_meter_verif_no_flow_lim(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        describe_limit(v, u"No Flow Limit",
                       u"Set the test criteria for performing the Q506i Calibration Verification test with a full "
                       u"pipe and no flow. Acceptable limits are from 1 to 10%.");
    });
}

HRESULT ComputeVarAttrs_meter_verif_flowing_lim(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        describe_limit(v, u"Flowing Limit",
                       u"Set the test criteria for performing the Q506i Calibration Verification test with a full "
                       u"pipe that has flow. Acceptable limits are from 1 to 10%.");
    });
}

HRESULT ComputeVarAttrs_meter_verif_ep_lim(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        describe_limit(v, u"Empty Pipe Limit",
                       u"Set the test criteria for performing the Q506i Calibration Verification test with an empty "
                       u"pipe. Acceptable limits are from 1 to 10%.");
    });
}

// Write-only, like the requested condition below. The reported condition and the criteria are
// read-only instead.
HRESULT ComputeVarAttrs_meter_verif_test_scope(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Meter Verify Test Scope");
        v.help(
            u"Set the test parameters for the Q506i Calibration Verification test. Options are to verify the entire "
            u"flowmeter (All), the transmitter only, or the flowtube sensor only.");
        v.classes({Device});
        v.handling(Handling::Write);
        v.enumerated(1, test_scope_entries);
    });
}

// Offers only the requestable conditions through the subspan, so "Not Run" cannot be chosen here.
HRESULT ComputeVarAttrs_meter_verif_test_cond_in(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                 IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Meter Verify Test Condition");
        v.help(u"Displays the test parameters selected before the test was performed.");
        v.classes({Device});
        v.handling(Handling::Write);
        v.enumerated(1, requested_test_condition_entries);
    });
}

HRESULT ComputeVarAttrs_meter_verif_test_cond_out(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                  IDDVariable** Obj)
{
    // Uses the full list, so code 0, "Not Run", has a text when read back.
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Test Condition");
        v.help(u"Displays the test parameters after the test was performed.");
        v.classes({Device});
        v.handling(Handling::Read);
        v.enumerated(1, reported_test_condition_entries);
    });
}

// Same percent unit and unsigned integer form as the limits, but read-only and built without
// describe_limit, so changes to that helper do not reach it.
HRESULT ComputeVarAttrs_meter_verif_criteria(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Test Criteria");
        v.help(u"Set the test limits for the Q506i Calibration Verification test.");
        v.classes({Device});
        v.handling(Handling::Read);
        v.constant_unit(u"%");
        v.unsigned_integer(1, {});
    });
}

HRESULT ComputeVarAttrs_meter_verif_result(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        // The only settings this file gives the result are the label and help passed to
        // describe_verification_result.
        describe_verification_result(v, u"Q506i Test Result",
                                     u"Displays the results of the Q506i Calibration Verification test.");
    });
}

}  // namespace pelmora

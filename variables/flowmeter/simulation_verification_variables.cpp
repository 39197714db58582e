// The transmitter calibration check of the meter verification, in which the
// transmitter simulates a flow velocity internally and measures it.
#include "frame/builders.h"
#include "frame/variable_recipe.h"
#include "variables/flowmeter/unit_entries.h"
#include "variables/flowmeter/verification_variables.h"

namespace pelmora {

namespace {

// Holds one entry, code 20 of the engineering-unit table, so the units variable built from it can
// show only that unit's text.
constexpr EnumEntry velocity_unit_entries[] = {unit_from_table(20)};

}  // namespace

// The expected velocity of the check. It pairs with int_sim_value, which reports what the
// transmitter measured. Both are read-only Device floats built by the same helper with 5.2f, so
// 12.3 shows as 12.30.
HRESULT ComputeVarAttrs_int_sim_ref_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        describe_verification_reading(v, u"Simulated Velocity",
                                      u"Displays the flow velocity simulated during the transmitter calibration "
                                      u"verification portion of the Q506i Calibration Verification test.",
                                      u"5.2f");
    });
}

// Uses the same helper and format as the simulated velocity so that the two readings line up for
// comparison.
HRESULT ComputeVarAttrs_int_sim_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        describe_verification_reading(v, u"Actual Velocity",
                                      u"Displays the flow velocity measured by the transmitter during the transmitter "
                                      u"calibration verification portion of the Q506i Calibration Verification test.",
                                      u"5.2f");
    });
}

// Read-only and limited to the single-entry velocity_unit_entries, so the host has no other unit
// to choose.
HRESULT ComputeVarAttrs_int_sim_value_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Flow Sim Units");
        v.help(u"Displays the units of measure for the velocity simulation.");
        v.classes({Device});
        v.handling(Handling::Read);
        v.enumerated(1, velocity_unit_entries);
    });
}

// Flow and Dynamic classes with read handling. Only a display format is given, .2f, so 0.456 shows
// as 0.46. No edit format is set, in keeping with its read-only handling.
HRESULT ComputeVarAttrs_int_flow_sim_dev_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Velocity Deviation");
        v.help(u"Deviation seen during the Internal Flow Simulator Test.");
        v.classes({Flow, Dynamic});
        v.handling(Handling::Read);
        v.floating({.display_format = u".2f"});
    });
}

// Sets its help after its class and leaves the handling as the host has it.
HRESULT ComputeVarAttrs_int_flow_sim_dev_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    // percent_unit_entries holds only code 57 of the unit table, the same single-entry pattern as
    // the velocity units.
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Internal Flow Simulator Deviation Units");
        v.classes({Flow});
        v.help(u"Deviation is reported as a percentage (%).");
        v.enumerated(1, percent_unit_entries);
    });
}

// The outcome uses the shared entries Not Run (0), Pass (1) and Fail (2). The \r\n pairs in the
// help put a blank line between the four numbered steps.
HRESULT ComputeVarAttrs_int_sim_result(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        describe_verification_result(
            v, u"Xmtr Cal Test Result",
            u"If the Transmitter Calibration Verification test fails, follow these steps to correct the "
            u"issue:\r\n\r\n1. Run the Q506i test with no flow in the pipe.\r\n\r\n2. Check the transmitter "
            u"calibration with an external device such as the Q506D Calibration Standard.\r\n\r\n3. Perform a Digital "
            u"Trim if necessary (note that this requires the use of the Q506D Calibration Standard).\r\n\r\n4. "
            u"Replace the electronics.");
    });
}

}  // namespace pelmora

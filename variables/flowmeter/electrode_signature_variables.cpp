// The flowtube's electrodes in the meter verification (stored resistance
// signature, measured value, unit and test result) and the choice of what a
// re-signature measures.
#include "frame/builders.h"
#include "frame/variable_recipe.h"
#include "variables/flowmeter/unit_entries.h"
#include "variables/flowmeter/verification_variables.h"

namespace pelmora {

namespace {

// Kilo-ohms, although the help speaks of ohms.
constexpr EnumEntry electrode_resistance_unit_entries[] = {unit_from_table(163)};

// 0 selects all, 1 only the coils and 2 only the electrodes; fingerprint_select is the variable
// that takes these codes.
constexpr EnumEntry signature_selection_entries[] = {
    entry(0, u"All"),
    entry(1, u"Coils"),
    entry(2, u"Electrodes"),
};

}  // namespace

HRESULT ComputeVarAttrs_elect_resist_fingerprint(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                 IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        // The same label and "7.1f" format as the measured value; only the help tells stored from
        // measured.
        describe_verification_reading(v, u"Electrode Resistance",
                                      u"Displays the value of the flowtube sensor electrode resistance signature.",
                                      u"7.1f");
    });
}

HRESULT ComputeVarAttrs_elect_resist_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        // The measured counterpart of elect_resist_fingerprint, with the same label and format.
        describe_verification_reading(
            v, u"Electrode Resistance",
            u"Displays the value of the flowtube sensor electrode resistance signature measured during the Q506i "
            u"Calibration Verification test.",
            u"7.1f");
    });
}

HRESULT ComputeVarAttrs_elect_resist_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Electrode Res. Units");
        v.help(u"The flowtube sensor electrode resistance signature value is displayed in units of ohms.");
        v.classes({Device});
        v.handling(Handling::Read);
        // One entry from the shared table, and read-only, so the unit is fixed to that entry.
        v.enumerated(1, electrode_resistance_unit_entries);
    });
}

HRESULT ComputeVarAttrs_elect_resist_result(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        // The remedy text matches the coil circuit result's apart from the test name.
        describe_verification_result(
            v, u"Electrode Circuit Test Result",
            u"If the Electrode Circuit test fails, follow these steps to correct the issue: \r\n\r\n1. Perform the "
            u"Resistance and Inductance tests outlined in the product manual to determine the cause of the failure "
            u"and take the necessary corrective action.");
    });
}

HRESULT ComputeVarAttrs_fingerprint_select(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Fingerprint Select");
        // Empty help, so the three entry labels are the only text that describes the choice.
        v.help(u"");
        v.classes({Device});
        // Write is the only handling given; no other variable in these files uses Write alone.
        v.handling(Handling::Write);
        // Codes above 2 have no entry and so no label.
        v.enumerated(1, signature_selection_entries);
    });
}

}  // namespace pelmora

// The flowtube's coils in the meter verification: the stored inductance and
// resistance signatures, the values measured during a test, the inductance
// deviation, their units and the results of the two coil tests.
#include "frame/builders.h"
#include "frame/variable_recipe.h"
#include "variables/flowmeter/unit_entries.h"
#include "variables/flowmeter/verification_variables.h"

namespace pelmora {

namespace {

// Millihenrys have no entry in the engineering-unit table.
constexpr EnumEntry inductance_unit_entries[] = {entry(245, u"mH")};
// Resistance takes its one entry from the shared unit table, while inductance builds its own entry
// with code 245 and the text mH.
constexpr EnumEntry resistance_unit_entries[] = {unit_from_table(37)};

}  // namespace

HRESULT ComputeVarAttrs_coil_induct_fingerprint(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        // The stored signature and the measured value share the label "Coil Signature" and the
        // "7.1f" format; only the help text tells them apart.
        describe_verification_reading(v, u"Coil Signature",
                                      u"Displays the value of the flowtube sensor coil signature.", u"7.1f");
    });
}

HRESULT ComputeVarAttrs_coil_induct_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        // The measured counterpart of coil_induct_fingerprint, with the same label and format.
        describe_verification_reading(
            v, u"Coil Signature",
            u"Displays the value of the flowtube sensor signature measured during the Q506i Calibration "
            u"Verification Test.",
            u"7.1f");
    });
}

HRESULT ComputeVarAttrs_coil_induct_deviation(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        // "7.2f" keeps one decimal more than the signature readings; the deviation's unit variable
        // offers only the percent entry.
        describe_verification_reading(
            v, u"Tube Cal Deviation",
            u"Deviation in the flowtube sensor signature measured during the Q506i Calibration Verification Test.",
            u"7.2f");
    });
}

HRESULT ComputeVarAttrs_coil_induct_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Coil Inductance Units");
        v.help(u"The flowtube sensor coil signature value is displayed in units of millihenrys (mH).");
        // Device class, as for the resistance unit, while the deviation unit uses Sensor.
        v.classes({Device});
        v.handling(Handling::Read);
        // Only the locally built millihenry entry is listed, so this read-only unit has exactly
        // one value.
        v.enumerated(1, inductance_unit_entries);
    });
}

HRESULT ComputeVarAttrs_coil_induct_deviation_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                    IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Inductance Dev Units");
        // The help names percent, and the class here is Sensor, unlike the Device class of the
        // other coil unit variables.
        v.help(u"Deviation is reported as a percentage (%).");
        v.classes({Sensor});
        v.handling(Handling::Read);
        // percent_unit_entries comes from unit_entries.h, not from this file, so editing it there
        // changes this variable too.
        v.enumerated(1, percent_unit_entries);
    });
}

HRESULT ComputeVarAttrs_coil_induct_result(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    // The only result in this file whose help ends in sending the meter back; its first step names
    // the same resistance and inductance tests as the circuit results.
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        // Steps in the help are separated by doubled \r\n pairs, which produce the blank lines
        // between them.
        describe_verification_result(
            v, u"Tube Cal Test Result",
            u"If the Tube Calibration test fails, follow these steps to correct the isssue:\r\n\r\n1. Perform the "
            u"Resistance and Inductance tests outlined in the product manual and verify that the flowtube sensor is "
            u"healthy.\r\n\r\n2. Remove the meter from service and send it back for recalibration.");
    });
}

HRESULT ComputeVarAttrs_coil_resist_fingerprint(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        // The resistance pair mirrors the inductance pair: the same "7.1f" format and the same
        // label on both the stored and the measured value.
        describe_verification_reading(v, u"Coil Resistance",
                                      u"Displays the value of the flowtube sensor coil resistance signature.", u"7.1f");
    });
}

HRESULT ComputeVarAttrs_coil_resist_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        describe_verification_reading(
            v, u"Coil Resistance",
            u"Displays the value of the flowtube sensor coil resistance signature measured during the "
            u"Q506i Calibration Verification test.",
            u"7.1f");
    });
}

HRESULT ComputeVarAttrs_coil_resist_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Coil Resistance Units");
        v.help(u"The flowtube sensor coil resistance signature value is displayed in units of ohms.");
        v.classes({Device});
        v.handling(Handling::Read);
        // Single entry from the shared table; read-only, so the unit the help names is fixed.
        v.enumerated(1, resistance_unit_entries);
    });
}

HRESULT ComputeVarAttrs_coil_resist_result(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        // The remedy text is the same as the electrode circuit result's apart from the test name,
        // including the space before the first line break.
        describe_verification_result(
            v, u"Coil Circuit Test Result",
            u"If the Coil Circuit test fails, follow these steps to correct the issue: \r\n\r\n1. Perform the "
            u"Resistance and Inductance tests outlined in the product manual to determine the cause of the failure "
            u"and take the necessary corrective action.");
    });
}

}  // namespace pelmora

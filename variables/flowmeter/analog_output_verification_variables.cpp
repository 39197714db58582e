// The analog loop verification: its result and the values measured at its
// five test points (4 mA, 12 mA, 20 mA, low alarm, high alarm), in milliamperes.
#include "frame/builders.h"
#include "frame/variable_recipe.h"
#include "variables/flowmeter/unit_entries.h"
#include "variables/flowmeter/verification_variables.h"

namespace pelmora {

namespace {

// Holds a single entry taken from the shared unit table; ComputeVarAttrs_ao_fb_units lists it as
// its only unit, and its help text names milliamps.
constexpr EnumEntry milliampere_unit_entries[] = {unit_from_table(39)};

// Gives all five test-point measurements one shape. Each caller passes only its own label and
// help, so a change to the format here reaches the 4 mA, 12 mA, 20 mA, low alarm and high alarm
// values at once.
void describe_measurement(VariableSteps& v, const char16_t* label, const char16_t* help)
{
    // The format "5.1f" keeps one decimal and is narrower than the "7.1f" that the coil and
    // electrode signatures pass to the same helper.
    describe_verification_reading(v, label, help, u"5.1f");
}

}  // namespace

HRESULT ComputeVarAttrs_ao_fb_result(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        // Built by describe_verification_result, the helper the coil and electrode test results
        // also call, so changes to that helper reach all of them.
        describe_verification_result(v, u"4-20mA Verify Result",
                                     u"Reports the results of the analog loop verification test.");
    });
}

HRESULT ComputeVarAttrs_ao_fb_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Feedback Result Units");
        v.help(u"Measurements taken for the analog loop verification test are in milliamps (mA).");
        v.classes({Device});
        // Read-only, and the entry list offers one unit, so a host has nothing to choose.
        v.handling(Handling::Read);
        v.enumerated(1, milliampere_unit_entries);
    });
}

HRESULT ComputeVarAttrs_ao_fb_tst_value_0(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        // The index in the name follows the test order: 0 is 4 mA, then 1 to 4 are 12 mA, 20 mA,
        // low alarm and high alarm.
        describe_measurement(v, u"4 mA Measurement", u"Displays the value measured during the 4 mA test.");
    });
}

HRESULT ComputeVarAttrs_ao_fb_tst_value_1(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        describe_measurement(v, u"12 mA Measurement", u"Displays the value measured during the 12 mA test.");
    });
}

HRESULT ComputeVarAttrs_ao_fb_tst_value_2(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        describe_measurement(v, u"20 mA Measurement", u"Displays the value measured during the 20 mA test.");
    });
}

HRESULT ComputeVarAttrs_ao_fb_tst_value_3(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        describe_measurement(v, u"Low Alarm Measurement", u"Displays the value measured during the Low Alarm test.");
    });
}

HRESULT ComputeVarAttrs_ao_fb_tst_value_4(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        describe_measurement(v, u"High Alarm Measurement", u"Displays the value measured during the High Alarm test.");
    });
}

}  // namespace pelmora

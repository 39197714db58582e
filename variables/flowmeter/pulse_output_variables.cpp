// The pulse output, the device's secondary variable: its value and unit, the
// amount of flow per pulse with its unit, the pulse width, pulse or frequency
// mode, and the fixed frequency the loop test drives.
#include "frame/builders.h"
#include "frame/variable_recipe.h"
#include "variables/flowmeter/totalizer_units.h"
#include "variables/flowmeter/unit_entries.h"

namespace pelmora {

namespace {

// Code 0 is pulse mode, in which the pulse width applies. Code 1 is frequency mode, which per the
// helps fixes a 50% duty cycle and ignores the pulse width.
constexpr EnumEntry po_mode_entries[] = {
    entry(0, u"Pulse Output"),
    entry(1, u"Freq Output"),
};

// A single table unit, so the pulse output unit offers one choice. The pulse scaling units use the
// shared totalizer list instead.
constexpr EnumEntry pulse_output_unit_entries[] = {
    unit_from_table(38),
};

}  // namespace

HRESULT ComputeVarAttrs_po_mode(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Pulse Mode");
        v.help(
            u"Sets the Pulse Frequency to either Pulse Mode or Frequency Mode. Pulse width is set to 50% duty cycle "
            u"when in Frequency Mode.");
        v.classes({Device});
        v.handling(Handling::ReadWrite);
        v.enumerated(1, po_mode_entries);
    });
}

// A signed integer in the Local class with no handling set. "5d" fits the help's top value of
// 10000 Hz, which has five digits.
HRESULT ComputeVarAttrs_pulse_output_test(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Puls outp test");
        v.help(u"Pulse Output Test Value- Scaled frequency output from 0-10000 Hz, linear with input.");
        v.classes({Local});
        v.constant_unit(u"Hz|kt|.b.Hz.e.");
        v.integer(2, {.display_format = u"5d", .edit_format = u"5d"});
    });
}

HRESULT ComputeVarAttrs_pulse_output_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        // Its label carries fr, de and kt segments, unlike the other labels in this file.
        v.label(u"FO1 Puls out unit|fr|Unité sortie fq 1|de|FO1 Einh.Freq.aus|kt|.b.FO1 .e.parususyuturyoku tanni");
        v.classes({Flow});
        v.help(u"Pulse Output Unit- Engineering units that the frequency andtotalizer outputs will be displayed with.");
        v.enumerated(1, pulse_output_unit_entries);
    });
}

// The live output value, read-only and Dynamic, shown with two decimals. Per its help, it runs
// from 0 to 10000 Hz.
HRESULT ComputeVarAttrs_pulse_output_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.classes({Frequency, Dynamic});
        v.label(u"Pulse Output");
        v.help(u"Pulse Output Value- scaled frequency output from 0-10000 Hz, linear with input.");
        v.handling(Handling::Read);
        v.floating({.display_format = u".2f"});
    });
}

// Seven decimals suit small amounts of flow per pulse. 0.0001 shows as 0.0001000 and edits ten
// wide, with one leading space.
HRESULT ComputeVarAttrs_pulse_scaling(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Pulse Scaling");
        v.classes({Frequency});
        v.help(u"Pulse Scaling Factor- Amount of flow per pulse.");
        v.floating({.display_format = u".7f", .edit_format = u"10.7f"});
    });
}

// Shares totalizer_units from totalizer_units.h, so any change to that list also changes the
// choices offered here.
HRESULT ComputeVarAttrs_pulse_scaling_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Pulse Scale Factor Units");
        v.classes({Frequency});
        v.help(u"Units for the Pulse Scaling Factor.");
        v.enumerated(1, totalizer_units);
    });
}

// With the 0.1 scaling, a raw count of 25 becomes 2.5 ms and shows as 2.50. The width only matters
// in pulse mode, code 0 of the mode list.
HRESULT ComputeVarAttrs_pulse_width_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Pulse Width");
        v.classes({Frequency});
        v.constant_unit(u"ms");
        v.help(
            u"Pulse Width- Width of the frequency output pulse. Has no effect when Pulse Mode is configured to "
            u"frequency mode.");
        // One count is a tenth of a millisecond.
        v.integer(2, {.display_format = u".2f", .edit_format = u"4.2f", .scaling = 0.1});
    });
}

}  // namespace pelmora

// The totalizers: the three running totals, the unit they are shown in, and
// the control value that starts, stops and resets them all at once.
#include "frame/builders.h"
#include "frame/variable_recipe.h"
#include "variables/flowmeter/totalizer_units.h"

namespace pelmora {

namespace {

// Only codes 1, 2 and 4 have entries, so a value of 0 or 3 finds no text in this list. Reset
// carries an English text only.
constexpr EnumEntry total_control_entries[] = {
    entry(1, u"On|fr|Marche|de|Ein|kt|.b.On.e."),
    entry(2, u"Off|fr|Arrêt|de|Aus|kt|.b.Off.e."),
    entry(4, u"reset"),
};

}  // namespace

// The list ends with the special unit 253, so a total can be shown in the user-defined unit. Per
// its help, changing the PV units sets this back to the base flow unit.
HRESULT ComputeVarAttrs_gross_total_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Totalizer Units");
        v.help(
            u"Engineering units to be displayed with the totalizer value. Changing PV Units will change totalizer "
            u"units to the base flow unit.");
        v.classes({Computation});
        v.enumerated(1, totalizer_units);
    });
}

// Gross, net and reverse totals share the Computation and Dynamic classes, read handling and the
// .2f format; they differ only in label and help. A total of 1234.567 shows as 1234.57.
HRESULT ComputeVarAttrs_gross_total_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.classes({Computation, Dynamic});
        v.label(u"Gross Total");
        v.help(
            u"Gross Total Value- Non-resettable totalizer value. Total forward flow while total control is turned "
            u"on. This value will be reset to 0 when the line size is changed.");
        v.handling(Handling::Read);
        v.floating({.display_format = u".2f"});
    });
}

// Per its help, this is the one resettable total. It clears on totalizer reset and on a power
// cycle, as well as on a line size change.
HRESULT ComputeVarAttrs_net_total_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.classes({Computation, Dynamic});
        v.label(u"Net Total");
        v.help(
            u"Net Total Value- Resettable totalizer value. Total forward flow minus reverse flow while total control "
            u"is turned on. This value will be reset to 0 when the line size is changed, power is cycled or "
            u"totalizer reset is activated.");
        v.handling(Handling::Read);
        v.floating({.display_format = u".2f"});
    });
}

// Counts reverse flow only, and only while total control is on. It is not resettable.
HRESULT ComputeVarAttrs_reverse_total_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.classes({Computation, Dynamic});
        v.label(u"Reverse Total");
        v.help(
            u"Reverse Total Value- Non-resettable totalizer value. Total reverse flow while total control is turned "
            u"on and flow is in the reverse direction. This value will be reset to 0 when the line size is "
            u"changed.");
        v.handling(Handling::Read);
        v.floating({.display_format = u".2f"});
    });
}

// Its handling is Write only. One code acts on every available totalizer at once, so a reset
// clears the resettable total without needing a separate variable.
HRESULT ComputeVarAttrs_total_control(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Totalizer Control");
        v.classes({Computation});
        v.handling(Handling::Write);
        v.help(u"Totalizer Control Code- Controls the operation of all available totalizers.");
        v.enumerated(1, total_control_entries);
    });
}

}  // namespace pelmora

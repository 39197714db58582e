// The alarm-level standard of the analog output, the inputs of the universal
// auto trim, and the process density with its unit.
#include "frame/builders.h"
#include "frame/variable_recipe.h"
#include "variables/flowmeter/unit_entries.h"

namespace pelmora {

namespace {

// Only codes 0 and 1 are listed, so any other value the device holds has no label here.
constexpr EnumEntry analog_standard_mode_entries[] = {
    entry(0, u"Vantorell"),
    entry(1, u"NAMUR"),
};

// Code 0 is No and code 1 is Yes. Unlike the read-only variables elsewhere, no handling call is
// made, so access stays as the host has it.
constexpr EnumEntry auto_trim_resistance_entries[] = {
    entry(0, u"No"),
    entry(1, u"Yes"),
};

// Two density units from the shared table; density_value sets no constant unit, so it carries none
// apart from this list.
constexpr EnumEntry density_units_entries[] = {
    unit_from_table(92),
    unit_from_table(94),
};

}  // namespace

HRESULT ComputeVarAttrs_analog_standard_mode(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Alarm Level");
        // Sensor class, and no handling is set, unlike the read-only unit variables in the
        // verification files.
        v.classes({Sensor});
        v.help(
            u"Analog Alarm Level Standard- This function will set the analog alarm level to Vantorell or NAMUR "
            u"standard.");
        v.enumerated(1, analog_standard_mode_entries);
    });
}

HRESULT ComputeVarAttrs_auto_trim_resistance(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        // Both auto trim inputs use the Local class; the other variables here are Sensor or Flow.
        v.classes({Local});
        v.label(u"Trim Resistance");
        v.help(u"Measure the flowtube coil resistance");
        v.enumerated(1, auto_trim_resistance_entries);
    });
}

HRESULT ComputeVarAttrs_auto_trim_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.classes({Local});
        v.label(u"Flow Rate");
        v.help(
            u"Universal Auto Trim - configures other manufacture's flowtube with K305 transmitter. The trim "
            u"automatically determines the transmitter gain, flowtube gain, and coil drive current.");
        // The display format ".2f" sets no width while the edit format "9.2f" does, so edit and
        // display may differ in padding but not in decimals.
        v.floating({.display_format = u".2f", .edit_format = u"9.2f"});
    });
}

HRESULT ComputeVarAttrs_density_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Density Units");
        v.classes({Flow});
        v.help(u"Density Units.");
        v.enumerated(1, density_units_entries);
    });
}

HRESULT ComputeVarAttrs_density_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Density Value");
        v.classes({Sensor});
        v.help(u"Density of process fluid used in calculations for mass flow output units.");
        // Two decimals, as for the trim flow rate, with an edit width of 8 instead of 9.
        v.floating({.display_format = u".2f", .edit_format = u"8.2f"});
    });
}

}  // namespace pelmora

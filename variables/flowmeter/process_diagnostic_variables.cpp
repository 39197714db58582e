// The transmitter's process and electronics diagnostics: line noise, signal
// power, the signal-to-noise ratios at both coil frequencies and the
// electronics temperature, each value beside the variable that gives its unit.
#include "frame/builders.h"
#include "frame/variable_recipe.h"
#include "variables/flowmeter/unit_entries.h"

namespace pelmora {

namespace {

// Each unit list here takes its texts from the unit code table. The line noise list has a single
// entry, so its unit variable offers one choice.
constexpr EnumEntry line_noise_unit_entries[] = {unit_from_table(36)};
// The same two velocity codes the flow unit list ends with, in the opposite order. This matches
// the signal power help, which calls it a velocity equivalent.
constexpr EnumEntry signal_power_unit_entries[] = {unit_from_table(21), unit_from_table(20)};
constexpr EnumEntry signal_to_noise_unit_entries[] = {unit_from_table(57), unit_from_table(251)};
// The table's own texts for 32 and 33 differ from what the display shows here.
constexpr EnumEntry temperature_unit_entries[] = {entry(32, u"C"), entry(33, u"F")};

}  // namespace

// Of the four unit variables in this file, only the temperature one is made read-only; the other
// three set no handling.
HRESULT ComputeVarAttrs_Line_noise_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Noise Units");
        v.classes({Flow});
        v.help(u"Line Noise Units Help");
        v.enumerated(1, line_noise_unit_entries);
    });
}

// Every value in this file is read-only and Dynamic, and each has a display format only.
HRESULT ComputeVarAttrs_line_noise_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Line Noise");
        v.help(u"Line Noise - 60Hz or 50Hz line noise level seen on the electrodes.");
        v.classes({Flow, Dynamic});
        v.handling(Handling::Read);
        v.floating({.display_format = u".2f"});
    });
}

// The power unit list puts metres per second first and feet per second second.
HRESULT ComputeVarAttrs_signal_power_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Power Units");
        v.classes({Flow});
        v.help(u"Power Units Help");
        v.enumerated(1, signal_power_unit_entries);
    });
}

HRESULT ComputeVarAttrs_signal_power_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Sig Power");
        v.help(u"Signal Power flow rate equivalent to velocity flow.");
        v.classes({Flow, Dynamic});
        v.handling(Handling::Read);
        // Shown with one decimal, unlike line noise's two.
        v.floating({.display_format = u".1f"});
    });
}

// The 5 Hz and 37 Hz ratios are built the same way; only their labels and help texts differ.
HRESULT ComputeVarAttrs_snr_5hz_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"5Hz SNR");
        v.help(u"Signal to Noise Ratio at 5Hz coil frequency. ");
        v.classes({Flow, Dynamic});
        v.constant_unit(u"");
        v.handling(Handling::Read);
        v.floating({.display_format = u".1f"});
    });
}

HRESULT ComputeVarAttrs_snr_37hz_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"37Hz SNR");
        v.help(u"Signal to Noise Ratio at 37Hz coil frequency. ");
        v.classes({Flow, Dynamic});
        v.constant_unit(u"");
        v.handling(Handling::Read);
        v.floating({.display_format = u".1f"});
    });
}

// Uses the signal-to-noise list of codes 57 and 251, not the power list, although its label and
// help match the power units.
HRESULT ComputeVarAttrs_sn_ratio_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Power Units");
        v.classes({Flow});
        v.help(u"Power Units Help");
        v.enumerated(1, signal_to_noise_unit_entries);
    });
}

// Read-only, unlike the other unit variables here, so it can be read but not chosen from its list.
HRESULT ComputeVarAttrs_temperature_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Elect temp unit");
        v.classes({Sensor});
        v.help(u"Electronics Temperature Units- Engineering unit to be displayed with Electronics Temperature.");
        v.handling(Handling::Read);
        v.enumerated(1, temperature_unit_entries);
    });
}

// Put in the Sensor class, like its unit variable, rather than Flow.
HRESULT ComputeVarAttrs_temperature_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Electronics Temp");
        v.help(u"Electronics Temperature - The temperature of the internal transmitter electronics.");
        v.classes({Sensor, Dynamic});
        v.handling(Handling::Read);
        v.floating({.display_format = u".1f"});
    });
}

}  // namespace pelmora

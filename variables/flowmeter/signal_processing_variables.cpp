// Low-flow cutoff, reverse flow, the operating mode and the device's signal
// processing: an averaging of the input that keeps noisy samples off the output.
#include "frame/builders.h"
#include "frame/variable_recipe.h"

namespace pelmora {

namespace {

// The values are the mode codes. Per the operating mode's help, 0 (normal) runs with signal
// processing off, and 1 (filter) runs with it on and also sets the signal processing parameters to
// nominal values. Each text gives English first, then translations, each after a language tag
// between bars.
constexpr EnumEntry operate_mode_entries[] = {
    entry(0, u"Normal mode|fr|Mode normal|de|Normalbetrieb|kt|no-marumo-do"),
    entry(1, u"Filter mode|fr|Mode filtré|de|Filterbetrieb|kt|fwiruta-mo-do"),
};

// This list has English texts only, unlike the other two lists here: 0 disables reverse flow and 1
// enables it.
constexpr EnumEntry reverse_flow_entries[] = {
    entry(0, u"Disabled"),
    entry(1, u"Enabled"),
};

// These are the same two codes the status variable offers: 0 is off and 1 is on.
constexpr EnumEntry signal_processing_status_entries[] = {
    entry(0, u"Off|fr|Arrêt|de|Aus|kt|.b.Off.e."),
    entry(1, u"On|fr|Marche|de|Ein|kt|.b.On.e."),
};

}  // namespace

// Passes its steps to build_variable and returns that HRESULT unchanged. The unit is a fixed ft/s
// text, not a selectable units variable. The 4.2f format shows a cutoff of 0.3 as 0.30.
HRESULT ComputeVarAttrs_low_flow_cutoff(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Low Flow Cutoff");
        v.classes({AnalogOutput});
        v.help(u"Low Flow Cutoff- Velocity in ft/sec where transmitter PV will be driven to zero flow.");
        v.constant_unit(u"ft/s|de|ft/s|kt|.b.ft/s.e.");
        v.floating({.display_format = u"4.2f", .edit_format = u"4.2f"});
    });
}

// Sensor-class enumeration over operate_mode_entries. Per its help, choosing 1 (filter) also
// resets the limit, percent and samples values to nominal, so writing it can change what those
// variables show.
HRESULT ComputeVarAttrs_operate_mode(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Operating Mode");
        v.classes({Sensor});
        v.help(
            u"Operating Mode- Select between normal mode (Signal Processing OFF) or filter mode (Signal Processing "
            u"ON). Filter mode will set Signal Processing parameters to nominal values.");
        v.enumerated(1, operate_mode_entries);
    });
}

// Uses the same Sensor class and enumeration form as the operating mode, with its own two-entry
// list.
HRESULT ComputeVarAttrs_reverse_flow_mode(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Reverse Flow");
        v.classes({Sensor});
        v.help(u"Reverse Flow- This function will enable or disable the transmitters reverse flow capibility.");
        v.enumerated(1, reverse_flow_entries);
    });
}

// The time a flow step must persist outside the percent band before the output jumps to the new
// level and averaging restarts there.
HRESULT ComputeVarAttrs_signal_processing_limit(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Time limit|fr|Limite temps|de|Zeitbegrenzung|kt|taimurimiltuto");
        v.classes({Flow});
        v.help(
            u"Signal Processing Time Limit- Used to process step changes in flow. If the input signals are outside "
            u"of the percent limit for more than the time limit, the output will be driven to the new level, and "
            u"averaging will start over at this point.");
        v.constant_unit(u"s|kt|.b.s.e.");
        // One count is a tenth of a second.
        v.integer(2, {.display_format = u"4.2f", .edit_format = u"4.2f", .scaling = 0.1});
    });
}

// The width of the band around the average: input samples outside it are left out of the
// averaging.
HRESULT ComputeVarAttrs_signal_processing_percent(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                  IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"% Limit");
        v.classes({Flow});
        v.help(
            u"Signal Processing Percent- This number sets up a limiting band around the average value to determine "
            u"when an input sample is noisy. Input samples that are outside of this band are not included in the "
            u"averaging algorithm.");
        v.constant_unit(u"%|kt|%");
        // One count is a tenth of a percent.
        v.integer(2, {.display_format = u"4.2f", .edit_format = u"4.2f", .scaling = 0.1});
    });
}

HRESULT ComputeVarAttrs_signal_processing_samples(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                  IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Samples|fr|Echantillons|de|Proben|kt|sannpuru");
        v.classes({Flow});
        v.help(u"Signal Processing Number of Samples- Number of input samples to be averaged.");
        // Plain count with no scaling, shown as a three-wide integer, so 8 samples displays as "
        // 8".
        v.integer(2, {.display_format = u"3d", .edit_format = u"3d"});
    });
}

// Switches the whole averaging on or off. It shares the Flow class with the limit, percent and
// samples variables it governs.
HRESULT ComputeVarAttrs_signal_processing_status(IDDKernel* Kernel, IDDComponentModel* ComponentModel,
                                                 IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Status|fr|Etat|de|Zustand|kt|sute-tasu");
        v.classes({Flow});
        v.help(
            u"Signal Processing Status- Turns signal processing on or off. Signal processing is an averaging "
            u"algorithm used to prevent noisy input signals from affecting the output.");
        v.enumerated(1, signal_processing_status_entries);
    });
}

}  // namespace pelmora

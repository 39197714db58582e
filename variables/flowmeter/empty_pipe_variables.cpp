// The empty-pipe diagnostic: its on/off mode, the measured empty-pipe value
// with its unit, the trigger level it is compared with and the number of
// readings above that level that report an empty pipe.
#include "frame/builders.h"
#include "frame/variable_recipe.h"
#include "variables/flowmeter/unit_entries.h"

namespace pelmora {

namespace {

// 0 is Off and 1 is On. No handling is set, so access stays as the host has it.
constexpr EnumEntry empty_pipe_mode_entries[] = {
    entry(0, u"Off"),
    entry(1, u"On"),
};

// Millivolts, or no unit at all.
constexpr EnumEntry empty_pipe_level_unit_entries[] = {unit_from_table(36), unit_from_table(251)};

}  // namespace

HRESULT ComputeVarAttrs_empty_pipe_mode(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"EP Control");
        v.classes({Sensor});
        v.help(
            u"Empty Pipe- This function will force the output to 4mA when an empty pipe condition exists.  To enable "
            u"this function, set to On.");
        v.enumerated(1, empty_pipe_mode_entries);
    });
}

HRESULT ComputeVarAttrs_ep_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        // The help counts the pipe as empty only when the value is larger than the trigger level;
        // a value equal to the trigger does not set the condition.
        v.label(u"EP Value");
        v.help(
            u"The Empty Pipe Value represents the level of the empty pipe signal. This unitless value is compared to "
            u"the Empty Pipe Trigger Level to determine if an Empty Pipe condition exists. If the Empty Pipe Value is "
            u"larger than the Empty Pipe Trigger Level, then the pipe is considered empty and the flow value is set "
            u"to zero.\r\n");
        // Read-only, and the only variable in these files also marked Dynamic.
        v.classes({Flow, Dynamic});
        v.handling(Handling::Read);
        // Display format only; a read-only value gets no edit format.
        v.floating({.display_format = u".2f"});
    });
}

HRESULT ComputeVarAttrs_ep_level_units(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"EP Level Units");
        v.classes({Flow});
        v.help(u"Empty pipe level Units Help");
        // Lists two unit entries with no handling set, so either unit can be selected.
        v.enumerated(1, empty_pipe_level_unit_entries);
    });
}

HRESULT ComputeVarAttrs_ep_set_level_value(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"EP Trig. Level");
        v.help(
            u"The Empty Pipe Trigger Level represents the level that the empty pipe diagnostic is activated. The "
            u"Empty Pipe Value is compared to the Empty Pipe Trigger Level to determine if an Empty Pipe condition "
            u"exists. If the Empty Pipe Value is larger than the Empty Pipe Trigger Level, then the pipe is "
            u"considered empty and the flow rate is set to zero.");
        v.classes({Flow});
        // Uses the same ".2f" display as the empty pipe value, so the two compare digit for digit.
        // With the full 0.2 and empty 100.0 readings from the diagnostic help, a trigger of 50.0
        // falls between them.
        v.floating({.display_format = u".2f", .edit_format = u"7.2f"});
    });
}

// The count range of 5 to 50 stands in the help alone; the class comes last.
HRESULT ComputeVarAttrs_ep_trigger_counts(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    // At the default of 5 counts and the help's 1.5 s per sample, an empty pipe is reported after
    // about 7.5 s of readings above the trigger level; the maximum of 50 counts stretches that to
    // 75 s.
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"EP Counts");
        v.help(
            u"The Empty Pipe Counts is the number of consecutive Empty Pipe Value readings above the Empty Pipe "
            u"Trigger Level required to set the Empty Pipe diagnostic. The count range is 5-50, with factory default "
            u"set at 5.\r\nBefore modifying this parameter, verify that the Empty Pipe Trigger Level is greater than "
            u"the Empty Pipe Value seen with a full pipe condition.\r\nIncreasing the Empty Pipe Counts can help "
            u"eliminate the reporting of false empty pipe conditions. The default value of 5 samples (sample rate = "
            u"1.5 seconds) should be adequate in most cases.");
        // The three-digit formats cover the 5 to 50 range given in the help.
        v.integer(1, {.display_format = u"3d", .edit_format = u"3d"});
        v.classes({Sensor});
    });
}

}  // namespace pelmora

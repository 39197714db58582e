// The two diagnostic handling bytes: each bit turns one of the device's own
// diagnostics on or off. The texts of the defined bits end in a blank, as
// the device's hosts show them.
#include <cstdint>

#include "frame/builders.h"
#include "frame/variable_recipe.h"

namespace pelmora {

namespace {

// Every bit, reserved ones too, reports a correctable mode and state and
// concerns no output.
constexpr StatusClass diagnostic_switch = status_class({Mode, State, Correctable});

// Only masks 0x01 to 0x08 are defined, one per diagnostic; masks 0x10 to 0x80 of this byte have no
// entry. The empty pipe help works its own example: full 0.2 and empty 100.0 readings put a
// trigger of 50.0 between them.
constexpr BitEntry diagnostic_controls_bits[] = {
    bit(0x01, u"Empty Pipe ",
        u"Empty Pipe - This turns empty pipe detection On/Off.\r\nThe empty pipe detection can be tuned to the "
        u"process. If empty pipe detection is not working as expected, then perform the following steps.\r\n\r\n1. "
        u"Record the Empty Pipe Value with a full pipe condition. Example: Full Reading = 0.2\r\n\r\n2. Record the "
        u"Empty Pipe Value with an empty pipe condition. Example: Empty Reading = 100.0\r\n\r\n\r\n3. Set the Empty "
        u"Pipe Trigger Level to a value between the full and empty readings. Example: Set the trigger level to "
        u"50.0\r\nFor more information refer to the help on the diagnostics tab of the status screen. ",
        diagnostic_switch),
    bit(0x02, u"Process Noise ",
        u"High Process Noise Detection - This turns high process noise detection On/Off.\r\nIf the signal to noise "
        u"ratio at the current coil frequency is less than 25, then the 'High Process Noise Detected' diagnostic "
        u"will be set. The high process noise detection is disabled if the flow rate is less than 1 ft/sec (0.3 "
        u"m/s).\r\nFor more information refer to the help on the diagnostics tab of the status screen. ",
        diagnostic_switch),
    bit(0x04, u"Grounding/Wiring ",
        u"Grounding/Wiring Fault Detection - This turns grounding/wiring fault detection On/Off.\r\nIf the line "
        u"noise (50/60 Hz) at the electrodes is greater than 5 mV, the 'Grounding/Wiring Fault' diagnostic will be "
        u"set.\r\nFor more information refer to the help on the diagnostics tab of the status screen. ",
        diagnostic_switch),
    bit(0x08, u"Electronics Temp ",
        u"Electronics Temperature Out of Range Detection - This turns electronics temperature range detection "
        u"On/Off.\r\nThe internal electronics are rated for operation from -40 C to 85 C. If the Electronics "
        u"Temperature is outside of this range, the 'Electronics Temperature Out of Range' diagnostic will be "
        u"set.\r\nFor more information refer to the help on the diagnostics tab of the status screen. ",
        diagnostic_switch),
};

// Makes a reserved entry for one mask, with the label "Reserved", an empty help and the same
// diagnostic_switch class as the defined bits.
constexpr BitEntry reserved_control(std::int32_t mask)
{
    return bit(mask, u"Reserved", u"", diagnostic_switch);
}

// Eight single-bit masks from 0x01 to 0x80 cover the whole byte without overlap, so any value from
// 0 to 255 decodes only to reserved bits.
constexpr BitEntry reserved_controls_bits[] = {
    reserved_control(0x01), reserved_control(0x02), reserved_control(0x04), reserved_control(0x08),
    reserved_control(0x10), reserved_control(0x20), reserved_control(0x40), reserved_control(0x80),
};

}  // namespace

HRESULT ComputeVarAttrs_diagnostic_hand_0(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        v.label(u"Diagnostic Controls");
        v.help(u"Diagnostic Controls - This function will turn diagnostic functions On/Off.");
        // Both diagnostic bytes use the Diagnostic class, so they appear together.
        v.classes({Diagnostic});
        // ReadWrite, so the four defined diagnostics can be switched; the reserved byte sets no
        // handling at all.
        v.handling(Handling::ReadWrite);
        // Size 1 fits the masks, which all lie below 0x10.
        v.bit_enumerated(1, diagnostic_controls_bits);
    });
}

// All eight bits are reserved; the handling stays as the host has it.
HRESULT ComputeVarAttrs_diagnostic_hand_1(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        // The label is abbreviated and the help is nearly the same as the first byte's; only the
        // bit list tells the two apart.
        v.label(u"Diag. Control");
        v.classes({Diagnostic});
        v.help(u"Diagnostic Control - This function will turn diagnostic functions On/Off.");
        // Every entry here is reserved, so a host shows eight Reserved bits and no named
        // diagnostic.
        v.bit_enumerated(1, reserved_controls_bits);
    });
}

}  // namespace pelmora

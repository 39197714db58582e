// The five transmitter-specific status bytes of the additional status
// (HART command 48): every bit with its text, help, status classes and the
// outputs a set bit concerns.
#include <span>

#include "frame/builders.h"
#include "frame/variable_recipe.h"

namespace pelmora {

namespace {

// These definitions repeat those in status_variables.cpp. Each sits in its own unnamed namespace,
// so the copies do not clash at link time, and a change to one does not reach the other. Here it
// is used only by byte 1 bit 0x08.
constexpr OutputStatus dynamic_variables_bad{DV, false, true};
// Used here only by byte 1 bit 0x04.
constexpr OutputStatus analog_output_bad{AO, false, true};
// The same flags as the other two output statuses, aimed at All; it is used for bits that affect
// every output.
constexpr OutputStatus all_outputs_bad{All, false, true};

// Status-class patterns that several bits share. Reserved bits report an
// uncorrectable hardware fault, all but bit 0 of byte 3, a correctable one.
constexpr StatusClass uncorrectable_hardware_fault = status_class({Hardware, Uncorrectable, Detail});
// Used by byte 0 bits 0x02, 0x04 and 0x40 and by byte 1 bit 0x40.
constexpr StatusClass correctable_hardware_fault = status_class({Hardware, Correctable, Detail});
// Correctable without a hardware flag. Byte 1 bit 0x80 and byte 3 bits 0x01, 0x02, 0x04, 0x08 and
// 0x20 use it.
constexpr StatusClass correctable_fault = status_class({Correctable, Detail});
// Used only by byte 0 bits 0x20 and 0x80.
constexpr StatusClass mode_state = status_class({Mode, State, Detail});
// Summary rather than Detail; used by byte 4 bits 0x08 and 0x40.
constexpr StatusClass failed_trim = status_class({Data, Correctable, Summary});
// Marks all outputs bad through all_outputs_bad. Byte 1 bits 0x01 and 0x02 and every bit of byte 2
// use it.
constexpr StatusClass process_fault_all_outputs_bad = status_class({Process, Correctable}, {all_outputs_bad});

// Shared by byte 0 bits 0x01, 0x02, 0x04 and 0x08.
constexpr const char16_t* memory_fault_help =
    u"A problem has occurred with the electronics memory. Cycle power. If the problem does not clear, replace the "
    u"electronics.";
// Shared by byte 0 bit 0x80 and byte 4 bit 0x10, so both reverse-flow bits show the same help.
constexpr const char16_t* reverse_flow_help =
    u"The magnetic flowmeter is measuring flow in the reverse direction. If flow is not in the reverse direction, "
    u"verify the wiring from the flowtube sensor to the transmitter is correct, and verify that the flowtube sensor "
    u"is installed in the correct direction.";
// Shared by byte 2 bits 0x04 and 0x08.
constexpr const char16_t* gain_correction_help =
    u"When performing a digital trim, the calibration correction is outside the acceptable limits for the gain "
    u"value.";
// Shared by byte 3 bits 0x02 and 0x04.
constexpr const char16_t* auto_zero_correction_help =
    u"When performing an auto zero trim, the calibration correction is outside the acceptable limits for the gain "
    u"value.";

// Byte 0. Like the other four tables, it has one entry per mask from 0x01 to 0x80 in ascending
// order. Its memory bits split by class: 0x01, 0x08 and reserved 0x10 are uncorrectable, while
// 0x02, 0x04 and 0x40 are correctable.
constexpr BitEntry status_byte_0_bits[] = {
    bit(0x01,
        u"EPROM checksum error|fr|Erreur total de contrôle EPROM|de|EPROM Quers. Fehler|kt|.b.EPROM .e.tyeltukusamu "
        u"era-",
        memory_fault_help, uncorrectable_hardware_fault),
    bit(0x02, u"EEPROM checksum error|de|EEPROM Quers. Fehler|kt|.b.EEPROM .e.tyeltukusamu era-", memory_fault_help,
        correctable_hardware_fault),
    bit(0x04, u"RAM checksum error|fr|Erreur total de contrôle RAM|de|RAM Quers.Fehler|kt|.b.RAM .e.tyeltukusamu era-",
        memory_fault_help, correctable_hardware_fault),
    bit(0x08, u"Factory EEPROM Config Error", memory_fault_help, uncorrectable_hardware_fault),
    bit(0x10, u"Reserved, Byte 0, Bit 4 Error", u"", uncorrectable_hardware_fault),
    bit(0x20,
        u"Positive zero return output active|fr|Sortie ret. à zéro posit. active|de|Automat.Ausgang Meßanfang "
        u"aktiv|kt|pozithibu zerorita-nn syuturyoku akuthibu",
        u"The positive zero return has activated driving the output of the magnetic flowmeter to zero.", mode_state),
    bit(0x40,
        u"Coil drive current is zero|fr|Courant d'excitation bobine nul|de|Spulen Ansteuerstrom "
        u"Null|kt|koirudoraibuni dennryuuga nagareteimasenn",
        u"Coil Drive Open Circuit\r\nTransmitter has detected an open coil circuit condition.\r\n1. Perform "
        u"flowtube electrical resistance tests.  Confirm the resistance reading between coil ground (ground symbol) "
        u"and coil (1 or 2) is infinity. For more detailed information, consult the flowtube product "
        u"manual.\r\n\r\n2. Verify transmitter electronics with Model Q506 reference standard.  The dial on the Q506 "
        u"should be set at 9.1 m/s (30 ft/s).  The transmitter should be set up with the nominal flowtube "
        u"calibration number (1000015010000000) and 5 Hz coil drive frequency.\r\n\r\n3. Properly connect the wiring "
        u"between the flowtube and the transmitter on the flowtube. Corresponding terminal block numbers in the "
        u"flowtube and transmitter must be connected.",
        correctable_hardware_fault),
    bit(0x80, u"Reverse flo|fr|Débit inverse|de|Durchf.rückwärts|kt|riba-su huro-", reverse_flow_help, mode_state),
};

// Byte 1 mixes output effects. Bits 0x01, 0x02 and 0x20 mark all outputs bad, 0x04 only the analog
// output, and 0x08 the dynamic variables. Bit 0x10 is a self-correcting event with no output
// effect.
constexpr BitEntry status_byte_1_bits[] = {
    bit(0x01, u"Sensor out of range|de|Sens.außerh.Meßsp.|kt|sennsa-ga rennzihanniwo koeteimasu",
        u"The current flow rate is above the measuring limits of the flowtube sensor.", process_fault_all_outputs_bad),
    bit(0x02, u"Empty pipe detected|fr|Conduite vide détectée|de|Leeres Rohr erkannt|kt|paipuga karadesu",
        u"Empty Pipe Detected.\r\nThe flowtube is not full of fluid. The process variable is zero. The following "
        u"actions can be taken if empty pipe detection is unexpected.\r\n\r\n1. Verify flowtube is "
        u"full.\r\n\r\n2. Set the 'EP Trig. Level' to a value above the 'EP Value' seen with a full "
        u"pipe.\r\n\r\n3. Increase the 'EP Counts' on the diagnostic tab of the configuration screen to compensate "
        u"for process noise. The Empty Pipe Counts is the number of consecutive Empty Pipe Value readings above the "
        u"Empty Pipe Trigger Level required to set the Empty Pipe diagnostic. The count range is 5-50, with factory "
        u"default set at 5.\r\n\r\n4. Increase process fluid conductivity above 50 microsiemens/cm.\r\n\r\n5. "
        u"Properly connect the wiring between the flowtube and the transmitter on the flowtube. Corresponding "
        u"terminal block numbers in the flowtube and transmitter must be connected.\r\n\r\n6. Perform flowtube "
        u"electrical resistance tests.  Confirm the resistance reading between coil ground (ground symbol) and coil "
        u"(1 and 2) is infinity. Confirm the resistance reading between electrode ground (17) and an electrode (18 "
        u"or 19) is greater than 2 kohms and rises. For more detailed information, consult the flowtube product "
        u"manual.\r\n\r\nFor difficult applications, record the 'EP Value' with both a full pipe and an empty pipe. "
        u"Set the 'EP Trig. Level' between the two values.\r\nTo turn off empty pipe diagnostic, go to the "
        u"diagnostic tab on the configuration screen.",
        process_fault_all_outputs_bad),
    bit(0x04, u"D/A output out of range|de|D/A außerh. Meßspanne|kt|.b.D/A.e.syuturyokuga rennzihanniwo koeteimasu",
        u"The measured flow rate is outside the configure limits of the analog range.",
        status_class({Correctable}, {analog_output_bad})),
    bit(0x08,
        u"Frequency output 1 pulse output range down error|fr|Erreur réduc. imp. sortie fréq 1|de|Frequenzausgang "
        u"1 Fehler: Meßspanne zu klein|kt|syuuhasuusyuturyoku 1no parususyuturyoku rennzidaunn era-",
        u"The pulse output configuration has resulted in a pulse factor that is outside the acceptable limits for "
        u"the transmitter.",
        status_class({Correctable, Detail}, {dynamic_variables_bad})),
    bit(0x10, u"Update missed|fr|Actualisation manquée|de|Aktualis.fehlt|kt|altupude-toni siltupaisimasita",
        u"The electronics missed an update from the flowtube sensor.", status_class({Event, SelfCorrecting})),
    bit(0x20,
        u"Output at alarm level|fr|Sortie au niveau d'alarme|de|Ausgang Alarm-Niveau|kt|syuturyokuga ara-mureberudesu",
        u"The analog output is in an alarm output level. Check the status of the transmitter.",
        status_class({State}, {all_outputs_bad})),
    bit(0x40, u"EEPROM altered at startup",
        u"A problem may have occurred with the electronics memory. Cycle power. If the problem does not clear, "
        u"replace the electronics.",
        correctable_hardware_fault),
    bit(0x80, u"Pulse Output At Fixed Value", u"The pulse output has been fixed during a pulse output loop test.",
        correctable_fault),
};

// Byte 2. Every bit shares process_fault_all_outputs_bad, so any one of them marks all outputs
// bad; the entries differ only in their texts.
constexpr BitEntry status_byte_2_bits[] = {
    bit(0x01, u"Excess Calibration Correction. Zero too Low",
        u"When performing the auto zero, the amount of error attempting to be trimmed is outside the acceptable "
        u"limits for the zero trim.",
        process_fault_all_outputs_bad),
    bit(0x02, u"Excess Calibration Correction. Zero too High",
        u"When performing a digital trim, the calibration correction is outside the acceptable limits for the zero "
        u"value.",
        process_fault_all_outputs_bad),
    bit(0x04, u"Excess Calibration Correction. Gain too Low", gain_correction_help, process_fault_all_outputs_bad),
    bit(0x08, u"Excess Calibration Correction. Gain too High", gain_correction_help, process_fault_all_outputs_bad),
    bit(0x10, u"Calibration Attempt Without Calibrator",
        u"When performing a digital trim, the Q506 calibration standard was not used.", process_fault_all_outputs_bad),
    bit(0x20, u"Grounding/Wiring Fault",
        u"Grounding/Wiring Fault.\r\nThe transmitter detected high levels of 50/60 Hz noise caused by improper "
        u"wiring or poor process grounding.\r\n1. Verify that the transmitter is earth grounded.\r\n\r\n2. Connect "
        u"ground rings, grounding electrode, lining protector, or grounding straps. Grounding diagrams are included "
        u"in the flowtube product manual.\r\n\r\n3. Verify flowtube is full.\r\n\r\n4. Verify wiring between "
        u"flowtube and transmitter is prepared properly. Shielding should be stripped back less than 2.5 cm (1 "
        u"in).\r\n\r\n5. Use separate shielded twisted pairs for wiring between flowtube and transmitter.\r\n\r\n6. "
        u"Properly connect the wiring between the flowtube and the transmitter on the flowtube. Corresponding "
        u"terminal block numbers in the flowtube and transmitter must be connected.\r\n\r\nTo turn off "
        u"grounding/wiring diagnostic, go to the diagnostic tab on the configuration screen.",
        process_fault_all_outputs_bad),
    bit(0x40, u"High Process Noise Detected",
        u"High Process Noise Detected.\r\nThe signal to noise ratio is less than 25. \r\n1. Increase transmitter "
        u"coil drive frequency to 37 Hz and, if possible, perform Auto Zero function.\r\n\r\n2. Verify flowtube is "
        u"electrically connected to the process with grounding electrode, grounding rings with grounding straps, "
        u"or lining protector with grounding straps.\r\n\r\n3. If possible, redirect chemical additions downstream "
        u"of the magmeter.\r\n\r\n4. Verify process fluid conductivity is above 10 microsiemens/cm.\r\n\r\nTo turn "
        u"off high process noise detection, go to the diagnostic tab on the configuration screen.",
        process_fault_all_outputs_bad),
    bit(0x80, u"Electronics Temperature Out of Range",
        u"Electronics Temperature Out of Range.\r\nInternal transmitter electronics temperature limit has been "
        u"exceeded.  This condition will shorten the life of the transmitter. The internal electronics are rated "
        u"for operation from -40 C to 85 C.\r\n\r\n1. If transmitter is integrally mounted to flowtube, convert to "
        u"remote mount configuration.\r\n\r\n2. Ensure transmitter is not heat-traced or insulated.\r\n\r\nTo turn "
        u"off the electronics temperature diagnostic, go to the diagnostic screen tab on the configuration screen.",
        process_fault_all_outputs_bad),
};

// Byte 3. The auto-zero bits 0x02, 0x04 and 0x08 and the auto-trim bit 0x20 share
// correctable_fault with reserved bit 0x01.
constexpr BitEntry status_byte_3_bits[] = {
    bit(0x01, u"Reserved, Byte 3, Bit 0 Error", u"", correctable_fault),
    bit(0x02,
        u"Excess automatic zero correction, zero too low|fr|Corr. 0 auto exc., 0 trop bas|de|Automat.Korr.Meßanf. "
        u"überschr,Meßanf.zu niedrig|kt|zeropoinntoga hikusugimasu, o-tozerogadekimasenn",
        auto_zero_correction_help, correctable_fault),
    bit(0x04,
        u"Excess automatic zero correction, zero too high|fr|Corr. 0 auto exc., 0 trop haut|de|Automat.Korr.Meßanf. "
        u"überschr,Meßan.zu hoch|kt|zeropoinntoga takasugimasu, o-tozerogadekimasenn",
        auto_zero_correction_help, correctable_fault),
    bit(0x08,
        u"Automatic zero attempt with nonzero flow|fr|Tent. zéro auto à débit non nul|de|Versuch "
        u"auto.Meßanf.Einst.bei Durchfluß|kt|o-tozeroha nagarewo tomete okonaltutekudasai",
        u"When performing an auto zero trim, the trim was attempted while there was flow in the pipe.",
        correctable_fault),
    bit(0x10, u"Reserved, Byte 3, Bit 4 Error", u"", uncorrectable_hardware_fault),
    bit(0x20, u"Universal Auto Trim Failure",
        u"The universal auto trim failed. Verify the flow rate value and that the flow is steady.", correctable_fault),
    bit(0x40, u"Reserved, Byte 3, Bit 6 Error", u"", uncorrectable_hardware_fault),
    bit(0x80, u"Reserved, Byte 3, Bit 7 Error", u"", uncorrectable_hardware_fault),
};

// Byte 4 is the only table whose entries carry Summary: 0x01, 0x10, and the trim failures 0x08 and
// 0x40. Its four reserved bits are uncorrectable hardware faults.
constexpr BitEntry status_byte_4_bits[] = {
    bit(0x01, u"Electronics failure|fr|Défaut électronique|de|Elektronik-Fehler|kt|erekutoronikusu kosyou",
        u"A problem has occurred with the electronics. Cycle power. If the problem does not clear, replace the "
        u"electronics.",
        status_class({Hardware, Summary})),
    bit(0x02, u"Reserved, Byte 4, Bit 1 Error", u"", uncorrectable_hardware_fault),
    bit(0x04, u"Reserved, Byte 4, Bit 2 Error", u"", uncorrectable_hardware_fault),
    bit(0x08, u"Digital trim fail|fr|Echec ajustage|de|Dig.Abglei.fehler|kt|dezitarutorimuni siltupaisimasita",
        u"The digital trim has failed. Verify the Q506E calibration standard is connected correctly and is set to "
        u"30 feet per second (9.14 m/s).",
        failed_trim),
    bit(0x10,
        u"Reverse flow rate detected|fr|Ecoulement inverse détecté|de|Durchfl.Gegenrichtung erk.|kt|riba-su "
        u"huro-ga kennsyutusaremasita",
        reverse_flow_help, status_class({Process, State, Summary})),
    bit(0x20, u"Reserved, Byte 4, Bit 5 Error", u"", uncorrectable_hardware_fault),
    bit(0x40, u"Automatic zero failure|fr|Echec zéro auto|de|Ausfall auto Meßanfang|kt|o-tozeroni siltupaisimasita",
        u"The auto zero trim failed. Verify that the pipe is full and that there is no flow in the pipe.", failed_trim),
    bit(0x80, u"Reserved, Byte 4, Bit 7 Error", u"", uncorrectable_hardware_fault),
};

// The five bytes share one description and differ in their label and bits.
void describe_status_byte(VariableSteps& v, const char16_t* label, std::span<const BitEntry> bits)
{
    // An empty help for the byte as a whole; the explanations live in each bit's own help text.
    v.help(u"");
    v.label(label);
    v.handling(Handling::Read);
    // Device, Diagnostic and Dynamic apply to all five bytes, so a class change here reaches every
    // status group.
    v.classes({Device, Diagnostic, Dynamic});
    // One byte, described bit by bit from the table passed in. Callers pass the arrays directly,
    // so the span covers every entry.
    v.bit_enumerated(1, bits);
}

}  // namespace

// Status group 1 is byte 0. Group numbers run one ahead of the byte and table indices, so group n
// uses status_byte_(n-1)_bits, for example group 3 with status_byte_2_bits.
HRESULT ComputeVarAttrs_xmtr_specific_status_0(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        // Label and table are the only per-byte inputs; everything else comes from
        // describe_status_byte.
        describe_status_byte(v, u"Status group 1|fr|Groupe états 1|de|Zustandsgruppe 1|kt|sute-tasu guru-pu1",
                             status_byte_0_bits);
    });
}

// Group 2, built from byte 1's table.
HRESULT ComputeVarAttrs_xmtr_specific_status_1(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        describe_status_byte(v, u"Status group 2|fr|Groupe états 2|de|Zustandsgruppe 2|kt|sute-tasu guru-pu2",
                             status_byte_1_bits);
    });
}

// Group 3, built from byte 2's table, whose bits all mark every output bad.
HRESULT ComputeVarAttrs_xmtr_specific_status_2(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        describe_status_byte(v, u"Status group 3|fr|Groupe états 3|de|Zustandsgruppe 3|kt|sute-tasu guru-pu3",
                             status_byte_2_bits);
    });
}

// Group 4, built from byte 3's table.
HRESULT ComputeVarAttrs_xmtr_specific_status_3(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        describe_status_byte(v, u"Status group 4|fr|Groupe états 4|de|Zustandsgruppe 4|kt|sute-tasu guru-pu4",
                             status_byte_3_bits);
    });
}

// Group 5, built from byte 4's table, the one table with Summary-class bits.
HRESULT ComputeVarAttrs_xmtr_specific_status_4(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj)
{
    return build_variable(Kernel, ComponentModel, Obj, [](VariableSteps& v) {
        describe_status_byte(v, u"Status group 5|fr|Groupe états 5|de|Zustandsgruppe 5|kt|sute-tasu guru-pu5",
                             status_byte_4_bits);
    });
}

}  // namespace pelmora

// burn_eeprom makes the device's changes permanent: "Burn EEPROM" into
// eeprom_select, then command 39. The trims run it as an abort method.
#include "frame/builders.h"
#include "methods/method_runtime.h"
#include "methods/standard/output_steps.h"

namespace pelmora {

namespace {

using standard_methods::show_no_answer;

// Command 39 makes the device's RAM changes permanent; it acts on what eeprom_select holds, so the
// selection is written before the send.
constexpr LONG eeprom_control_command = 39;
constexpr LONG burn_eeprom_selection = 0;  // of eeprom_select; 1 restores the shadow RAM

}  // namespace

// The label and the help are each one multilingual text, with language parts separated by "|fr|"
// and "|de|" markers.
HRESULT ComputeMethodAttrs_burn_eeprom(IDDKernel*, IDDComponentModel*, IDDMethod** Obj)
{
    return set_method_attributes(
        Obj, u"Burn EEPROM|fr|Prog EEPROM|de|EEPROM brennen",
        u"Burn Electrically Erasable Read Only Memory- Operation where the Field Device will copy what is in its "
        u"Random Access Memory into the Electrically Erasable Read Only Memory, thus making changes by the Host "
        u"permanent.|fr|Programmation d'EEPROM- L'instrument transfère le contenu de sa mémoire vive dans l'EEPROM, "
        u"ce qui rend permanentes les modifications effectuées par l'hôte.|de|Elektrisch löschbaren "
        u"Nur-Lese-Speicher brennen- Vorgang bei dem das Feldgerät den Inhalt des RAM-Speichers in den elektrisch "
        u"löschbaren Nur-Lese-Speicher kopiert, und somit die Aenderungen durch das Abfragemedium fest im "
        u"Feldgerät gespeichert werden.");
}

HRESULT ExecuteMethodBody_burn_eeprom(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                                      VARIANT_BOOL* InAbort)
{
    // The locals are made before method_context is called, and their declaration order is the
    // order of the collection given to each prompting service.
    return run_method_body(Kernel, ComponentModel, Name, Obj, InAbort, [](MethodRun& run) {
        CharArray& status = run.char_array(u"status", 3);
        CharArray& disp_string1 = run.char_array(u"disp_string1", 60);
        LONG& slen1 = run.integer(u"slen1");
        run.method_context();
        // slen1 is set to 60, the size of disp_string1; like every local, it goes to the host by
        // reference at each hand-over.
        slen1 = 60;

        // All four actions are set to 0, no device included, so error codes and silence come back
        // to the body, not the host; that is why the result of send is checked below.
        run.set_all_response_codes_action(0);
        run.set_no_device_action(0);
        run.set_comm_status_action(255, 0);
        run.set_device_status_action(255, 0);
        run.assign_integer(u"eeprom_select", burn_eeprom_selection);
        // The text is stored in disp_string1, which delay reads after the locals hand-over; delay
        // may abort.
        run.delay(3, run.load_dictionary_text(disp_string1,
                                              u"Making changes permanent|fr|Enregistrement définitif "
                                              u"des modifs|de|Aenderg. werd. beständig"));
        // A lost answer is no burn: the changes may not be permanent.
        const bool answered = run.send(eeprom_control_command, status);
        // An answer with code 0 is the only success and ends the body with no message.
        if (answered && status.byte(0) == 0) return;
        // A refusal shows its response code's text, and no answer shows the no-answer message;
        // both lead to the same acknowledgement.
        if (answered)
            run.display_response_status(eeprom_control_command, status.byte(0));
        else
            show_no_answer(run, eeprom_control_command);
        // disp_string1 is overwritten here, because the delay text is no longer needed.
        run.acknowledge(run.load_dictionary_text(
            disp_string1,
            u"The previous error was seen while trying to burn EEPROM|fr|L'erreur précédente est "
            u"apparue lors de la progr de l'EEPROM|de|Vorhergeh. Fehler erkannt b. Versuch EEPROOM "
            u"zu brennen"));
    });
}

}  // namespace pelmora

// dac_trim trims the analog output against a reference meter: at 4 mA with
// command 45 and at 20 mA with command 46, the user entering the meter's
// reading into the analog value until output and meter agree. It ends by
// aborting itself, so that its abort methods leave fixed current mode and
// make the trims permanent.
#include "frame/builders.h"
#include "methods/method_runtime.h"
#include "methods/standard/output_steps.h"

namespace pelmora {

namespace {

using namespace standard_methods;

// One trim end point: its current, its command and the references of its loop.
struct TrimPoint {
    // The output is fixed at this current, and the analog value is set back to it after every
    // send.
    float current;
    // Sent after each meter entry; byte 0 of status steers the loop.
    LONG command;
    DynamicMemberReference entry;  // the user's reading goes into the analog value
    DynamicMemberReference reset;  // the analog value back at the trim point
};

// The id of the variable this names goes into var_ids[0], so %0 in the confirmation prompt shows
// that variable.
constexpr DynamicMemberReference confirmed_value{u"ANALOG_VALUE", device_source, 833, 49, 55};
// The zero point: 4 mA with trim_zero_command.
constexpr TrimPoint zero_trim{4.0f,
                              trim_zero_command,
                              {u"ANALOG_VALUE", device_source, 838, 70, 76},
                              {u"ANALOG_VALUE", device_source, 840, 46, 52}};
// The gain point: 20 mA with trim_gain_command.
constexpr TrimPoint gain_trim{20.0f,
                              trim_gain_command,
                              {u"ANALOG_VALUE", device_source, 877, 70, 76},
                              {u"ANALOG_VALUE", device_source, 879, 46, 52}};

}  // namespace

// The label is plain text; the help has parts for four languages.
HRESULT ComputeMethodAttrs_dac_trim(IDDKernel*, IDDComponentModel*, IDDMethod** Obj)
{
    return set_method_attributes(
        Obj, u"D/A Trim",
        u"Digital to Analog Trim- Allows the calibration of a selected Analog Output with an external reference at "
        u"the operating endpoints of the Analog Output."
        u"|fr|Ajustage de sortie analogique- Permet l'étalonnage d'une sortie analogique sélectionnée par rapport à "
        u"une référence externe aux limites de la plage de fonctionnement de la sortie analogique."
        u"|de|Digital zu Analog Abgleich- ermöglicht die Einstellung eines gewählten Analogausgangs mit einem "
        u"Referenznormal an den Endpunkten des analogen Ausgangs."
        u"|kt|.b.D/A .e.torimu (dezitaru/anarogu torimu) - opere-thinngu enndopoinntonitaisuru anarogusyuturyokuto "
        u"gaibusizikeitono kyaribure-syonnwo okonaimasu.");
}

HRESULT ExecuteMethodBody_dac_trim(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                                   VARIANT_BOOL* InAbort)
{
    // Declaration order matters: it is the order of the locals collection the prompting services
    // get.
    return run_method_body(Kernel, ComponentModel, Name, Obj, InAbort, [](MethodRun& run) {
        LONG& retry = run.integer(u"retry");
        CharArray& status = run.char_array(u"status", 3);
        // Only element 0 is set, at the line that calls var_id; element 1 stays 0.
        IdArray& var_ids = run.id_array(u"var_ids", 2);
        CharArray& disp_string1 = run.char_array(u"disp_string1", 60);
        CharArray& disp_string2 = run.char_array(u"disp_string2", 60);
        LONG& slen1 = run.integer(u"slen1");
        LONG& slen2 = run.integer(u"slen2");
        run.method_context();
        // The lengths match the 60-character sizes of disp_string1 and disp_string2.
        slen1 = 60;
        slen2 = 60;

        // Meter entry and trim, again until the user says output and meter agree.
        auto trim_loop = [&](const TrimPoint& point) {
            // The loop runs at least once. It repeats while retry is non-zero: either an
            // out-of-range code forced it, or the user chose any option other than the first
            // (index 0).
            do {
                const CharArray& prompt = run.load_dictionary_text(disp_string1, enter_meter_value);
                // The reference is looked up afresh on each pass; one that reaches no variable
                // gives "!Nothing!", which is still passed to get_dev_var_value.
                const std::u16string entry = run.lookup_dynamic_member(point.entry);
                run.get_dev_var_value(prompt, no_ids, entry);
                // The answer is kept before assign_float, so the analog value is reset whether or
                // not the device answered.
                const bool answered = run.send(point.command, status);
                run.assign_float(run.lookup_dynamic_member(point.reset), point.current);
                // Where exit_after_no_answer returns, continue jumps to the while test. retry is
                // then still the value of an earlier pass, or 0 on the first pass, where the zero
                // loop ended with 0.
                if (!answered) {
                    exit_after_no_answer(run, point.command, disp_string1);
                    continue;
                }
                const BYTE code = status.byte(0);
                // A code that value_out_of_range accepts shows its text, and retry = 1 forces a
                // new entry with no confirmation prompt.
                if (value_out_of_range(code)) {
                    run.display_response_status(point.command, status.byte(0));
                    retry = 1;
                } else if (code != 0) {
                    // Any other non-zero code goes to exit_after_error.
                    exit_after_error(run, point.command, status, disp_string1);
                } else {
                    run.load_dictionary_text(disp_string1,
                                             u"Fld dev output %0 mA equal to reference meter?|fr|%0 mA instrument "
                                             u"égal à référence ?|de|Ausg.Feldgerät %0 mA gleich m. Ref. "
                                             u"Anzeige?|kt|fwi-rudodebaisuno syuturyoku %0 .b.mA.e.to dennryuukeino "
                                             u"hyouziha altuteimasuka?");
                    run.load_dictionary_text(disp_string2, yes_no);
                    // retry takes the chosen option's index, so index 0 ends the loop.
                    retry = run.select_from_list(disp_string1, &var_ids, disp_string2);
                }
            } while (retry != 0);
        };

        run.acknowledge(run.load_dictionary_text(disp_string1, remove_loop_warning));
        // From here on, an abort pass runs return_to_normal; an abort at the first warning does
        // not.
        run.add_abort_method(return_to_normal);
        run.acknowledge(run.load_dictionary_text(disp_string1, connect_reference_meter));
        // With every action at 0, silence and error codes reach the body, which checks each send
        // itself.
        run.set_comm_status_action(255, 0);
        run.set_all_response_codes_action(0);
        run.set_device_status_action(255, 0);
        run.set_no_device_action(0);
        run.acknowledge(run.load_dictionary_text(disp_string1, setting_output_to_4ma));
        fix_trim_output(run, 4.0f, 818, status, disp_string1, TrimExit::hand_over);
        // var_ids[0] is set once, after the output is fixed, and serves the confirmation prompts
        // of both loops.
        var_ids.set(0, run.var_id(run.lookup_dynamic_member(confirmed_value)));
        trim_loop(zero_trim);
        run.acknowledge(run.load_dictionary_text(disp_string1, setting_output_to_20ma));
        fix_trim_output(run, 20.0f, 863, status, disp_string1, TrimExit::in_place);
        trim_loop(gain_trim);
        // process_abort is followed by the abort check, so a run that is no abort method makes the
        // abort pass here, running the registered abort methods, and ends.
        run.process_abort();
    });
}

}  // namespace pelmora

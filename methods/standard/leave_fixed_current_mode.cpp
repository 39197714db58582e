// leave_fixed_current_mode returns the analog output from a fixed current to
// the measurement: 0 into the analog value, then command 40 until the device
// accepts it. The loop test and the trims run it as an abort method.
#include "frame/builders.h"
#include "methods/method_runtime.h"
#include "methods/standard/output_steps.h"

namespace pelmora {

namespace {

using namespace standard_methods;

// Attempts at command 40 before the method gives up. Run as an abort method
// nothing else ends them, and a device in write-protect or multidrop mode
// refuses for good.
constexpr LONG max_exit_attempts = 5;

constexpr const char16_t* output_still_fixed =
    u"The field device output is still fixed and could not be returned to normal. Do not return the loop to "
    u"automatic control.";

constexpr DynamicMemberReference analog_value{u"ANALOG_VALUE", common_practice_2_library, 435, 63, 69};

}  // namespace

HRESULT ComputeMethodAttrs_leave_fixed_current_mode(IDDKernel*, IDDComponentModel*, IDDMethod** Obj)
{
    return set_method_attributes(
        Obj,
        u"Leaving fixed crnt mode|fr|Stie mde courant cst|de|Ende Fest-Stromausgang|kt|kotei dennryuumo-dowo "
        u"owarimasu",
        u"Leaving Fixed Current Mode- Takes the Analog Output out of a mode where the output was a constant value, "
        u"and returns the output to a mode where the output the tracks the input.|fr|Sortie du mode courant "
        u"constant- Fait sortir la sortie analogique sélectionnée du mode courant constant pour la ramener dans un "
        u"mode où elle suit les variations du signal d'entrée.|de|Fest-Stromausgang beenden- Der analoge Ausgang war "
        u"auf einen bestimmten Ausgangswert fest eingestellt. Es erfolgt die Rückkehr zu der Betriebsart, bei der der "
        u"Ausgang wieder dem Eingangswert folgt.");
}

HRESULT ExecuteMethodBody_leave_fixed_current_mode(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                                   IDDItem** Obj, VARIANT_BOOL* InAbort)
{
    return run_method_body(Kernel, ComponentModel, Name, Obj, InAbort, [](MethodRun& run) {
        CharArray& status = run.char_array(u"status", 3);
        run.id_array(u"var_id", 1);
        CharArray& disp_string1 = run.char_array(u"disp_string1", 60);
        LONG& slen1 = run.integer(u"slen1");
        run.method_context();
        slen1 = 60;

        run.assign_float(run.lookup_dynamic_member(analog_value), 0.0f);
        run.set_all_response_codes_action(0);
        run.set_no_device_action(0);
        run.set_comm_status_action(255, 0);
        run.set_device_status_action(255, 0);
        bool refused = true;
        for (LONG attempt = 0; refused && attempt < max_exit_attempts; ++attempt) {
            run.delay(3, run.load_dictionary_text(disp_string1,
                                                  u"Returning fld dev to original output|fr|Rétablissement signal "
                                                  u"de sortie originel|de|Feldgerät zurück zu Original "
                                                  u"Ausgang|kt|fwi-rudodebaisuwo motono syuturyokuni modosimasu"));
            // A lost answer counts as a refusal: the output may still be fixed.
            const bool answered = run.send(fixed_current_command, status);
            if (!answered)
                show_no_answer(run, fixed_current_command);
            else if (status.byte(0) != 0)
                run.display_response_status(fixed_current_command, status.byte(0));
            refused = !answered || status.byte(0) != 0;
        }
        // Still refused or unanswered: the output may stay fixed, so the loop must not be handed
        // back, and the user is told so rather than left with the last refusal.
        if (refused) {
            run.acknowledge(output_still_fixed);
            return;
        }
        run.acknowledge(run.load_dictionary_text(disp_string1, loop_may_be_returned));
    });
}

}  // namespace pelmora

// scaled_dac_trim trims the analog output against a readout device whose
// scale the user chooses: each reading is converted from the scale "low" to
// "high" into 4 to 20 mA before it goes out with command 45 or 46. It ends,
// as dac_trim does, by aborting itself.
#include <cmath>
#include <optional>

#include "frame/builders.h"
#include "methods/method_runtime.h"
#include "methods/standard/output_steps.h"

namespace pelmora {

namespace {

using namespace standard_methods;

constexpr double output_span_ma = 16.0;
constexpr double output_low_ma = 4.0;

constexpr DynamicMemberReference trim_value_at(int line)
{
    return {u"ANALOG_VALUE", device_source, line, 46, 52};
}

// One trim end point: its command, the references of its step and its question.
struct ScaledTrimPoint {
    LONG command;
    DynamicMemberReference start;      // the analog value at the scale's end
    DynamicMemberReference converted;  // the converted reading
    const char16_t* question;
};

constexpr ScaledTrimPoint zero_trim{
    trim_zero_command, trim_value_at(1090), trim_value_at(1093),
    u"Scaled output: %{low} equal readout device?|fr|Sortie mise à l'échelle : %{low} égal à indicateur ?|de|"
    u"Skalierter Ausg: %{low} gleich Ablesegerät?|kt|suke-ru syuturyoku: %{.b.low}.e.ha debaisuno yomitorito "
    u"onazidesuka?"};
constexpr ScaledTrimPoint gain_trim{
    trim_gain_command, trim_value_at(1130), trim_value_at(1133),
    u"Scaled output: %{high} equal readout device?|fr|Sortie mise à l'échelle : %{high} égal à indicateur ?|de|"
    u"Skalierter Ausg: %{high} gleich Ablesegerät?|kt|suke-ru syuturyoku: %{.b.high}.e.ha debaisuno yomitorito "
    u"onazidesuka?"};

double scale_span(float low, float high)
{
    return double(high) - double(low);
}

// A scale the conversion can use: its span is a number other than 0. An end
// that is no number gives no number for every reading, and an infinite end
// gives 4 mA (or no number) whatever the reading; both are refused as a
// zero span is.
bool usable_scale(float low, float high)
{
    const double span = scale_span(low, high);
    return std::isfinite(span) && span != 0;
}

}  // namespace

HRESULT ComputeMethodAttrs_scaled_dac_trim(IDDKernel*, IDDComponentModel*, IDDMethod** Obj)
{
    return set_method_attributes(
        Obj, u"Scaled D/A Trim",
        u"Digital to Analog Scaled Trim- Allows the calibration of the Analog Output with an external reference at "
        u"the operating endpoints of the Analog Output.|fr|Ajustage d'échelle analogique- Permet l'étalonnage de la "
        u"sortie analogique sélectionnée par rapport à une référence externe aux limites de la plage de "
        u"fonctionnement de la sortie analogique.|de|Skalierter Digital zu Analog Abgleich- ermöglichgt die "
        u"Einstellung des Analogausgangs mit einem Referenznormal an den Endpunkten des analogen Ausgangs.|kt|"
        u"suke-rinngu .b.D/A .e.torimu - opere-thinngu enndopoinntonitaisuru senntakusita anarogusyuturyokuto "
        u"gaibusizikeitono kyaribure-syonnwo okonaimasu.");
}

HRESULT ExecuteMethodBody_scaled_dac_trim(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                          IDDItem** Obj, VARIANT_BOOL* InAbort)
{
    return run_method_body(Kernel, ComponentModel, Name, Obj, InAbort, [](MethodRun& run) {
        LONG& retry = run.integer(u"retry");
        CharArray& status = run.char_array(u"status", 3);
        float& low = run.real(u"low");
        float& high = run.real(u"high");
        float& tmp_av = run.real(u"tmp_av");
        CharArray& disp_string1 = run.char_array(u"disp_string1", 60);
        CharArray& disp_string2 = run.char_array(u"disp_string2", 60);
        LONG& slen1 = run.integer(u"slen1");
        LONG& slen2 = run.integer(u"slen2");
        run.method_context();
        slen1 = 60;
        slen2 = 60;

        // Enters one end of the scale; false when the user entered nothing.
        auto enter_scale_end = [&](const char16_t* prompt, float& end) {
            return run.get_local_var_value(run.load_dictionary_text(disp_string1, prompt), no_ids, end) == 0;
        };
        // Reading entry and trim, again until the user says the scaled output and the readout agree;
        // the step starts with the analog value at the scale's end that stands for the trim point.
        auto trim_step = [&](const ScaledTrimPoint& point, const float& scale_end) {
            do {
                run.assign_float(run.lookup_dynamic_member(point.start), scale_end);
                if (run.get_local_var_value(run.load_dictionary_text(disp_string1, enter_meter_value), no_ids,
                                            tmp_av) != 0) {
                    // Nothing entered: the last reading must not trim the output. The step again.
                    retry = 1;
                    continue;
                }
                const std::u16string converted = run.lookup_dynamic_member(point.converted);
                const std::optional<float> ma = single_precision(
                    output_span_ma / scale_span(low, high) * (double(tmp_av) - double(low)) + output_low_ma);
                if (!ma) {
                    // A current single precision cannot hold is not sent: the method leaves as after
                    // any error here, through its abort methods. No command answered, so no status is shown.
                    abort_after_error(run, disp_string1);
                    retry = 1;
                    continue;
                }
                run.assign_float(converted, *ma);
                if (!run.send(point.command, status)) {
                    exit_after_no_answer(run, point.command, disp_string1);
                    continue;
                }
                const BYTE code = status.byte(0);
                if (value_out_of_range(code)) {
                    run.display_response_status(point.command, status.byte(0));
                    retry = 1;
                } else if (code != 0) {
                    exit_after_error(run, point.command, status, disp_string1);
                } else {
                    run.load_dictionary_text(disp_string1, point.question);
                    run.load_dictionary_text(disp_string2, yes_no);
                    retry = run.select_from_list(disp_string1, no_ids, disp_string2);
                }
            } while (retry != 0);
        };

        run.set_comm_status_action(255, 0);
        run.set_device_status_action(255, 0);
        run.set_all_response_codes_action(0);
        run.set_no_device_action(0);
        low = 4;
        high = 20;
        run.acknowledge(run.load_dictionary_text(disp_string1, remove_loop_warning));
        run.add_abort_method(return_to_normal);
        do {
            run.load_dictionary_text(disp_string1,
                                     u"Trim will be scaled from %{low} to %{high}|fr|Mise à "
                                     u"l'échelle ajust de %{low} à %{high}|de|Abgleich skaliert von "
                                     u"%{low} bis %{high}|kt|%{.b.low}.e.kara %{.b.high}.e.madeno "
                                     u"suke-rude torimusimasu");
            run.load_dictionary_text(disp_string2,
                                     u"Proceed;Change|fr|Exécuter;Modifier|de|Weiter;Aendern|kt|tudukeru;hennkou");
            retry = run.select_from_list(disp_string1, no_ids, disp_string2);
            if (retry == 0) break;
            const float old_low = low, old_high = high;
            do {
                // Nothing entered at either end: the scale stays as it was, and the question comes again.
                if (!enter_scale_end(u"Set scale- Lo output value|fr|Régl mini d'échelle|de|Skalierung best. unt. "
                                     u"Wert|kt|seltuto suke-ru - .b.Lo .e.syuturyokuti",
                                     low) ||
                    !enter_scale_end(u"Set scale- Hi output value|fr|Régl maxi d'échelle|de|Skalierung best. ob. "
                                     u"Wert|kt|seltuto suke-ru - .b.Hi .e.syuturyokuti",
                                     high)) {
                    low = old_low;
                    high = old_high;
                    break;
                }
                if (!usable_scale(low, high))
                    run.acknowledge(run.load_dictionary_text(disp_string1,
                                                             u"high - low = 0 is invalid|fr|Maxi - mini "
                                                             u"= 0 ; incorrect|de|Ob. - Unt.Wert = 0 "
                                                             u"ungült|kt|hai - ro- = 0ha mukoudesu"));
            } while (!usable_scale(low, high));
        } while (retry != 0);
        run.acknowledge(run.load_dictionary_text(disp_string1, connect_reference_meter));
        run.acknowledge(run.load_dictionary_text(disp_string1, setting_output_to_4ma));
        fix_trim_output(run, 4.0f, 1074, status, disp_string1, TrimExit::hand_over);
        trim_step(zero_trim, low);
        run.acknowledge(run.load_dictionary_text(disp_string1, setting_output_to_20ma));
        fix_trim_output(run, 20.0f, 1118, status, disp_string1, TrimExit::in_place);
        trim_step(gain_trim, high);
        run.process_abort();
    });
}

}  // namespace pelmora

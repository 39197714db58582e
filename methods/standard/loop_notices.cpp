// Two notices about the control loop, each acknowledged by the user:
// return_to_normal, the abort method of the loop test and the trims until the
// device holds a fixed current, and warning_message, the edit action of the
// primary and secondary variable codes.
#include "frame/builders.h"
#include "methods/method_runtime.h"
#include "methods/standard/output_steps.h"

namespace pelmora {

namespace {

// What differs between the two notices: the size of the disp_string1 variable, the value slen1
// receives and the dictionary text shown.
struct LoopNotice {
    LONG array_size;  // of disp_string1
    LONG slen1;       // only handed over
    const char16_t* text;
};

// Runs one notice as a method body. It declares disp_string1 and slen1 as method variables, calls
// method_context, then fills slen1 and shows the text until the user acknowledges it; nothing is
// sent to the device.
HRESULT show_loop_notice(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                         VARIANT_BOOL* InAbort, const LoopNotice& notice)
{
    return run_method_body(Kernel, ComponentModel, Name, Obj, InAbort, [&](MethodRun& run) {
        CharArray& disp_string1 = run.char_array(u"disp_string1", notice.array_size);
        LONG& slen1 = run.integer(u"slen1");
        run.method_context();
        slen1 = notice.slen1;

        // load_dictionary_text returns the array it filled, which acknowledge then shows.
        run.acknowledge(run.load_dictionary_text(disp_string1, notice.text));
    });
}

}  // namespace

// Only the label is set, one text per language with |fr|, |de| and |kt| before each translation;
// unlike loop_test, no help text is passed.
HRESULT ComputeMethodAttrs_return_to_normal(IDDKernel*, IDDComponentModel*, IDDMethod** Obj)
{
    return set_method_attributes(Obj,
                                 u"Aborting return to normal|fr|Abandon retour norm|de|Abbruch Rückk. zu "
                                 u"normal|kt|no-marumo-doni modosimasu");
}

HRESULT ComputeMethodAttrs_warning_message(IDDKernel*, IDDComponentModel*, IDDMethod** Obj)
{
    return set_method_attributes(
        Obj, u"Set loop to manual|fr|Mettre bcle en man|de|Kreis a.Hand nehm.|kt|ru-puwo manyuarunisimasu");
}

HRESULT ExecuteMethodBody_return_to_normal(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                           IDDItem** Obj, VARIANT_BOOL* InAbort)
{
    // 60 characters, with slen1 also 60 as in loop_test; the text is the shared
    // loop_may_be_returned note.
    return show_loop_notice(Kernel, ComponentModel, Name, Obj, InAbort,
                            {60, 60, standard_methods::loop_may_be_returned});
}

HRESULT ExecuteMethodBody_warning_message(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                          IDDItem** Obj, VARIANT_BOOL* InAbort)
{
    // 126 characters for this longer text, with slen1 set to 125, one less than the array.
    return show_loop_notice(
        Kernel, ComponentModel, Name, Obj, InAbort,
        {126, 125,
         u"WARN-Remove loop from automatic control before sending. You may return loop to automatic control after "
         u"sending.|fr|ATTENTION- Sortir la boucle du mode automatique avant de transmettre.|de|WARNUNG-Vor Senden "
         u"die automatische Steuerung abschalten. Nach Senden autom. Steuerg. ev. wieder einschalten.|kt|.b.WARN - "
         u".e.de-tawo sousinnsurumaeni ru-puno o-tokonntoro-ruwo kaizyositekudasai. sousinnwo syuuryousitara "
         u"ru-puwo o-tokonntoro-runi modositekudasai."});
}

}  // namespace pelmora

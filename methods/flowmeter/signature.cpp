// The flowtube signature: measured and stored anew by the device, or recalled
// from the last saved values; command 199 then brings the values to the host.
#include "frame/builders.h"
#include "methods/method_runtime.h"

namespace pelmora {

namespace {

// Both methods end by sending this read-back, so either path finishes with the host asking for the
// signature values.
constexpr LONG read_fingerprint_values_command = 199;

}  // namespace

HRESULT ComputeMethodAttrs_resignature_meter_method(IDDKernel*, IDDComponentModel*, IDDMethod** Obj)
{
    return set_method_attributes(
        Obj, u"Re-Signature Meter",
        u"Re-Signature Meter is the function that causes the transmitter to measure and store the flowtube signature "
        u"values. These values will then be used as the baseline for the meter verification test. Perform this "
        u"function when first connecting to a flowtube sensor.");
}

HRESULT ComputeMethodAttrs_recall_last_values_method(IDDKernel*, IDDComponentModel*, IDDMethod** Obj)
{
    return set_method_attributes(Obj, u"Recall Last Saved Values",
                                 u"Recalls the last saved 'good' values for the flowtube signature.");
}

// Confirms, lets the user set the scope, starts the calculation with command 203 and polls. It
// then reads the values back with 199 even when the device is still busy.
HRESULT ExecuteMethodBody_resignature_meter_method(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                                   IDDItem** Obj, VARIANT_BOOL* InAbort)
{
    return run_method_body(Kernel, ComponentModel, Name, Obj, InAbort, [](MethodRun& run) {
        LONG& choice = run.integer(u"choice");
        LONG& result = run.integer(u"result");
        LONG& number_of_tries = run.integer(u"number_of_tries");
        LONG& delay_time = run.integer(u"delay_time");
        LONG& digital_status_retries = run.integer(u"digital_status_retries");
        CharArray& status = run.char_array(u"status", 3);
        CharArray& xmtr_status = run.char_array(u"xmtr_status", 25);
        run.method_context();

        number_of_tries = 0;
        delay_time = 10;
        // Thirty retries at ten seconds allow up to 31 reads of additional status, about 310
        // seconds, in line with the five minutes the prompt announces.
        digital_status_retries = 30;
        run.status_action_prologue();
        choice =
            run.select_from_list(u"Calculating meter signature will take up to 5 minutes. Proceed?", no_ids, u"Yes;No");
        // Option 0 is Yes. Any other answer ends the method before anything is sent.
        if (choice != 0) return;
        // The chosen scope is written to fingerprint_select. A nonzero result ends the method
        // before the calculation starts.
        result = run.get_dev_var_value(u"Select verification test scope:", no_ids, u"fingerprint_select");
        if (result != 0) return;
        // A silent device is the host's to report: without SetNoDeviceAction(0) it aborts the method.
        (void)run.send(203, status);
        // A nonzero response code to 203 is shown with this text, and then abort() is called.
        run.start_failure_path(
            203, status, u"The previous error was seen while trying to initiate a transmitter signature calculation.");
        run.status_polling_loop({u"Transmitter signature calculation in progress.", number_of_tries, delay_time,
                                 digital_status_retries, status, xmtr_status});
        // Still busy: said, and the values are read all the same.
        if (run.still_busy(status)) run.acknowledge(u"Device failure. Device may be stuck calculating signature.");
        (void)run.send(read_fingerprint_values_command, status);
    });
}

// Sends 201, then 199, showing each nonzero response code. A refused 201 does not stop the
// read-back, and the closing acknowledgement appears either way.
HRESULT ExecuteMethodBody_recall_last_values_method(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                                    IDDItem** Obj, VARIANT_BOOL* InAbort)
{
    return run_method_body(Kernel, ComponentModel, Name, Obj, InAbort, [](MethodRun& run) {
        CharArray& status = run.char_array(u"status", 3);
        run.method_context();

        // Comm and device status and all response codes get action 0 before the two commands.
        run.status_action_prologue();
        for (const LONG command : {LONG{201}, read_fingerprint_values_command}) {
            // A silent device is the host's to report: without SetNoDeviceAction(0) it aborts the method.
            (void)run.send(command, status);
            if (status.byte(0) != 0) run.display_response_status(command, status.byte(0));
        }
        run.acknowledge(u"Last saved values have been recalled.");
    });
}

}  // namespace pelmora

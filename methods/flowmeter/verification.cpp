// The device's verifications: the meter verification of transmitter and
// flowtube, and the verification of the 4-20 mA analog output loop. The
// device runs each test; the method starts it, waits, has the results read
// back and shows the overall result.
#include <array>
#include <span>

#include "frame/builders.h"
#include "methods/method_runtime.h"

namespace pelmora {

namespace {

// Everything that differs between the two verifications: the prompt texts, the start command and
// the commands that read results back.
struct Verification {
    const char16_t* start_failure;
    const char16_t* in_progress;
    // Shown instead of the result when polling runs out of retries.
    const char16_t* still_busy;
    // Its %{0} is filled from the first element of the id array, which the caller sets to the
    // result variable.
    const char16_t* result_prompt;
    LONG start_command;
    std::span<const LONG> result_commands;  // the first brings the result shown
};

// Command 193 comes first in both lists, so its response code alone decides whether the result
// prompt is shown.
constexpr std::array<LONG, 3> meter_verification_results{193, 210, 212};
constexpr std::array<LONG, 2> analog_output_verification_results{193, 194};

// Everything after the user's settings: start, wait, read, show.
void verify(MethodRun& run, const Verification& v, IdArray& id, LONG& number_of_tries, LONG& delay_time,
            LONG& digital_status_retries, CharArray& status, CharArray& xmtr_status)
{
    // A silent device is the host's to report: without SetNoDeviceAction(0) it aborts the method.
    (void)run.send(v.start_command, status);
    // A nonzero response code to the start command is shown with start_failure, and then abort()
    // is called.
    run.start_failure_path(v.start_command, status, v.start_failure);
    run.status_polling_loop({v.in_progress, number_of_tries, delay_time, digital_status_retries, status, xmtr_status});
    if (run.still_busy(status)) {
        run.acknowledge(v.still_busy);
        return;
    }
    bool result_read = true;
    // Every result command is sent even after one fails. Each failure is shown against its own
    // command number.
    for (const LONG command : v.result_commands) {
        (void)run.send(command, status);
        if (status.byte(0) != 0) {
            run.display_response_status(command, status.byte(0));
            // Only a refusal of the first command withholds the result prompt. Later refusals are
            // shown, and the result is still offered.
            if (command == v.result_commands.front()) result_read = false;
        }
    }
    // A result the device did not bring would be stale.
    if (result_read) run.acknowledge(v.result_prompt, &id);
}

}  // namespace

HRESULT ComputeMethodAttrs_run_Q506i_verif_method(IDDKernel*, IDDComponentModel*, IDDMethod** Obj)
{
    return set_method_attributes(Obj, u"Run Q506i Verification",
                                 u"Run the meter verification test to check the transmitter, flowtube, or entire "
                                 u"installation and verify that performance is within necessary tolerances.");
}

HRESULT ComputeMethodAttrs_ao_verify_method(IDDKernel*, IDDComponentModel*, IDDMethod** Obj)
{
    return set_method_attributes(
        Obj, u"4-20mA Verification",
        u"The 4-20 mA Loop Verification diagnostic provides a means of verifying the analog output loop is functioning "
        u"properly. This diagnostic checks the integrity of the analog loop and provides a health status of the "
        u"circuit.");
}

// Meter verification: confirm, choose scope and condition, then start with 192 and read back 193,
// 210 and 212.
HRESULT ExecuteMethodBody_run_Q506i_verif_method(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                                 IDDItem** Obj, VARIANT_BOOL* InAbort)
{
    return run_method_body(Kernel, ComponentModel, Name, Obj, InAbort, [](MethodRun& run) {
        IdArray& id = run.id_array(u"id", 2);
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
        // Thirty retries at ten seconds allow up to 31 reads, about 310 seconds, matching the five
        // minutes the prompt announces.
        digital_status_retries = 30;

        // Only element 0 of the two is set. It names meter_verif_result for the %{0} of the result
        // prompt.
        id.set(0, run.var_id(u"meter_verif_result"));
        run.status_action_prologue();
        choice = run.select_from_list(u"Running flowmeter verification will take up to 5 minutes. Proceed?", no_ids,
                                      u"Yes;No");
        if (choice != 0) return;
        // Scope and then condition are written to device variables. A nonzero result at either
        // ends the method before any command is sent.
        result = run.get_dev_var_value(u"Select verification test scope:", no_ids, u"meter_verif_test_scope");
        if (result != 0) return;
        result = run.get_dev_var_value(u"Select verification test condition:", no_ids, u"meter_verif_test_cond_in");
        if (result != 0) return;
        verify(run,
               {u"The previous error was seen while trying to initiate a transmitter verification test.",
                u"Transmitter verification in progress.", u"Device failure. Device may be stuck in verification test.",
                u"Q506i Verification result: %{0}", 192, meter_verification_results},
               id, number_of_tries, delay_time, digital_status_retries, status, xmtr_status);
    });
}

// 4-20 mA verification: confirm, then start with 211 and read back 193 and 194. There is no scope
// or condition to choose.
HRESULT ExecuteMethodBody_ao_verify_method(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                           IDDItem** Obj, VARIANT_BOOL* InAbort)
{
    return run_method_body(Kernel, ComponentModel, Name, Obj, InAbort, [](MethodRun& run) {
        IdArray& id = run.id_array(u"id", 2);
        LONG& choice = run.integer(u"choice");
        LONG& number_of_tries = run.integer(u"number_of_tries");
        LONG& delay_time = run.integer(u"delay_time");
        LONG& digital_status_retries = run.integer(u"digital_status_retries");
        CharArray& status = run.char_array(u"status", 3);
        CharArray& xmtr_status = run.char_array(u"xmtr_status", 25);
        run.method_context();
        number_of_tries = 0;
        delay_time = 10;
        digital_status_retries = 30;

        // ao_fb_result fills %{0} of the result prompt.
        id.set(0, run.var_id(u"ao_fb_result"));
        run.status_action_prologue();
        choice = run.select_from_list(u"Analog feedback test will take up to 5 minutes. Proceed?", no_ids, u"Yes;No");
        // Any answer but Yes ends the method before the test is started.
        if (choice != 0) return;
        verify(run,
               {u"The previous error was seen while trying to initiate the analog feedback test.",
                u"Analog feedback test in progress.", u"Device failure. Device may be stuck in analog feedback test.",
                u"4-20 Verification result: %{0}", 211, analog_output_verification_results},
               id, number_of_tries, delay_time, digital_status_retries, status, xmtr_status);
    });
}

}  // namespace pelmora

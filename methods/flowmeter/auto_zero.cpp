// auto_zero: the transmitter's automatic zero, run by the device with the
// flowtube full and at zero flow, at the 37 Hz coil drive only.
#include "frame/builders.h"
#include "methods/method_runtime.h"

namespace pelmora {

HRESULT ComputeMethodAttrs_auto_zero(IDDKernel*, IDDComponentModel*, IDDMethod** Obj)
{
    // Sets a label and a help text; the help text gives the 37 Hz precondition that the body
    // enforces.
    return set_method_attributes(
        Obj, u"Auto Zero",
        u"The auto zero function initializes the transmitter for use with the 37 Hz coil drive mode only. Run this "
        u"function only with the transmitter and flow tube installed in the process. The flowtube must be filled with "
        u"process fluid at zero flow. Before running the auto zero function, be sure the coil drive mode is set the 37 "
        u"Hz (Auto Zero will not run with the coil drive frequency set at 5 Hz). Set the loop to manual if necessary "
        u"and begin the auto zero procedure. The transmitter completes the procedure automatically in about 90 "
        u"seconds.");
}

HRESULT ExecuteMethodBody_auto_zero(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                                    VARIANT_BOOL* InAbort)
{
    // The lambda is the method body. It receives a MethodRun through which locals are declared and
    // each host and device call is made, and run_method_body turns how it ends into the HRESULT.
    return run_method_body(Kernel, ComponentModel, Name, Obj, InAbort, [](MethodRun& run) {
        // Locals are declared by name before method_context(); status holds 3 bytes and
        // xmtr_status 25.
        CharArray& status = run.char_array(u"status", 3);
        CharArray& xmtr_status = run.char_array(u"xmtr_status", 25);
        run.id_array(u"var_id", 1);
        LONG& coil_freq = run.integer(u"coil_freq");
        LONG& number_of_tries = run.integer(u"number_of_tries");
        LONG& delay_time = run.integer(u"delay_time");
        LONG& digital_status_retries = run.integer(u"digital_status_retries");
        run.method_context();

        // coil_drive_frequency is read as an integer; only the value 1 is taken as 37 Hz, and any
        // other value leads to the abort below.
        coil_freq = run.integer_value(u"coil_drive_frequency");
        if (coil_freq == 1) {  // 37 Hz
            // 15 is the retry bound later handed to the polling loop; the abort branch never sets
            // it.
            digital_status_retries = 15;
        } else {
            run.acknowledge(
                u"The coil frequency is not 37 Hz. Set the coil frequency to 37 Hz and retry the auto zero. The method "
                u"will abort.");
            run.abort();
        }
        run.status_action_prologue();
        run.acknowledge(u"Fill tube full with no flow and set coil frequency to 37 hz");
        // A silent device is the host's to report: without SetNoDeviceAction(0) it aborts the method.
        (void)run.send(43, status);
        // Command 43's status is checked here, with the message that names what was being tried if
        // an error is reported.
        run.start_failure_path(43, status, u"The previous error was seen while trying to initiate auto zero");

        // The try counter starts at 0 and the delay at 10 just before the loop, which receives
        // them together with the limit of 15 and both status buffers.
        number_of_tries = 0;
        delay_time = 10;
        run.status_polling_loop(
            {u"Auto Zero in progress.", number_of_tries, delay_time, digital_status_retries, status, xmtr_status});
        // If the device still reports busy after the loop, the body returns at once, so
        // outcome_test is never run.
        if (run.still_busy(status)) {
            run.acknowledge(u"Device failure. Device may be stuck in Auto Zero.");
            return;
        }
        // The test pairs 4 and 0x40 with xmtr_specific_status_4 and chooses between the failure
        // message and "Auto Zero passed".
        run.outcome_test(status, xmtr_status,
                         {4, 0x40, u"xmtr_specific_status_4", u"Device failure in Auto Zero.", u"Auto Zero passed"});
    });
}

}  // namespace pelmora

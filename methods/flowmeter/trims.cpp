// The device's trims: the digital trim of its electronics against a
// calibration standard, and the universal trim against a known flow rate.
#include "frame/builders.h"
#include "methods/method_runtime.h"

namespace pelmora {

HRESULT ComputeMethodAttrs_electronics_trim(IDDKernel*, IDDComponentModel*, IDDMethod** Obj)
{
    return set_method_attributes(
        Obj, u"Digital Trim",
        u"Digital trim is the function by which the factory calibrates the transmitter. This procedure is rarely "
        u"needed "
        u"by customers. It is only necessary if you suspect the Vantorell K419E is no longer accurate. A Vantorell "
        u"Q506 "
        u"Calibration Standard is required to complete a digital trim. Attempting a digital trim without a Vantorell "
        u"Q506 Field Calibrator may result in an inaccurate transmitter or an error message. Digital trim must be "
        u"performed only with the coil drive set to 5 Hz and with a nominal flowtube calibration number stored in "
        u"memory.");
}

HRESULT ComputeMethodAttrs_electronics_univ_trim(IDDKernel*, IDDComponentModel*, IDDMethod** Obj)
{
    return set_method_attributes(
        Obj, u"Universal Trim",
        u"Universal Auto Trim - used to configure other manufacturer's flowtube with K305 transmitter. The trim "
        u"determines the correct transmitter gain, flowtube gain, and coil drive current.");
}

// Digital Trim: reads the coil drive frequency to size the wait, starts the trim with command 147,
// polls, and reports from bit 0x08 of xmtr_status byte 4.
HRESULT ExecuteMethodBody_electronics_trim(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                           IDDItem** Obj, VARIANT_BOOL* InAbort)
{
    return run_method_body(Kernel, ComponentModel, Name, Obj, InAbort, [](MethodRun& run) {
        CharArray& status = run.char_array(u"status", 3);
        CharArray& xmtr_status = run.char_array(u"xmtr_status", 25);
        run.id_array(u"var_id", 1);
        LONG& number_of_tries = run.integer(u"number_of_tries");
        LONG& delay_time = run.integer(u"delay_time");
        LONG& digital_status_retries = run.integer(u"digital_status_retries");
        LONG& coil_freq = run.integer(u"coil_freq");
        run.method_context();

        // IntegerValue reads a SHORT. Only the value 1 selects the short wait.
        coil_freq = run.integer_value(u"coil_drive_frequency");
        // At ten seconds per read, 10 retries allow up to 11 reads, about 110 seconds. 45 retries
        // allow up to 46 reads, about 460 seconds.
        digital_status_retries = coil_freq == 1 ? 10 : 45;  // 37 Hz, else 5 Hz
        run.status_action_prologue();
        // This acknowledgement only informs the user. Nothing here sets the flow rate or the coil
        // frequency.
        run.acknowledge(u"Set flow rate to 30fps and coil frequency to 5Hz");
        // A silent device is the host's to report: without SetNoDeviceAction(0) it aborts the method.
        (void)run.send(147, status);
        // A nonzero response code to 147 is shown with this text, and then abort() is called.
        run.start_failure_path(147, status, u"The previous error was seen while trying to initiate a Digital Trim.");

        delay_time = 10;
        number_of_tries = 0;
        run.status_polling_loop(
            {u"Digital Trim in progress.", number_of_tries, delay_time, digital_status_retries, status, xmtr_status});
        // Still busy after the last retry, so the outcome test is skipped and only the failure
        // text is shown.
        if (run.still_busy(status)) {
            run.acknowledge(u"Device failure. Device may be stuck in Digital Trim.");
            return;
        }
        // Bit 0x08 of byte 4 set means failure, shown through xmtr_specific_status_4; clear means
        // pass. A refused status read shows neither.
        run.outcome_test(status, xmtr_status,
                         {4, 0x08, u"xmtr_specific_status_4",
                          u"Device failed Digital trim. Device may be out of calibration.", u"Digital Trim Passed."});
    });
}

// Universal Trim: takes a known flow rate into auto_trim_value, starts the trim with command 168,
// polls, and reports from bit 0x20 of xmtr_status byte 3.
HRESULT ExecuteMethodBody_electronics_univ_trim(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                                IDDItem** Obj, VARIANT_BOOL* InAbort)
{
    return run_method_body(Kernel, ComponentModel, Name, Obj, InAbort, [](MethodRun& run) {
        CharArray& status = run.char_array(u"status", 3);
        CharArray& xmtr_status = run.char_array(u"xmtr_status", 25);
        run.id_array(u"var_id", 1);
        IdArray& id = run.id_array(u"id", 2);
        run.real(u"fval");
        LONG& number_of_tries = run.integer(u"number_of_tries");
        LONG& delay_time = run.integer(u"delay_time");
        LONG& digital_status_retries = run.integer(u"digital_status_retries");
        run.integer(u"coil_freq");
        run.integer(u"getdev_err");
        run.integer(u"flow_unit");
        run.method_context();

        run.status_action_prologue();
        run.acknowledge(u"About to Enter Universal Auto Trim");
        run.acknowledge(u"Set Flow to Known Rate");
        // auto_trim_value is set to zero before the prompt that fills it.
        run.assign_float(u"auto_trim_value", 0.0f);
        // The flow_units id fills %{0}, so the prompt names the unit the rate is entered in.
        id.set(0, run.var_id(u"flow_units"));
        // Without a flow rate entered there is nothing to trim against.
        if (run.get_dev_var_value(u"Enter Flow Rate in %{0}", &id, u"auto_trim_value") != 0) return;
        // A silent device is the host's to report: without SetNoDeviceAction(0) it aborts the method.
        (void)run.send(168, status);
        // A nonzero response code to 168 is shown with this text, and then abort() is called.
        run.start_failure_path(168, status,
                               u"The previous error was seen while trying to initiate universal auto trim");

        number_of_tries = 0;
        delay_time = 10;
        // Fifteen retries at ten seconds allow up to 16 reads, about 160 seconds.
        digital_status_retries = 15;
        run.status_polling_loop(
            {u"Universal trim in progress.", number_of_tries, delay_time, digital_status_retries, status, xmtr_status});
        // Still busy after the last retry, so no outcome is read.
        if (run.still_busy(status)) {
            run.acknowledge(u"Device failure. Device may be stuck in Auto Trim");
            return;
        }
        // Bit 0x20 of byte 3 set means failure, shown through xmtr_specific_status_3; clear means
        // pass. A refused status read shows neither.
        run.outcome_test(status, xmtr_status,
                         {3, 0x20, u"xmtr_specific_status_3", u"Device failed Auto Trim. Flow tube may be bad.",
                          u"Universal Trim Passed"});
    });
}

}  // namespace pelmora

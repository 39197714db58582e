// flow_self_test: the transmitter's built-in self test, started with command
// 41 and judged by three bits of the fifth transmitter-specific status byte.
#include "frame/builders.h"
#include "methods/method_runtime.h"

namespace pelmora {

HRESULT ComputeMethodAttrs_flow_self_test(IDDKernel*, IDDComponentModel*, IDDMethod** Obj)
{
    return set_method_attributes(
        Obj, u"Self test|fr|Autotest|de|Selbsttest|kt|seruhu tesuto",
        u"The transmitter test initiates a series of diagnostic tests that are performed continuously during normal "
        u"operation. It performs the following tests: \r\n - Display Test. \r\n - RAM Test. \r\n - PROM Test. "
        u"\r\nDuring "
        u"the entire test, all outputs respond to flow signal. The test requires about ten seconds to complete.");
}

HRESULT ExecuteMethodBody_flow_self_test(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                         IDDItem** Obj, VARIANT_BOOL* InAbort)
{
    return run_method_body(Kernel, ComponentModel, Name, Obj, InAbort, [](MethodRun& run) {
        CharArray& status = run.char_array(u"status", 3);
        CharArray& xmtr_status = run.char_array(u"xmtr_status", 25);
        LONG& number_of_tries = run.integer(u"number_of_tries");
        LONG& delay_time = run.integer(u"delay_time");
        LONG& digital_status_retries = run.integer(u"digital_status_retries");
        run.id_array(u"var_id", 1);
        run.method_context();

        run.set_comm_status_action(255, 0);
        run.acknowledge(u"About to perform xmtr self test");
        // Sent with its status, so that a refused test is not waited for. A silent device is the host's to
        // report: without SetNoDeviceAction(0) it aborts the method.
        (void)run.send(41, status);
        if (status.byte(0) != 0) {
            run.display_response_status(41, status.byte(0));
            return;
        }
        number_of_tries = 0;
        delay_time = 10;
        digital_status_retries = 6;
        run.status_polling_loop(
            {u"Performing self test", number_of_tries, delay_time, digital_status_retries, status, xmtr_status});
        if (run.still_busy(status)) {
            run.delay(3, u"Aborting method. Device maybe stuck in selftest.");
            return;
        }
        if (run.status_read_refused(status)) return;
        if (xmtr_status.byte(4) == 0) {
            run.acknowledge(u"Self test passed");
            return;
        }
        for (const BYTE bit : {0x02, 0x04, 0x08})
            if (xmtr_status.byte(4) & bit) run.display_xmtr_status(u"xmtr_specific_status_4", bit);
    });
}

}  // namespace pelmora

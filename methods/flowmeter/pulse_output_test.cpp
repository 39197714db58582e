// fixed_frequency_mode drives the frequency output to fixed values, one after
// another; leave_fixed_pulse_output, its abort method, ends the fixed frequency.
#include "frame/builders.h"
#include "methods/method_runtime.h"

namespace pelmora {

HRESULT ComputeMethodAttrs_fixed_frequency_mode(IDDKernel*, IDDComponentModel*, IDDMethod** Obj)
{
    // The help text is set together with the label; the LOI time-out it describes is the device's,
    // and the body below has no timer of its own.
    return set_method_attributes(
        Obj, u"Pulse Output Loop Test",
        u"The Pulse Output Loop Test allows you to drive the frequency output at terminals 3 and 4 to a desired value. "
        u"This capability allows you to check auxiliary equipment prior to start-up. On the LOI the test will end "
        u"after "
        u"five minutes if the transmitter is not returned to normal operation manually.");
}

HRESULT ComputeMethodAttrs_leave_fixed_pulse_output(IDDKernel*, IDDComponentModel*, IDDMethod** Obj)
{
    // Only the label is given, in the '|'-joined default-then-language-pairs form, and no help
    // text.
    return set_method_attributes(Obj,
                                 u"Leaving FO1 Fixed puls freq mode|fr|Qt mde stie frq1 cst|de|Festfrequenz FO1 "
                                 u"beenden|kt|.b.FO1 .e.kotei parusumo-dowo owarimasu");
}

HRESULT ExecuteMethodBody_fixed_frequency_mode(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                               IDDItem** Obj, VARIANT_BOOL* InAbort)
{
    return run_method_body(Kernel, ComponentModel, Name, Obj, InAbort, [](MethodRun& run) {
        // choice holds the list index; var_id has one slot, used for the %{0} in the confirmation
        // message.
        CharArray& status = run.char_array(u"status", 3);
        LONG& choice = run.integer(u"choice");
        IdArray& var_id = run.id_array(u"var_id", 1);
        run.method_context();

        // The communication and device status actions are set to 255 and 0, and retries to 3,
        // before the first command.
        run.set_comm_status_action(255, 0);
        run.set_device_status_action(255, 0);
        run.set_number_of_retries(3);
        // The abort method is registered before any send, so it is in place for every command 145
        // in the loop.
        run.add_abort_method(u"leave_fixed_pulse_output");
        run.set_response_code_action(5, 1);
        run.acknowledge(u"About to enter fixed frequency mode test");
        // "Select Value;End" yields choice 0 or 1. With 0 the user enters a value; if that prompt
        // returns nonzero, continue jumps to the while test, which is still true, so the list
        // comes back without sending. With 1, pulse_output_test is set to 0 and command 145 goes
        // out once more, then the loop ends.
        do {
            choice = run.select_from_list(u"Set Pulse Output value", no_ids, u"Select Value;End");
            if (choice != 0) {
                run.assign_integer(u"pulse_output_test", 0);
            } else if (run.get_dev_var_value(u"Enter Pulse Output:", no_ids, u"pulse_output_test") != 0) {
                // Nothing entered: the value as it stood would go out. Back to the choice.
                continue;
            }
            // A silent device is the host's to report: without SetNoDeviceAction(0) it aborts the method.
            (void)run.send(145, status);
            // A nonzero first status byte is shown through display_response_status and explained,
            // and the loop goes on while choice is 0.
            if (status.byte(0) != 0) {
                run.display_response_status(145, status.byte(0));
                run.acknowledge(
                    u"The previous error was seen while attempting to set the Pulse Frequency to a fixed value");
            } else if (choice == 0) {
                // Slot 0 gets the variable's id so that %{0} in the message shows the value just
                // sent.
                var_id.set(0, run.var_id(u"pulse_output_test"));
                run.acknowledge(u"Pulse Output Now Set to %{0}", &var_id);
            }
        } while (choice == 0);
        // Runs only once the user has picked End, after the last send.
        run.delay(2, u"Ending pulse output test");
    });
}

HRESULT ExecuteMethodBody_leave_fixed_pulse_output(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                                   IDDItem** Obj, VARIANT_BOOL* InAbort)
{
    return run_method_body(Kernel, ComponentModel, Name, Obj, InAbort, [](MethodRun& run) {
        run.char_array(u"status", 3);
        run.id_array(u"var_id", 1);
        run.method_context();

        run.set_comm_status_action(255, 0);
        run.set_device_status_action(255, 0);
        // Sets the same value as the End branch above, 0, and sends the same command 145, this
        // time without a status buffer to inspect.
        run.assign_integer(u"pulse_output_test", 0);
        // Answered or not, the warning follows; the host reports a silence itself.
        (void)run.send_command(145);
        // The delay shows its warning whatever the device answered, since no reply is checked.
        run.delay(5, u"Warning Device may have Pulse frequency at a fixed value");
    });
}

}  // namespace pelmora

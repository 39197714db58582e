// The totalizer controls: start, stop and reset, each a code written to
// total_control and sent with command 146 after the user confirms.
#include "frame/builders.h"
#include "methods/method_runtime.h"

namespace pelmora {

namespace {

// Sent after total_control is written, by all three controls.
constexpr LONG totalizer_control_command = 146;

// One control's question, code and whether it sets its own status actions. The three Execute
// bodies differ only in this.
struct TotalizerControl {
    const char16_t* question;
    LONG code;  // of total_control: 1 on, 2 off, 4 reset
    // Only Start sets it: comm and device status get action 0 with three retries. Reset and Stop
    // send under whatever actions are already in place.
    bool status_actions;
};

// Shared body: optional status actions, a Yes/No question, total_control written, command 146
// sent, and a nonzero response code shown.
HRESULT control_totalizer(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                          VARIANT_BOOL* InAbort, const TotalizerControl& control)
{
    return run_method_body(Kernel, ComponentModel, Name, Obj, InAbort, [&](MethodRun& run) {
        CharArray& status = run.char_array(u"status", 3);
        LONG& choice = run.integer(u"choice");
        run.method_context();

        if (control.status_actions) {
            run.set_comm_status_action(255, 0);
            run.set_device_status_action(255, 0);
            run.set_number_of_retries(3);
        }
        choice = run.select_from_list(control.question, no_ids, u"Yes;No");
        // Any answer but Yes (option 0) leaves total_control unwritten and sends nothing.
        if (choice != 0) return;
        // The code is written before the send, so the command goes after the value chosen here.
        // The boolean result of the assignment is not checked.
        run.assign_integer(u"total_control", control.code);
        // A silent device is the host's to report: without SetNoDeviceAction(0) it aborts the method.
        (void)run.send(totalizer_control_command, status);
        // A refused command is only shown. There is no abort and no retry.
        if (status.byte(0) != 0) run.display_response_status(totalizer_control_command, status.byte(0));
    });
}

}  // namespace

HRESULT ComputeMethodAttrs_ResetTotalizer(IDDKernel*, IDDComponentModel*, IDDMethod** Obj)
{
    return set_method_attributes(Obj, u"Reset Totalizer", u"Set the net total flow to zero.");
}

HRESULT ComputeMethodAttrs_StartTotalizer(IDDKernel*, IDDComponentModel*, IDDMethod** Obj)
{
    return set_method_attributes(Obj, u"Start Totalizer", u"Start counting the total flow in forward direction.");
}

HRESULT ComputeMethodAttrs_StopTotalizer(IDDKernel*, IDDComponentModel*, IDDMethod** Obj)
{
    return set_method_attributes(Obj, u"Stop Totalizer",
                                 u"Stop counting the flow total either in forward/reverse flow.");
}

HRESULT ExecuteMethodBody_ResetTotalizer(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                         IDDItem** Obj, VARIANT_BOOL* InAbort)
{
    // Reset writes code 4 and keeps the status actions already set.
    return control_totalizer(Kernel, ComponentModel, Name, Obj, InAbort, {u"Reset Totalizer?", 4, false});
}

HRESULT ExecuteMethodBody_StartTotalizer(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                         IDDItem** Obj, VARIANT_BOOL* InAbort)
{
    return control_totalizer(Kernel, ComponentModel, Name, Obj, InAbort, {u"Start Totalizer?", 1, true});
}

HRESULT ExecuteMethodBody_StopTotalizer(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                                        VARIANT_BOOL* InAbort)
{
    return control_totalizer(Kernel, ComponentModel, Name, Obj, InAbort, {u"Stop Totalizer?", 2, false});
}

}  // namespace pelmora

// statusMethod: reads the device's additional status and shows the text of
// every transmitter-specific status bit that is set.
#include <array>

#include "frame/builders.h"
#include "methods/method_runtime.h"

namespace pelmora {

namespace {

// Host names of the first five bytes of xmtr_status, indexed by byte number. Only these five bytes
// are examined.
constexpr std::array<const char16_t*, 5> status_variables{u"xmtr_specific_status_0", u"xmtr_specific_status_1",
                                                          u"xmtr_specific_status_2", u"xmtr_specific_status_3",
                                                          u"xmtr_specific_status_4"};
constexpr LONG most_reads = 4;  // of the additional status, while a read fails

}  // namespace

HRESULT ComputeMethodAttrs_statusMethod(IDDKernel*, IDDComponentModel*, IDDMethod** Obj)
{
    return set_method_attributes(Obj, u"View Status", u"Reports any currently active device status information.");
}

HRESULT ExecuteMethodBody_statusMethod(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                                       VARIANT_BOOL* InAbort)
{
    return run_method_body(Kernel, ComponentModel, Name, Obj, InAbort, [](MethodRun& run) {
        CharArray& status = run.char_array(u"status", 3);
        CharArray& xmtr_status = run.char_array(u"xmtr_status", 25);
        LONG& num_retries = run.integer(u"num_retries");
        LONG& stat = run.integer(u"stat");
        run.method_context();
        num_retries = 1;

        // Before the first read, device status under mask 255 gets action 0, the no-device action
        // is 0 and the host retries three times.
        run.set_device_status_action(255, 0);
        run.set_no_device_action(0);
        run.set_number_of_retries(3);
        bool again = false;
        do {
            stat = run.get_more_status(status, xmtr_status);
            // num_retries counts reads from 1. A failing read goes again while the count before
            // the increment is below 4, so there are at most four reads, the last at count 4.
            again = num_retries++ < most_reads && stat != 0;
        } while (again);
        // Whatever the array holds after reads that all failed is no status.
        if (stat != 0) {
            run.acknowledge(u"Transmitter status could not be read");
            return;
        }
        // Every set bit of a nonzero byte is shown on its own, lowest first. A byte of 0x0A shows
        // mask 0x02 and then 0x08.
        for (LONG byte = 0; byte < LONG(status_variables.size()); ++byte) {
            if (xmtr_status.byte(byte) == 0) continue;
            for (LONG mask = 0x01; mask <= 0x80; mask <<= 1)
                if (xmtr_status.byte(byte) & mask) run.display_xmtr_status(status_variables[std::size_t(byte)], mask);
        }
        // All five bytes zero gives the OK text. Any set bit, already shown above, gives the
        // completion text instead.
        bool all_clear = true;
        for (LONG byte = 0; byte < LONG(status_variables.size()); ++byte)
            all_clear = xmtr_status.byte(byte) == 0 && all_clear;
        run.acknowledge(all_clear ? u"Transmitter status OK" : u"Transmitter status complete");
    });
}

}  // namespace pelmora

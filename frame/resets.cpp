/*
 * Clears flag sets and handling directions by writing False one index at a time, so a builder
 * starts from a blank set before writing its own flags.
 */
#include "frame/resets.h"

#include "frame/host_calls.h"
#include "host/codes.h"

namespace pelmora {
namespace {

// These counts cover indexes 0 to 12 and 0 to 10, and every index in those ranges is cleared.
constexpr LONG variable_class_flags = 13;
constexpr LONG method_class_flags = 11;

template <class FlagSet>
void clear_flags(FlagSet** flags, LONG count)
{
    // A null holder and a null set both fail before any write.
    if (!flags || !*flags) throw HostFailure{missing_object_status};
    for (LONG i = 0; i < count; ++i) {
        // Each call gets its own copy because put_Flag takes the index by pointer, so the callee
        // cannot move the loop counter.
        LONG index = i;
        check((*flags)->put_Flag(&index, VARIANT_FALSE));
    }
}

}  // namespace

void ResetClassFlags(IDDKernel*, IDDComponentModel*, IDDClassFlags** Flags)
{
    clear_flags(Flags, variable_class_flags);
}

void ResetMethodClassFlags(IDDKernel*, IDDComponentModel*, IDDMethodClassFlags** Flags)
{
    clear_flags(Flags, method_class_flags);
}

void ResetHandling(IDDKernel*, IDDComponentModel*, IDDVariable** Obj)
{
    if (!Obj || !*Obj) throw HostFailure{missing_object_status};
    for (DDHandlingFlag flag : {DDHandlingFlag::Write, DDHandlingFlag::Read}) {
        LONG index = static_cast<LONG>(flag);
        check((*Obj)->put_Handling(&index, VARIANT_FALSE));
    }
}

}  // namespace pelmora

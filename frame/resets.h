// The reset operations that builders share: flag sets are cleared completely
// before an item writes its own flags.
#pragma once

#include "host/interfaces.h"

namespace pelmora {

// Writes Flag(0) .. Flag(12) = False on the variable's class-flag set.
void ResetClassFlags(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDClassFlags** Flags);
// Writes Handling(Write) = False, then Handling(Read) = False.
void ResetHandling(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDVariable** Obj);
// Writes Flag(0) .. Flag(10) = False on a method's class-flag set.
void ResetMethodClassFlags(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDMethodClassFlags** Flags);

}  // namespace pelmora

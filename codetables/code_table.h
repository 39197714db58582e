// The one description every code table shares: an Enumerated byte holding
// its entries, whose only class, Local, is written after the last entry.
#pragma once

#include "frame/variable_recipe.h"

namespace pelmora {

template <const auto& Entries>
void describe_code_table(VariableSteps& v)
{
    v.enumerated(1, Entries);
    v.classes({Local});
}

}  // namespace pelmora

// Fresh references: how an item names another item by name and kind.
#pragma once

#include <string_view>

#include "frame/host_calls.h"
#include "host/interfaces.h"

namespace pelmora {

// A new host reference defined with the item's name and kind.
inline ComPtr<IDDReference> define_reference(std::u16string_view name, DDItemKind kind)
{
    ComPtr<IDDReference> reference = create<IDDReference>(CLSID_DDReference);
    platform::Bstr text(name);
    LONG kind_code = to_code(kind);
    check(reference->Define(text.ref(), &kind_code));
    return reference;
}

}  // namespace pelmora

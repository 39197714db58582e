// The name dispatchers: each operation of IDDDataModel finds the one routine
// of the named item and runs it. Names compare exactly, code unit by code
// unit; a null name counts as empty and no item has an empty name.
//
// The lookup is a name index over a catalogue table, sorted once at compile
// time; it holds positions into the table, so the table stays the one list of
// names and routines.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "frame/catalogue.h"

namespace pelmora {

// The item name a host passed by reference, as it is.
inline std::u16string_view requested_name(const BSTR* Name)
{
    if (!Name || !*Name) return {};
    return {*Name, SysStringLen(*Name)};
}

template <class Entry, std::size_t N>
class NameIndex {
public:
    constexpr explicit NameIndex(const std::array<Entry, N>& table) : table_(&table)
    {
        for (std::size_t i = 0; i < N; ++i) order_[i] = i;
        std::sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) { return name(a) < name(b); });
        for (std::size_t i = 0; i < N; ++i) {
            if (name(order_[i]).empty()) throw "no item has an empty name";
            if (i > 0 && name(order_[i - 1]) == name(order_[i])) throw "item names are unique within a kind";
        }
    }

    // The entry with exactly this name, or null.
    constexpr const Entry* find(std::u16string_view wanted) const
    {
        const auto at = std::lower_bound(order_.begin(), order_.end(), wanted,
                                         [&](std::size_t i, std::u16string_view w) { return name(i) < w; });
        if (at == order_.end() || name(*at) != wanted) return nullptr;
        return &(*table_)[*at];
    }

private:
    constexpr std::u16string_view name(std::size_t i) const { return (*table_)[i].name; }

    const std::array<Entry, N>* table_;
    std::array<std::size_t, N> order_{};
};

// Runs the builder `Routine` of the entry named by Name. The builder fills
// the caller's own *Obj in place and leaves the pointer as it is, so the
// object the caller holds afterwards is the object it passed. No match: the
// object stays untouched and the call succeeds.
template <auto Routine, class Index, class Item>
HRESULT dispatch_build(const Index& index, IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, Item** Obj)
{
    const auto* entry = index.find(requested_name(Name));
    if (!entry) return S_OK;
    // A matched item needs its object.
    if (!Obj || !*Obj) return E_POINTER;
    return (entry->*Routine)(Kernel, ComponentModel, Obj);
}

// Runs the body of the method named by Name with the caller's own Name, Obj
// and InAbort. Re-entered by a body that runs its abort methods; nothing here
// outlives the call, so nesting needs no care.
template <class Index>
HRESULT dispatch_method_body(const Index& index, IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                             IDDItem** Obj, VARIANT_BOOL* InAbort)
{
    const auto* entry = index.find(requested_name(Name));
    if (!entry) return S_OK;
    if (!Obj || !*Obj || !InAbort) return E_POINTER;
    return entry->body(Kernel, ComponentModel, Name, Obj, InAbort);
}

HRESULT GenComputeVarAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDVariable** Obj);
HRESULT GenComputeCmdAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDCommand** Obj);
HRESULT GenComputeMenuAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDMenu** Obj);
HRESULT GenComputeEditDisplayAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                   IDDEditDisplay** Obj);
HRESULT GenComputeMethodAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDMethod** Obj);
HRESULT GenComputeRefreshSpecifier(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                   IDDRefreshRelation** Obj);
HRESULT GenComputeUnitSpecifier(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                IDDUnitRelation** Obj);
HRESULT GenComputeWriteAsOneSpecifier(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                      IDDWriteAsOneRelation** Obj);
HRESULT GenComputeArrayAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDArray** Obj);
HRESULT GenComputeCollectionAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                  IDDCollection** Obj);
// Also called by method bodies for their abort methods, with InAbort True.
HRESULT GenExecuteMethodBody(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                             VARIANT_BOOL* InAbort);

}  // namespace pelmora

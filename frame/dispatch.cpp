/*
 * Binds each item kind's catalogue table to the name dispatchers and exposes one Gen routine per
 * kind. Ten name indexes are built at compile time, each holding positions into its table sorted
 * by name. Every Gen routine looks Name up in its kind's index and runs the matched entry's
 * routine on the caller's object. When no entry matches, the routine succeeds and does nothing.
 * Methods are the one kind with two routines, attributes and body, and both share the method
 * index.
 */
#include "frame/dispatch.h"

namespace pelmora {

namespace {

// The index is built during constant evaluation. An empty or repeated name makes NameIndex's
// constructor throw, which no constant expression allows, so such a catalogue fails to compile
// rather than failing at lookup. Each index points at its table, so the table needs static
// storage.
constexpr NameIndex variables(variable_catalogue);
constexpr NameIndex commands(command_catalogue);
constexpr NameIndex menus(menu_catalogue);
constexpr NameIndex edit_displays(edit_display_catalogue);
// Shared by GenComputeMethodAttrs and GenExecuteMethodBody.
constexpr NameIndex methods(method_catalogue);
constexpr NameIndex refresh_relations(refresh_relation_catalogue);
constexpr NameIndex unit_relations(unit_relation_catalogue);
constexpr NameIndex write_as_one_relations(write_as_one_catalogue);
constexpr NameIndex arrays(array_catalogue);
constexpr NameIndex collections(collection_catalogue);

}  // namespace

// Example: Name is null, so requested_name yields an empty view. No entry has an empty name, so
// find returns null and the call returns S_OK with *Obj unchanged.
HRESULT GenComputeVarAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDVariable** Obj)
{
    // The builder is a member-pointer template argument, so each kind gets its own instantiation.
    // The builder receives Kernel, ComponentModel and Obj, but not Name.
    return dispatch_build<&CatalogueEntry<IDDVariable>::build>(variables, Kernel, ComponentModel, Name, Obj);
}

HRESULT GenComputeCmdAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDCommand** Obj)
{
    return dispatch_build<&CatalogueEntry<IDDCommand>::build>(commands, Kernel, ComponentModel, Name, Obj);
}

HRESULT GenComputeMenuAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDMenu** Obj)
{
    return dispatch_build<&CatalogueEntry<IDDMenu>::build>(menus, Kernel, ComponentModel, Name, Obj);
}

HRESULT GenComputeEditDisplayAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                   IDDEditDisplay** Obj)
{
    return dispatch_build<&CatalogueEntry<IDDEditDisplay>::build>(edit_displays, Kernel, ComponentModel, Name, Obj);
}

HRESULT GenComputeMethodAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDMethod** Obj)
{
    // Methods build their attributes through MethodEntry::attributes rather than
    // CatalogueEntry::build.
    return dispatch_build<&MethodEntry::attributes>(methods, Kernel, ComponentModel, Name, Obj);
}

HRESULT GenComputeRefreshSpecifier(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                   IDDRefreshRelation** Obj)
{
    return dispatch_build<&CatalogueEntry<IDDRefreshRelation>::build>(refresh_relations, Kernel, ComponentModel, Name,
                                                                      Obj);
}

HRESULT GenComputeUnitSpecifier(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDUnitRelation** Obj)
{
    return dispatch_build<&CatalogueEntry<IDDUnitRelation>::build>(unit_relations, Kernel, ComponentModel, Name, Obj);
}

HRESULT GenComputeWriteAsOneSpecifier(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
                                      IDDWriteAsOneRelation** Obj)
{
    return dispatch_build<&CatalogueEntry<IDDWriteAsOneRelation>::build>(write_as_one_relations, Kernel, ComponentModel,
                                                                         Name, Obj);
}

HRESULT GenComputeArrayAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDArray** Obj)
{
    return dispatch_build<&CatalogueEntry<IDDArray>::build>(arrays, Kernel, ComponentModel, Name, Obj);
}

HRESULT GenComputeCollectionAttrs(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDCollection** Obj)
{
    return dispatch_build<&CatalogueEntry<IDDCollection>::build>(collections, Kernel, ComponentModel, Name, Obj);
}

HRESULT GenExecuteMethodBody(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                             VARIANT_BOOL* InAbort)
{
    // Unlike the builders, the body also receives Name, passed through exactly as received.
    return dispatch_method_body(methods, Kernel, ComponentModel, Name, Obj, InAbort);
}

}  // namespace pelmora

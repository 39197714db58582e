// A tiny stand-in for the component's data model: registers a given
// catalogue as the component does and builds each item with a test's lambda,
// so that the in-memory host can be tried without the real description.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "hostsim/hostsim.h"
#include "platform/object.h"

namespace hostsim_test {

// Creates a host object through the platform, as the component does.
template <class I>
ComPtr<I> create(REFCLSID clsid)
{
    // A failed creation is recorded as a test failure without stopping the test, so callers can
    // get an empty pointer back and must check it before use.
    ComPtr<I> out;
    EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, I::iid, out.put_void()), S_OK);
    return out;
}

// Builds a fresh reference that carries only a name and the numeric code of a kind. Lookups
// elsewhere compare these values, so two such references for the same name and kind find the same
// item even though they are distinct objects.
inline ComPtr<IDDReference> reference(std::u16string_view name, DDItemKind kind)
{
    ComPtr<IDDReference> ref = create<IDDReference>(CLSID_DDReference);
    platform::Bstr text(name);
    LONG code = to_code(kind);
    EXPECT_EQ(ref->Define(text.ref(), &code), S_OK);
    return ref;
}

// The label the host gives an object in traces and snapshots ("DDVarType#8").
inline std::string label(IUnknown* object)
{
    return hostsim::describe(object).text;
}

// An empty source gives an empty result without any query, so helpers can chain this on a failed
// resolution and test the result once.
template <class T, class U>
ComPtr<T> as(const ComPtr<U>& object)
{
    ComPtr<T> out;
    if (object) object.query(out);
    return out;
}

// Serves the host as its data model. The Init calls register the catalogue entries of one kind
// each. The Compute calls run the matching builder on the object the host hands in and give that
// object back. Both validity checks always answer true.
class FakeModel : public platform::Object<IDDDataModel> {
public:
    // A builder gets the item's object (its typed interface as a plain object).
    using Builder = std::function<HRESULT(IDDKernel*, IDDComponentModel*, IDispatch*)>;
    using Body = std::function<HRESULT(IDDKernel*, IDDComponentModel*, BSTR, IDDItem*)>;

    // Kept in the order of item() calls. The host's item table groups entries by the order in
    // which it calls the Init methods, so an array added before a collection can still end up
    // after it.
    std::vector<std::pair<std::u16string, DDItemKind>> catalogue;
    // Keyed by name and kind, so one name can have different builders for different kinds. An
    // entry without a builder is just handed back unchanged by compute().
    std::map<std::pair<std::u16string, DDItemKind>, Builder> builders;
    // Keyed by name alone; ExecuteMethodBody looks here, and a name with no entry runs nothing.
    std::map<std::u16string, Body> bodies;
    // Shared by every kind with the same name, and bumped before the builder runs, so a failing
    // build still counts.
    std::map<std::u16string, int> builds;  // builder runs per name

    // Adding the same name and kind twice registers it twice. A later non-empty builder replaces
    // the earlier one, while an empty builder leaves any earlier one in place.
    void item(std::u16string name, DDItemKind kind, Builder builder = {})
    {
        catalogue.emplace_back(name, kind);
        if (builder) builders[{name, kind}] = std::move(builder);
    }

    HRESULT GetCompilerAttrs(INameKeyedCollection**) override { return E_NOTIMPL; }
    // Variables are registered without a reference list. Only commands and unit and refresh
    // relations are added to a list the host passes in.
    HRESULT InitVariables(IDDComponentModel* cm, IDDReferenceList*, IDDReferenceList*) override
    {
        return register_kind<IDDVariable>(cm, nullptr, DDItemKind::Variable, CLSID_DDVariable);
    }
    HRESULT InitCommands(IDDComponentModel* cm, IDDReferenceList* commands, IDDReferenceList*) override
    {
        return register_kind<IDDCommand>(cm, commands, DDItemKind::Command, CLSID_DDCommand);
    }
    HRESULT InitCollections(IDDComponentModel* cm, IDDReferenceList*, IDDReferenceList*) override
    {
        return register_kind<IDDCollection>(cm, nullptr, DDItemKind::Collection, CLSID_DDCollection);
    }
    HRESULT InitMenus(IDDComponentModel* cm, IDDReferenceList*, IDDReferenceList*) override
    {
        return register_kind<IDDMenu>(cm, nullptr, DDItemKind::Menu, CLSID_DDMenu);
    }
    HRESULT InitEditDisplays(IDDComponentModel* cm, IDDReferenceList*, IDDReferenceList*) override
    {
        return register_kind<IDDEditDisplay>(cm, nullptr, DDItemKind::EditDisplay, CLSID_DDEditDisplay);
    }
    HRESULT InitMethods(IDDComponentModel* cm, IDDReferenceList*, IDDReferenceList*) override
    {
        return register_kind<IDDMethod>(cm, nullptr, DDItemKind::Method, CLSID_DDMethod);
    }
    // Stops at the first failing kind and returns its code. Unit and refresh relations go into the
    // relations list; write-as-one relations go into no list.
    HRESULT InitRelations(IDDComponentModel* cm, IDDReferenceList*, IDDReferenceList* relations) override
    {
        HRESULT hr = register_kind<IDDUnitRelation>(cm, relations, DDItemKind::UnitRelation, CLSID_DDUnitRelation);
        if (SUCCEEDED(hr))
            hr = register_kind<IDDRefreshRelation>(cm, relations, DDItemKind::RefreshRelation, CLSID_DDRefreshRelation);
        if (SUCCEEDED(hr))
            hr = register_kind<IDDWriteAsOneRelation>(cm, nullptr, DDItemKind::WriteAsOneRelation,
                                                      CLSID_DDWriteAsOneRelation);
        return hr;
    }
    HRESULT InitArrays(IDDComponentModel* cm, IDDReferenceList*, IDDReferenceList*) override
    {
        return register_kind<IDDArray>(cm, nullptr, DDItemKind::ItemArray, CLSID_DDArray);
    }

    // Each Compute method passes its own kind, so a name's builder runs only for the kind it was
    // registered under.
    HRESULT ComputeArrayAttrs(IDDKernel* k, IDDComponentModel* cm, BSTR* n, IDDArray** o, IDDArray** r) override
    {
        return compute(DDItemKind::ItemArray, k, cm, n, o, r);
    }
    HRESULT ComputeCmdAttrs(IDDKernel* k, IDDComponentModel* cm, BSTR* n, IDDCommand** o, IDDCommand** r) override
    {
        return compute(DDItemKind::Command, k, cm, n, o, r);
    }
    HRESULT ComputeCollectionAttrs(IDDKernel* k, IDDComponentModel* cm, BSTR* n, IDDCollection** o,
                                   IDDCollection** r) override
    {
        return compute(DDItemKind::Collection, k, cm, n, o, r);
    }
    HRESULT ComputeEditDisplayAttrs(IDDKernel* k, IDDComponentModel* cm, BSTR* n, IDDEditDisplay** o,
                                    IDDEditDisplay** r) override
    {
        return compute(DDItemKind::EditDisplay, k, cm, n, o, r);
    }
    HRESULT ComputeMenuAttrs(IDDKernel* k, IDDComponentModel* cm, BSTR* n, IDDMenu** o, IDDMenu** r) override
    {
        return compute(DDItemKind::Menu, k, cm, n, o, r);
    }
    HRESULT ComputeMethodAttrs(IDDKernel* k, IDDComponentModel* cm, BSTR* n, IDDMethod** o, IDDMethod** r) override
    {
        return compute(DDItemKind::Method, k, cm, n, o, r);
    }
    HRESULT ComputeRefreshSpecifier(IDDKernel* k, IDDComponentModel* cm, BSTR* n, IDDRefreshRelation** o,
                                    IDDRefreshRelation** r) override
    {
        return compute(DDItemKind::RefreshRelation, k, cm, n, o, r);
    }
    HRESULT ComputeUnitSpecifier(IDDKernel* k, IDDComponentModel* cm, BSTR* n, IDDUnitRelation** o,
                                 IDDUnitRelation** r) override
    {
        return compute(DDItemKind::UnitRelation, k, cm, n, o, r);
    }
    HRESULT ComputeVarAttrs(IDDKernel* k, IDDComponentModel* cm, BSTR* n, IDDVariable** o, IDDVariable** r) override
    {
        return compute(DDItemKind::Variable, k, cm, n, o, r);
    }
    HRESULT ComputeWriteAsOneSpecifier(IDDKernel* k, IDDComponentModel* cm, BSTR* n, IDDWriteAsOneRelation** o,
                                       IDDWriteAsOneRelation** r) override
    {
        return compute(DDItemKind::WriteAsOneRelation, k, cm, n, o, r);
    }
    // A name without a body returns S_OK and leaves the VARIANT_BOOL output unwritten. Both the
    // name and the item pointer are dereferenced, so neither may be null.
    HRESULT ExecuteMethodBody(IDDKernel* k, IDDComponentModel* cm, BSTR* n, IDDItem** o, VARIANT_BOOL*) override
    {
        const auto body = bodies.find(std::u16string(*n, SysStringLen(*n)));
        return body == bodies.end() ? S_OK : body->second(k, cm, *n, *o);
    }
    HRESULT ComputeMethodValidity(IDDKernel*, IDDComponentModel*, BSTR*, IDDMethod**, VARIANT_BOOL* r) override
    {
        *r = VARIANT_TRUE;
        return S_OK;
    }
    // Runs the same builder as ComputeVarAttrs, so a type computation counts as a build of that
    // variable too.
    HRESULT ComputeVarType(IDDKernel* k, IDDComponentModel* cm, BSTR* n, IDDVariable** o, IDDVariable** r) override
    {
        return ComputeVarAttrs(k, cm, n, o, r);
    }
    HRESULT ComputeVarValidity(IDDKernel*, IDDComponentModel*, BSTR*, IDDVariable**, VARIANT_BOOL* r) override
    {
        *r = VARIANT_TRUE;
        return S_OK;
    }

private:
    // Registration as the component does it: item, reference, list, Reference, Items.Add(Item).
    template <class I>
    HRESULT register_kind(IDDComponentModel* cm, IDDReferenceList* list, DDItemKind kind, REFCLSID clsid)
    {
        // Scans the whole catalogue once per kind. A failure stops the scan, and the items
        // registered before it stay in the table.
        for (const auto& [name, item_kind] : catalogue) {
            if (item_kind != kind) continue;
            if (const HRESULT hr = register_one<I>(cm, list, name, kind, clsid); FAILED(hr)) return hr;
        }
        return S_OK;
    }

    template <class I>
    HRESULT register_one(IDDComponentModel* cm, IDDReferenceList* list, std::u16string_view name, DDItemKind kind,
                         REFCLSID clsid)
    {
        ComPtr<I> item;
        ComPtr<IDDReference> ref;
        ComPtr<IDDItems> items;
        ComPtr<IDDItem> view;
        platform::Bstr text(name);
        LONG code = to_code(kind), zero = 0;
        // The order of steps matters. The reference gets its name and kind before it is listed or
        // attached, and the item is added to the table only after it holds that reference.
        HRESULT hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, I::iid, item.put_void());
        if (FAILED(hr)) return hr;
        hr = CoCreateInstance(CLSID_DDReference, nullptr, CLSCTX_INPROC_SERVER, IDDReference::iid, ref.put_void());
        if (FAILED(hr)) return hr;
        // A creation that reports success but yields no object still ends the registration with
        // E_POINTER.
        if (!item || !ref) return E_POINTER;
        if (FAILED(hr = ref->Define(text.ref(), &code))) return hr;
        if (list) {
            IDDReference* entry = ref.get();
            // The list gets the same reference object that the item will hold.
            if (FAILED(hr = list->Add(&entry, &zero, &zero))) return hr;
        }
        if (FAILED(hr = item->putref_Reference(ref.get()))) return hr;
        if (FAILED(hr = cm->get_Items(items.put()))) return hr;
        if (FAILED(hr = item->get_Item(view.put()))) return hr;
        if (!items || !view) return E_POINTER;
        IDDItem* entry = view.get();
        // The table is given the item's IDDItem view rather than its typed interface.
        return items->Add(&entry);
    }

    template <class I>
    HRESULT compute(DDItemKind kind, IDDKernel* k, IDDComponentModel* cm, BSTR* n, I** obj, I** result)
    {
        // The name is taken with its full BSTR length, so it is compared exactly, case included.
        const std::u16string name(*n, SysStringLen(*n));
        const auto builder = builders.find({name, kind});
        HRESULT hr = S_OK;
        if (builder != builders.end()) {
            ++builds[name];
            hr = builder->second(k, cm, *obj);
        }
        if (FAILED(hr)) return hr;
        // The extra reference belongs to the caller's result. A null object gives a null result
        // with S_OK, and a failed builder returns its code without writing the result.
        if (*obj) (*obj)->AddRef();
        *result = *obj;
        return S_OK;
    }
};

}  // namespace hostsim_test

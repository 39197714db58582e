// Kernel, component model, item table and message log, and the host state
// that finds and builds registered items.
#include "hostsim/state.h"

namespace hostsim::detail {

namespace {

// The one live host that state() returns and set_state replaces; it is null once the host is gone.
// Each Kernel call checks it and ends with E_UNEXPECTED when it is null.
HostState* living_host = nullptr;

// The item behind a resolved name, built as a host builds it before handing it out.
HRESULT prepared(HostState& s, std::u16string_view name, DDItemKind kind, ItemBase*& item)
{
    // An unknown name is not a failure: it returns S_OK with item left null, and the caller then
    // hands out Nothing. A found item is prepared, so its attributes have been computed before
    // anyone sees it.
    item = s.find(name, kind);
    return item ? s.prepare(*item) : S_OK;
}

// The registered item a reference names; null for a foreign or undefined reference.
ItemBase* named_by(HostState& s, IUnknown* reference)
{
    std::u16string name;
    LONG kind = 0;
    // A reference that read_reference cannot read gives null. Otherwise the reference's own kind
    // code, cast to DDItemKind, picks the kind to look up.
    if (!read_reference(reference, name, kind)) return nullptr;
    return s.find(name, DDItemKind(kind));
}

}  // namespace

HostState* state()
{
    return living_host;
}

void set_state(HostState* s)
{
    living_host = s;
}

// ---- kernel ------------------------------------------------------------------------

HRESULT Kernel::resolve(std::string_view member, DDItemKind kind, IDDReference** Ref, IDispatch** result)
{
    if (!Ref || !result) return E_POINTER;
    *result = nullptr;
    // The shared body of ResolveVariable, ResolveArray and ResolveMethod. Checks run in a set
    // order: pointer checks come before anything is recorded, then the plan's failure, then a
    // missing host, then give_nothing. So a planned failure wins over a missing host.
    Call call(*this, member, Access::Call, true, [&] { return std::pair{std::string(), object_arg(*Ref)}; });
    if (call.failing()) return call.end_failing();
    HostState* s = state();
    if (!s) return call.end(E_UNEXPECTED);
    if (call.give_nothing()) return call.end(S_OK, "Nothing");
    std::u16string name;
    LONG ref_kind = 0;
    ItemBase* item = nullptr;
    // The lookup uses the kind of the member that was called, not the kind stored in the
    // reference. An unreadable reference leaves item null and yields Nothing with S_OK.
    if (read_reference(*Ref, name, ref_kind)) {
        if (const HRESULT hr = prepared(*s, name, kind, item); FAILED(hr)) return call.end(hr);
    }
    // Resolve hands out the item's own object. ArrayElement and CollectionMember instead hand out
    // the item's view from view_of.
    IDispatch* object = item ? item->object().dispatch() : nullptr;
    return give<IDispatch>(call, object, object, result);
}

HRESULT Kernel::ResolveVariable(IDDReference** Ref, IDispatch** result)
{
    return resolve("ResolveVariable", DDItemKind::Variable, Ref, result);
}

HRESULT Kernel::ResolveArray(IDDReference** Ref, IDispatch** result)
{
    return resolve("ResolveArray", DDItemKind::ItemArray, Ref, result);
}

HRESULT Kernel::ResolveMethod(IDDReference** Ref, IDispatch** result)
{
    return resolve("ResolveMethod", DDItemKind::Method, Ref, result);
}

HRESULT Kernel::ArrayElement(IDispatch** array_object, VARIANT* index, IDispatch** result)
{
    if (!array_object || !index || !result) return E_POINTER;
    *result = nullptr;
    Call call(*this, "ArrayElement", Access::Call, true, [&] {
        return std::pair{std::string(), args(object_arg(*array_object), variant_arg(*index))};
    });
    if (call.failing()) return call.end_failing();
    HostState* s = state();
    if (!s) return call.end(E_UNEXPECTED);
    if (call.give_nothing()) return call.end(S_OK, "Nothing");
    // An array is required: Nothing is no array to select from.
    if (!*array_object) return call.end(E_POINTER);

    // Any index that coerces to an integer selects; anything else selects nothing.
    platform::Variant plain, number;
    // host_cast gives null for a foreign array or foreign element list, so such an array selects
    // nothing and the call still succeeds with Nothing.
    const detail::Array* array = host_cast<detail::Array>(*array_object);
    const ArrayElements* elements = array ? host_cast<ArrayElements>(array->elements) : nullptr;
    ItemBase* item = nullptr;
    // VariantCopyInd strips a by-reference index, then VariantChangeType coerces it to VT_I4. For
    // example, a BSTR "3" becomes 3 and matches the element whose index is 3. A text like "x"
    // fails to convert, and item stays null.
    if (elements && SUCCEEDED(VariantCopyInd(&plain, index)) &&
        SUCCEEDED(VariantChangeType(&number, &plain, 0, VT_I4))) {
        // The first element in list order whose index equals the number wins. Elements with no
        // index, or that are not host elements, are skipped.
        for (const ComPtr<IDDArrayElement>& e : elements->items) {
            const detail::ArrayElement* element = host_cast<detail::ArrayElement>(e);
            if (element && element->index && element->index->v == number.lVal) {
                item = named_by(*s, element->reference.get());
                break;
            }
        }
    }
    if (item) {
        // The selected item is built before it is handed out. A build failure ends the whole call
        // with the build's status.
        if (const HRESULT hr = s->prepare(*item); FAILED(hr)) return call.end(hr);
    }
    const ComPtr<IDDItem> found = item ? view_of(*item) : ComPtr<IDDItem>();
    return give<IDispatch>(call, found.get(), found.get(), result);
}

HRESULT Kernel::CollectionMember(IDispatch** collection_object, VARIANT* member, IDispatch** result)
{
    if (!collection_object || !member || !result) return E_POINTER;
    *result = nullptr;
    Call call(*this, "CollectionMember", Access::Call, true, [&] {
        return std::pair{std::string(), args(object_arg(*collection_object), variant_arg(*member))};
    });
    if (call.failing()) return call.end_failing();
    HostState* s = state();
    if (!s) return call.end(E_UNEXPECTED);
    if (call.give_nothing()) return call.end(S_OK, "Nothing");

    // Members match by exact name, as item names do.
    detail::Collection* collection = host_cast<detail::Collection>(*collection_object);
    platform::Variant plain;
    ItemBase* item = nullptr;
    // Only a string member can select anything; a number or Nothing selects nothing. Names are
    // compared as exact UTF-16 text, so the match is case sensitive.
    if (collection && SUCCEEDED(VariantCopyInd(&plain, member)) && plain.vt == VT_BSTR) {
        // The collection is built before its member list is read, since the list is filled while
        // the collection is computed. If that build fails, the call ends with its status.
        if (const HRESULT hr = s->prepare(*collection); FAILED(hr)) return call.end(hr);
        if (const CollectionMembers* members = host_cast<CollectionMembers>(collection->members)) {
            for (const ComPtr<IDDCollectionMember>& m : members->items) {
                const detail::CollectionMember* entry = host_cast<detail::CollectionMember>(m);
                if (entry && entry->name && entry->name->v.view() == view(plain.bstrVal)) {
                    item = named_by(*s, entry->reference.get());
                    break;
                }
            }
        }
    }
    if (item) {
        if (const HRESULT hr = s->prepare(*item); FAILED(hr)) return call.end(hr);
    }
    const ComPtr<IDDItem> found = item ? view_of(*item) : ComPtr<IDDItem>();
    return give<IDispatch>(call, found.get(), found.get(), result);
}

// ---- component model, item table, message log ----------------------------------------

HRESULT ComponentModel::get_Items(IDDItems** result)
{
    HostState* s = state();
    // With no host, get receives an empty slot and hands out Nothing with S_OK, rather than
    // failing the way the Kernel calls do.
    return get(*this, "Items", s ? s->items : ComPtr<Items>(), result);
}

HRESULT ComponentModel::get_MessageLog(IDDMessageLog** result)
{
    HostState* s = state();
    return get(*this, "MessageLog", s ? s->message_log : ComPtr<detail::MessageLog>(), result);
}

HRESULT ComponentModel::MethodContext(IDDItem** Obj, BSTR* Name, IDispatch** result)
{
    if (!Obj || !Name || !result) return E_POINTER;
    *result = nullptr;
    Call call(*this, "MethodContext", Access::Call, true, [&] {
        return std::pair{std::string(), args(object_arg(*Obj), text_arg(*Name))};
    });
    if (call.failing()) return call.end_failing();
    HostState* s = state();
    if (!s) return call.end(E_UNEXPECTED);
    if (call.give_nothing()) return call.end(S_OK, "Nothing");
    // Each call makes a new context object and records its name in the session's run contexts, so
    // one name asked for twice is recorded twice.
    const ComPtr<IDispatch> context = make<IDispatch, detail::MethodContext>(*Obj, std::u16string(view(*Name)));
    s->session->run.contexts.emplace_back(view(*Name));
    return give<IDispatch>(call, context.get(), context.get(), result);
}

HRESULT Items::Add(IDDItem** Item)
{
    if (!Item) return E_POINTER;
    Call call(*this, "Add", Access::Call, false, [&] { return std::pair{std::string(), object_arg(*Item)}; });
    if (call.failing()) return call.end_failing();
    // A null item is rejected only after the call has been recorded, so the trace shows the Add
    // ending with E_INVALIDARG.
    if (!*Item) return call.end(E_INVALIDARG);
    views.emplace_back(*Item);
    // Clearing the cache matters because a cached lookup could still point at an earlier view that
    // has the same name and kind.
    found_.clear();  // a later registration of a name wins
    return call.end();
}

HRESULT Items::get_Item(IDDReference** Ref, IDispatch** result)
{
    if (!Ref || !result) return E_POINTER;
    *result = nullptr;
    Call call(*this, "Item", Access::Get, true, [&] { return std::pair{object_arg(*Ref), std::string()}; });
    if (call.failing()) return call.end_failing();
    std::u16string name;
    LONG kind = 0;
    // The kind code from the reference is passed through unchanged. The view itself is handed out,
    // and an unreadable or unknown reference gives Nothing.
    ItemView* found = read_reference(*Ref, name, kind) ? find(name, kind) : nullptr;
    IDispatch* object = found ? static_cast<IDDItem*>(found) : nullptr;
    return give<IDispatch>(call, object, object, result);
}

namespace {

bool names(const ItemView& view, std::u16string_view name, LONG kind)
{
    // A view matches only when its item's reference is a host Reference that is defined and has
    // the same kind code and exactly the same name.
    const Reference* r = host_cast<Reference>(view.item().reference);
    return r && r->defined && r->kind == kind && r->name.view() == name;
}

}  // namespace

ItemView* Items::find(std::u16string_view name, LONG kind) const
{
    if (name.empty()) return nullptr;  // an empty name names no item
    const std::pair<std::u16string, LONG> key{name, kind};
    // A cached hit is checked again with names, since the reference may have changed after it was
    // cached. A stale entry falls through to a fresh scan. Misses are never cached, so each miss
    // scans the whole list again.
    if (const auto known = found_.find(key); known != found_.end() && names(*known->second, name, kind))
        return known->second;
    ItemView* view = scan(name, kind);
    if (view) found_[key] = view;
    return view;
}

ItemView* Items::scan(std::u16string_view name, LONG kind) const
{
    // The scan walks backwards so the latest registration wins. For example, if variable "A" is
    // added twice, the second view is returned.
    for (auto v = views.rbegin(); v != views.rend(); ++v) {
        ItemView* view = host_cast<ItemView>(*v);
        if (view && names(*view, name, kind)) return view;
    }
    return nullptr;
}

HRESULT MessageLog::AddMessage(BSTR* Text)
{
    if (!Text) return E_POINTER;
    Call call(*this, "AddMessage", Access::Call, false, [&] { return std::pair{std::string(), text_arg(*Text)}; });
    if (call.failing()) return call.end_failing();
    texts.emplace_back(view(*Text));
    return call.end();
}

// ---- host state: finding and building items ----------------------------------------------

HostState::HostState() = default;
HostState::~HostState() = default;

ItemBase* HostState::find(std::u16string_view name, DDItemKind kind) const
{
    // Converts the kind to the item table's code with to_code, and returns the item behind the
    // view rather than the view itself.
    ItemView* v = items->find(name, to_code(kind));
    return v ? &v->item() : nullptr;
}

namespace {

template <class I>
using ComputeMember = HRESULT (IDDDataModel::*)(IDDKernel*, IDDComponentModel*, BSTR*, I**, I**);

// Calls one Compute member as a host does: Obj in and out, the result released.
template <class I>
HRESULT compute(HostState& s, ComputeMember<I> member, ItemBase& item, std::u16string_view name)
{
    ComPtr<I> object;
    if (FAILED(item.object().unknown()->QueryInterface(I::iid, object.put_void()))) return E_NOINTERFACE;
    platform::Bstr item_name(name);
    // detach hands the item's reference to in_out, which the model may replace. Whatever comes
    // back in in_out and in result is released below, so no reference is kept or leaked. The
    // model's status is returned unchanged.
    I* in_out = object.detach();
    I* result = nullptr;
    const HRESULT hr =
        (s.model.get()->*member)(s.kernel.get(), s.component_model.get(), item_name.ref(), &in_out, &result);
    if (in_out) in_out->Release();
    if (result) result->Release();
    return hr;
}

HRESULT compute_item(HostState& s, ItemBase& item, std::u16string_view name)
{
    // Each kind maps to its own Compute member. Any kind not listed falls through to E_UNEXPECTED.
    switch (item.kind) {
        case DDItemKind::Variable:
            return compute<IDDVariable>(s, &IDDDataModel::ComputeVarAttrs, item, name);
        case DDItemKind::Command:
            return compute<IDDCommand>(s, &IDDDataModel::ComputeCmdAttrs, item, name);
        case DDItemKind::Menu:
            return compute<IDDMenu>(s, &IDDDataModel::ComputeMenuAttrs, item, name);
        case DDItemKind::EditDisplay:
            return compute<IDDEditDisplay>(s, &IDDDataModel::ComputeEditDisplayAttrs, item, name);
        case DDItemKind::Method:
            return compute<IDDMethod>(s, &IDDDataModel::ComputeMethodAttrs, item, name);
        case DDItemKind::RefreshRelation:
            return compute<IDDRefreshRelation>(s, &IDDDataModel::ComputeRefreshSpecifier, item, name);
        case DDItemKind::UnitRelation:
            return compute<IDDUnitRelation>(s, &IDDDataModel::ComputeUnitSpecifier, item, name);
        case DDItemKind::WriteAsOneRelation:
            return compute<IDDWriteAsOneRelation>(s, &IDDDataModel::ComputeWriteAsOneSpecifier, item, name);
        case DDItemKind::ItemArray:
            return compute<IDDArray>(s, &IDDDataModel::ComputeArrayAttrs, item, name);
        case DDItemKind::Collection:
            return compute<IDDCollection>(s, &IDDDataModel::ComputeCollectionAttrs, item, name);
    }
    return E_UNEXPECTED;
}

}  // namespace

HRESULT HostState::build(ItemBase& item, bool nested)
{
    // With no model, nothing is computed and the item stays unbuilt.
    if (!model) return E_UNEXPECTED;
    const std::u16string name = item.name();
    const std::string member(compute_name(item.kind));
    // Only nested builds outside housekeeping are framed in the trace. For a variable "A" the
    // notes read '>> ComputeVarAttrs "A"', and afterwards either '<< ComputeVarAttrs' or the same
    // line followed by ' failed <status>'.
    const bool framed = nested && !housekeeping;
    if (framed) recorder.note(">> " + member + " " + json_quote(name));
    // Keep the item alive and the flag true for as long as its build runs.
    const ComPtr<IUnknown> keep(item.object().unknown());
    // The earlier value is restored rather than cleared, so that when builds of the same item
    // nest, the outer build still counts as running after the inner one ends.
    const bool was_building = item.building;
    item.building = true;
    const HRESULT hr = compute_item(*this, item, name);
    item.building = was_building;
    // Only a success marks the item built. A failed build leaves it unbuilt, so the next prepare
    // tries again.
    if (SUCCEEDED(hr)) item.built = true;
    if (framed) recorder.note("<< " + member + (FAILED(hr) ? " failed " + status_name(hr) : std::string()));
    return hr;
}

HRESULT HostState::prepare(ItemBase& item)
{
    // An item asked for during its own build is handed out as it stands. This stops endless
    // recursion when the model resolves the item it is computing.
    if (item.building) return S_OK;
    // Arrays are rebuilt on every prepare, while every other kind is built once. So each
    // ArrayElement or ResolveArray recomputes the array.
    if (item.built && item.kind != DDItemKind::ItemArray) return S_OK;
    return build(item, true);
}

// ---- values and commands -----------------------------------------------------------------------

Variable* HostState::variable(std::u16string_view name) const
{
    ItemBase* item = find(name, DDItemKind::Variable);
    // Gives null when the variable item's object is not a host Variable.
    return item ? dynamic_cast<Variable*>(&item->object()) : nullptr;
}

Command* HostState::command(LONG number)
{
    // The number map is filled on the first lookup and then not refilled here. A command
    // registered or renumbered after that is not found through it.
    if (!commands_known) {
        // Commands learn their numbers only when built; build them all once, quietly.
        const Housekeeping quiet;
        for (const ComPtr<IDDItem>& v : items->views) {
            ItemView* view = host_cast<ItemView>(v);
            if (!view || view->item().kind != DDItemKind::Command) continue;
            // These are unframed builds inside housekeeping, so the model's calls are neither
            // recorded nor failed. A failed build is ignored, and a command that ends up with no
            // number is left out of the map.
            if (!view->item().built) build(view->item(), false);
            Command* c = dynamic_cast<Command*>(&view->item().object());
            // When two commands share a number, the one later in the item table overwrites the
            // earlier one. For example, two commands numbered 5 leave the last one added.
            if (c && c->number) commands_by_number[c->number->v] = ComPtr<IDDCommand>(c);
        }
        commands_known = true;
    }
    const auto found = commands_by_number.find(number);
    return found == commands_by_number.end() ? nullptr : dynamic_cast<Command*>(found->second.get());
}

}  // namespace hostsim::detail

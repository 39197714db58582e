// The host: its class objects, the Init and Compute calls it makes, method
// runs, and the snapshot renderers.
#include <stdexcept>

#include "hostsim/state.h"

namespace hostsim {

using namespace detail;

namespace {

// The class object of one host class: every creation is a recorded call.
class Factory : public platform::Object<IClassFactory> {
public:
    // class_name_ only views the name, so the text must outlive the factory; Host passes names
    // from host_classes.
    explicit Factory(std::string_view class_name) : class_name_(class_name) {}

    HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override
    {
        if (!object) return E_POINTER;
        *object = nullptr;
        // Arguments are checked before the Call is made, so invalid requests are neither counted
        // nor traced.
        if (outer) return CLASS_E_NOAGGREGATION;
        Call call(class_name_);
        if (call.failing()) return call.end_failing();
        // A planned "nothing" succeeds with a null object, and the trace line gets " -> Nothing".
        if (call.give_nothing()) return call.end_creation(S_OK, 0);
        const ComPtr<IUnknown> made = create_host_object(class_name_);
        // A class name that create_host_object does not know makes the creation fail as an
        // unregistered class.
        if (!made) return call.end(REGDB_E_CLASSNOTREG);
        const HRESULT hr = made->QueryInterface(riid, object);
        // The QueryInterface result decides whether the creation succeeded. The trace shows the
        // new object's creation number even when the interface is refused.
        return call.end_creation(hr, host_cast(made)->number());
    }
    HRESULT LockServer(BOOL) override { return S_OK; }

private:
    std::string_view class_name_;
};

using InitMember = HRESULT (IDDDataModel::*)(IDDComponentModel*, IDDReferenceList*, IDDReferenceList*);

// Maps each InitKind to its IDDDataModel member; a value outside the enum gives nullptr.
InitMember init_member(InitKind kind)
{
    switch (kind) {
        case InitKind::Variables:
            return &IDDDataModel::InitVariables;
        case InitKind::Commands:
            return &IDDDataModel::InitCommands;
        case InitKind::Collections:
            return &IDDDataModel::InitCollections;
        case InitKind::Menus:
            return &IDDDataModel::InitMenus;
        case InitKind::EditDisplays:
            return &IDDDataModel::InitEditDisplays;
        case InitKind::Methods:
            return &IDDDataModel::InitMethods;
        case InitKind::Relations:
            return &IDDDataModel::InitRelations;
        case InitKind::Arrays:
            return &IDDDataModel::InitArrays;
    }
    return nullptr;
}

}  // namespace

std::string_view init_name(InitKind kind)
{
    static constexpr std::string_view names[] = {"InitVariables",    "InitCommands", "InitCollections", "InitMenus",
                                                 "InitEditDisplays", "InitMethods",  "InitRelations",   "InitArrays"};
    // Indexed by the enum's integer value, so this order must follow InitKind.
    return names[int(kind)];
}

std::string_view compute_name(DDItemKind kind)
{
    static constexpr std::string_view names[] = {
        "ComputeVarAttrs",    "ComputeCmdAttrs",         "ComputeMenuAttrs",     "ComputeEditDisplayAttrs",
        "ComputeMethodAttrs", "ComputeRefreshSpecifier", "ComputeUnitSpecifier", "ComputeWriteAsOneSpecifier",
        "ComputeArrayAttrs",  "ComputeCollectionAttrs"};
    // Indexed by to_code, so this order must follow the item kind codes, as in kind_name.
    return names[to_code(kind)];
}

std::string_view kind_name(DDItemKind kind)
{
    static constexpr std::string_view names[] = {"Variable",  "Command",         "Menu",         "EditDisplay",
                                                 "Method",    "RefreshRelation", "UnitRelation", "WriteAsOneRelation",
                                                 "ItemArray", "Collection"};
    return names[to_code(kind)];
}

// ---- the host ---------------------------------------------------------------------------

Host::Host(IDDDataModel* model)
{
    // The state is process-wide through set_state, so a second host is refused before it changes
    // anything.
    if (detail::state()) throw std::logic_error("only one in-memory host may live at a time");
    state_ = std::make_unique<HostState>();
    set_state(state_.get());
    state_->model = ComPtr<IDDDataModel>(model);
    for (const HostClassInfo& cls : host_classes) {
        const auto factory = platform::make_object<Factory>(cls.name);
        DWORD cookie = 0;
        // A class whose registration fails is skipped. Only cookies from successful registrations
        // are kept for revoking, and the registration holds its own reference to the factory.
        if (SUCCEEDED(CoRegisterClassObject(cls.clsid, static_cast<IClassFactory*>(factory.get()), &cookie)))
            state_->cookies.push_back(cookie);
    }
}

Host::~Host()
{
    // Classes are revoked before the global state is cleared, so no creation can start once the
    // state is gone. Objects still held afterwards find no state.
    for (const DWORD cookie : state_->cookies) CoRevokeClassObject(cookie);
    set_state(nullptr);
    state_.reset();
}

IDDDataModel* Host::model() const
{
    return state_->model.get();
}
IDDKernel* Host::kernel() const
{
    return state_->kernel.get();
}
IDDComponentModel* Host::component_model() const
{
    return state_->component_model.get();
}
IDDReferenceList* Host::command_list() const
{
    return state_->command_list.get();
}
IDDReferenceList* Host::relation_list() const
{
    return state_->relation_list.get();
}
Recorder& Host::recorder()
{
    return state_->recorder;
}
FaultPlan& Host::faults()
{
    return state_->faults;
}

HRESULT Host::init(InitKind kind)
{
    if (!state_->model) return E_UNEXPECTED;
    state_->commands_known = false;  // new commands may come with new numbers
    // Calls the chosen Init member through its member pointer, always passing the component model
    // and the two lists.
    return (state_->model.get()->*init_member(kind))(component_model(), command_list(), relation_list());
}

HRESULT Host::init_all()
{
    // Stops at the first failure, so later kinds are not initialised.
    for (const InitKind kind : init_order)
        if (const HRESULT hr = init(kind); FAILED(hr)) return hr;
    return S_OK;
}

std::vector<Host::Registered> Host::items() const
{
    std::vector<Registered> out;
    for (const ComPtr<IDDItem>& v : state_->items->views) {
        const ItemView* view = host_cast<ItemView>(v);
        // Entries in the views list that are not ItemView objects are skipped.
        if (!view) continue;
        std::u16string name;
        LONG kind = 0;
        // The name and kind are read back from the item's own reference, not from any separate
        // table.
        read_reference(view->item().reference.get(), name, kind);
        out.push_back(
            Registered{std::move(name), DDItemKind(kind), ComPtr<IDispatch>(view->item().object().dispatch()), v});
    }
    return out;
}

ComPtr<IDispatch> Host::find(std::u16string_view name, DDItemKind kind) const
{
    ItemBase* item = state_->find(name, kind);
    return item ? ComPtr<IDispatch>(item->object().dispatch()) : ComPtr<IDispatch>();
}

HRESULT Host::build(std::u16string_view name, DDItemKind kind)
{
    ItemBase* item = state_->find(name, kind);
    return item ? state_->build(*item, false) : DISP_E_MEMBERNOTFOUND;
}

HRESULT Host::build_all()
{
    for (const Registered& r : items()) {
        ItemView* view = host_cast<ItemView>(r.view);
        if (const HRESULT hr = state_->build(view->item(), false); FAILED(hr)) return hr;
    }
    return S_OK;
}

HRESULT Host::set_value(std::u16string_view variable, const VARIANT& value)
{
    Variable* v = state_->variable(variable);
    if (!v) return DISP_E_MEMBERNOTFOUND;
    // Replaces any earlier value with a copy of the one given.
    v->value = platform::Variant(value);
    return S_OK;
}

platform::Variant Host::value(std::u16string_view variable) const
{
    const Variable* v = state_->variable(variable);
    // An unknown name yields an EMPTY variant.
    return v ? v->value : platform::Variant();
}

MethodRun Host::run_method(std::u16string_view name, const Script& script)
{
    Session session;
    session.script = script;
    Session* const previous = state_->session;
    // Installs this run's session for the length of the call and restores the previous one
    // afterwards, so a run nested inside another gets its own session back.
    state_->session = &session;
    ItemBase* item = state_->find(name, DDItemKind::Method);
    if (!item || !state_->model) {
        // A missing item gives DISP_E_MEMBERNOTFOUND; a missing model gives E_UNEXPECTED.
        session.run.status = item ? E_UNEXPECTED : DISP_E_MEMBERNOTFOUND;
    } else {
        platform::Bstr method_name(name);
        // detach hands the view's reference over to the in-out argument. The callee may swap it,
        // so whatever comes back is released below.
        IDDItem* obj = view_of(*item).detach();
        VARIANT_BOOL in_abort = VARIANT_FALSE;
        session.run.status =
            state_->model->ExecuteMethodBody(kernel(), component_model(), method_name.ref(), &obj, &in_abort);
        if (obj) obj->Release();
    }
    state_->session = previous;
    return std::move(session.run);
}

std::vector<std::u16string> Host::messages() const
{
    return state_->message_log->texts;
}

void Host::clear_messages()
{
    state_->message_log->texts.clear();
}

// ---- snapshots -------------------------------------------------------------------------------------

namespace detail {

Node leaf(std::string text)
{
    return Node{std::move(text), {}, false};
}

void add(Node& node, std::string key, Node value)
{
    node.members.emplace_back(std::move(key), std::move(value));
}

void add(Node& node, const std::string& member, const FlagSet& flags)
{
    for (std::size_t i = 0; i < flags.flags.size(); ++i)
        if (flags.written[i]) add(node, member + "(" + std::to_string(i) + ")", leaf(flags.flags[i].trace()));
}

Node describe_nested(IUnknown* object)
{
    if (const Reference* r = host_cast<Reference>(object)) return leaf(r->summary());
    // Registered items appear by label and name only, so a nested item is not described in full.
    if (ItemBase* item = host_cast<ItemBase>(object))
        return leaf(item->object().label() + " " + json_quote(item->name()));
    return describe(object);
}

}  // namespace detail

Node describe(IUnknown* object)
{
    if (!object) return leaf("Nothing");
    HostObject* host = host_cast(object);
    if (!host) return leaf("Object");
    Node node = leaf(host->label());
    // The label becomes the node text; the object's own describe fills in its members.
    host->describe(node);
    return node;
}

namespace {

void render_text(const Node& node, int depth, std::string& out)
{
    for (const auto& [key, child] : node.members) {
        // Indents two blanks per level, and top-level members start at depth 1.
        out.append(std::size_t(depth) * 2, ' ');
        out += key + ": " + child.text + "\n";
        render_text(child, depth + 1, out);
    }
}

}  // namespace

std::string to_text(const Node& node)
{
    // The root's text has no indent; a root "DDVariable#7" with member Type gives "DDVariable#7\n
    // Type: ...".
    std::string out = node.text + "\n";
    render_text(node, 1, out);
    return out;
}

}  // namespace hostsim

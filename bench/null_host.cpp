#include "bench/null_host.h"

#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/object.h"

// Members that take what they are given and drop it.
#define NULL_HOST_ACCEPTS(member, ...)   \
    HRESULT member(__VA_ARGS__) override \
    {                                    \
        return S_OK;                     \
    }
// Getters with nothing to give.
#define NULL_HOST_GIVES_NOTHING(member, ...) \
    HRESULT member(__VA_ARGS__) override     \
    {                                        \
        return E_NOTIMPL;                    \
    }

namespace nullhost {

namespace {

// Hands out one more reference to a shared object.
template <class I>
HRESULT give(const ComPtr<I>& shared, I** result)
{
    if (!result) return E_POINTER;
    *result = shared.copy();
    return S_OK;
}

// ---- item table, lists, component model, kernel --------------------------------

class ItemView final : public platform::Object<IDDItem> {
public:
    NULL_HOST_GIVES_NOTHING(get_Reference, IDDReference**)
    NULL_HOST_GIVES_NOTHING(get_Variable, IDispatch**)
    NULL_HOST_GIVES_NOTHING(get_Array, IDispatch**)
    NULL_HOST_GIVES_NOTHING(get_Collection, IDispatch**)
    NULL_HOST_GIVES_NOTHING(get_Method, IDispatch**)
};

class ItemTable final : public platform::Object<IDDItems> {
public:
    HRESULT Add(IDDItem**) override
    {
        ++added;
        return S_OK;
    }
    NULL_HOST_GIVES_NOTHING(get_Item, IDDReference**, IDispatch**)

    std::uint64_t added = 0;
};

class ReferenceList final : public platform::Object<IDDReferenceList> {
public:
    HRESULT Add(IDDReference**, LONG*, LONG*) override
    {
        ++listed;
        return S_OK;
    }

    std::uint64_t listed = 0;
};

class ComponentModel final : public platform::Object<IDDComponentModel> {
public:
    explicit ComponentModel(ComPtr<IDDItems> items) : items_(std::move(items)) {}
    HRESULT get_Items(IDDItems** result) override { return give(items_, result); }
    NULL_HOST_GIVES_NOTHING(get_MessageLog, IDDMessageLog**)
    NULL_HOST_GIVES_NOTHING(MethodContext, IDDItem**, BSTR*, IDispatch**)

private:
    ComPtr<IDDItems> items_;
};

class Kernel final : public platform::Object<IDDKernel> {
public:
    NULL_HOST_GIVES_NOTHING(ResolveVariable, IDDReference**, IDispatch**)
    NULL_HOST_GIVES_NOTHING(ResolveArray, IDDReference**, IDispatch**)
    NULL_HOST_GIVES_NOTHING(ResolveMethod, IDDReference**, IDispatch**)
    NULL_HOST_GIVES_NOTHING(ArrayElement, IDispatch**, VARIANT*, IDispatch**)
    NULL_HOST_GIVES_NOTHING(CollectionMember, IDispatch**, VARIANT*, IDispatch**)
};

// ---- the creatable classes -----------------------------------------------------------

class ReferenceStub final : public platform::Object<IDDReference> {
public:
    NULL_HOST_ACCEPTS(Define, BSTR*, LONG*)
    NULL_HOST_GIVES_NOTHING(get_Name, BSTR*)
    NULL_HOST_GIVES_NOTHING(get_Kind, LONG*)
};

// What every item class has: its reference is dropped, its view is the shared one.
template <class Item>
class ItemStub : public platform::Object<Item> {
public:
    explicit ItemStub(IDDItem* view) : view_(view) {}
    NULL_HOST_ACCEPTS(putref_Reference, IDDReference*)
    HRESULT get_Item(IDDItem** result) override { return give(view_, result); }

private:
    ComPtr<IDDItem> view_;
};

class VariableStub final : public ItemStub<IDDVariable> {
public:
    using ItemStub::ItemStub;
    NULL_HOST_ACCEPTS(put_Label, BSTR)
    NULL_HOST_ACCEPTS(put_Help, BSTR)
    NULL_HOST_GIVES_NOTHING(get_Class, IDDClassFlags**)
    NULL_HOST_ACCEPTS(put_Handling, LONG*, VARIANT_BOOL)
    NULL_HOST_GIVES_NOTHING(get_Value, VARIANT*)
    NULL_HOST_ACCEPTS(put_ConstantUnit, BSTR)
    NULL_HOST_GIVES_NOTHING(get_Type, IDDVarType**)
    NULL_HOST_ACCEPTS(putref_Type, IDDVarType*)
    NULL_HOST_ACCEPTS(putref_EditActions, IDDReferenceList*)
};

class CommandStub final : public ItemStub<IDDCommand> {
public:
    using ItemStub::ItemStub;
    NULL_HOST_ACCEPTS(put_Number, LONG)
    NULL_HOST_GIVES_NOTHING(get_Transactions, IDDTransactions**)
    NULL_HOST_ACCEPTS(putref_ResponseCodes, IDDResponseCodes*)
    NULL_HOST_GIVES_NOTHING(get_ResponseCodes, IDDResponseCodes**)
    NULL_HOST_ACCEPTS(put_Operation, LONG)
};

class MenuStub final : public ItemStub<IDDMenu> {
public:
    using ItemStub::ItemStub;
    NULL_HOST_ACCEPTS(put_Label, BSTR)
    NULL_HOST_ACCEPTS(putref_Items, IDDMenuItems*)
    NULL_HOST_GIVES_NOTHING(get_Items, IDDMenuItems**)
};

class EditDisplayStub final : public ItemStub<IDDEditDisplay> {
public:
    using ItemStub::ItemStub;
    NULL_HOST_ACCEPTS(put_Label, BSTR)
    NULL_HOST_ACCEPTS(putref_EditItems, IDDEditDisplayItems*)
    NULL_HOST_GIVES_NOTHING(get_EditItems, IDDEditDisplayItems**)
    NULL_HOST_ACCEPTS(putref_DisplayItems, IDDEditDisplayItems*)
    NULL_HOST_GIVES_NOTHING(get_DisplayItems, IDDEditDisplayItems**)
};

class MethodStub final : public ItemStub<IDDMethod> {
public:
    using ItemStub::ItemStub;
    NULL_HOST_ACCEPTS(put_Label, BSTR)
    NULL_HOST_ACCEPTS(put_Help, BSTR)
    NULL_HOST_GIVES_NOTHING(get_Class, IDDMethodClassFlags**)
};

class UnitRelationStub final : public ItemStub<IDDUnitRelation> {
public:
    using ItemStub::ItemStub;
    NULL_HOST_ACCEPTS(putref_Unit, IDDReference**)
    NULL_HOST_ACCEPTS(putref_Variables, IDDVariableList*)
    NULL_HOST_GIVES_NOTHING(get_Variables, IDDVariableList**)
};

class RefreshRelationStub final : public ItemStub<IDDRefreshRelation> {
public:
    using ItemStub::ItemStub;
    NULL_HOST_ACCEPTS(putref_RefreshedVariables, IDDVariableList*)
    NULL_HOST_GIVES_NOTHING(get_RefreshedVariables, IDDVariableList**)
    NULL_HOST_ACCEPTS(putref_TriggerVariables, IDDVariableList*)
    NULL_HOST_GIVES_NOTHING(get_TriggerVariables, IDDVariableList**)
};

class WriteAsOneRelationStub final : public ItemStub<IDDWriteAsOneRelation> {
public:
    using ItemStub::ItemStub;
    NULL_HOST_ACCEPTS(putref_Members, IDDWriteAsOneMembers*)
    NULL_HOST_GIVES_NOTHING(get_Members, IDDWriteAsOneMembers**)
};

class ArrayStub final : public ItemStub<IDDArray> {
public:
    using ItemStub::ItemStub;
    NULL_HOST_ACCEPTS(put_Help, BSTR)
    NULL_HOST_ACCEPTS(putref_Elements, IDDArrayElements*)
    NULL_HOST_GIVES_NOTHING(get_Elements, IDDArrayElements**)
};

class CollectionStub final : public ItemStub<IDDCollection> {
public:
    using ItemStub::ItemStub;
    NULL_HOST_ACCEPTS(put_Label, BSTR)
    NULL_HOST_ACCEPTS(put_Help, BSTR)
    NULL_HOST_ACCEPTS(putref_Members, IDDCollectionMembers*)
    NULL_HOST_GIVES_NOTHING(get_Members, IDDCollectionMembers**)
};

// Makes the stubs of one class; item stubs get the shared view.
template <class Stub>
class Factory final : public platform::Object<IClassFactory> {
public:
    explicit Factory(IDDItem* view) : view_(view) {}

    HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override
    {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        ComPtr<Stub> stub;
        if constexpr (std::is_constructible_v<Stub, IDDItem*>)
            stub = platform::make_object<Stub>(view_.get());
        else
            stub = platform::make_object<Stub>();
        return stub->QueryInterface(riid, object);
    }
    NULL_HOST_ACCEPTS(LockServer, BOOL)

private:
    ComPtr<IDDItem> view_;
};

}  // namespace

struct Host::State {
    ComPtr<ItemTable> items = platform::make_object<ItemTable>();
    ComPtr<ReferenceList> command_list = platform::make_object<ReferenceList>();
    ComPtr<ReferenceList> relation_list = platform::make_object<ReferenceList>();
    ComPtr<ComponentModel> model = platform::make_object<ComponentModel>(ComPtr<IDDItems>(items.get()));
    ComPtr<Kernel> kernel = platform::make_object<Kernel>();
    ComPtr<ItemView> view = platform::make_object<ItemView>();
    std::vector<DWORD> cookies;

    template <class Stub>
    void register_class(REFCLSID clsid)
    {
        const auto factory = platform::make_object<Factory<Stub>>(view.get());
        DWORD cookie = 0;
        if (FAILED(CoRegisterClassObject(clsid, static_cast<IClassFactory*>(factory.get()), &cookie)))
            throw std::runtime_error("the null host could not register its classes");
        cookies.push_back(cookie);
    }

    ~State()
    {
        for (const DWORD cookie : cookies) CoRevokeClassObject(cookie);
    }
};

Host::Host() : state_(std::make_unique<State>())
{
    state_->register_class<ReferenceStub>(CLSID_DDReference);
    state_->register_class<VariableStub>(CLSID_DDVariable);
    state_->register_class<CommandStub>(CLSID_DDCommand);
    state_->register_class<MenuStub>(CLSID_DDMenu);
    state_->register_class<EditDisplayStub>(CLSID_DDEditDisplay);
    state_->register_class<MethodStub>(CLSID_DDMethod);
    state_->register_class<UnitRelationStub>(CLSID_DDUnitRelation);
    state_->register_class<RefreshRelationStub>(CLSID_DDRefreshRelation);
    state_->register_class<WriteAsOneRelationStub>(CLSID_DDWriteAsOneRelation);
    state_->register_class<ArrayStub>(CLSID_DDArray);
    state_->register_class<CollectionStub>(CLSID_DDCollection);
}

Host::~Host() = default;

IDDKernel* Host::kernel() const
{
    return state_->kernel.get();
}
IDDComponentModel* Host::component_model() const
{
    return state_->model.get();
}
IDDReferenceList* Host::command_list() const
{
    return state_->command_list.get();
}
IDDReferenceList* Host::relation_list() const
{
    return state_->relation_list.get();
}

std::uint64_t Host::items_added() const
{
    return state_->items->added;
}
std::uint64_t Host::references_listed() const
{
    return state_->command_list->listed + state_->relation_list->listed;
}

}  // namespace nullhost

#undef NULL_HOST_ACCEPTS
#undef NULL_HOST_GIVES_NOTHING

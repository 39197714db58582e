// The host's own singletons (kernel, component model, item table, message
// log), the method context, and the state of the living host.
#pragma once

#include <optional>

#include <deque>
#include <memory>

#include "hostsim/classes.h"

namespace hostsim::detail {

class Kernel : public Impl<IDDKernel> {
public:
    Kernel() : Impl("Kernel", Fixed{}) {}
    HRESULT ResolveVariable(IDDReference** Ref, IDispatch** result) override;
    HRESULT ResolveArray(IDDReference** Ref, IDispatch** result) override;
    HRESULT ResolveMethod(IDDReference** Ref, IDispatch** result) override;
    HRESULT ArrayElement(IDispatch** Array, VARIANT* Index, IDispatch** result) override;
    HRESULT CollectionMember(IDispatch** Collection, VARIANT* Member, IDispatch** result) override;

private:
    HRESULT resolve(std::string_view member, DDItemKind kind, IDDReference** ref, IDispatch** result);
};

class ComponentModel : public Impl<IDDComponentModel> {
public:
    ComponentModel() : Impl("ComponentModel", Fixed{}) {}
    HRESULT get_Items(IDDItems** result) override;
    HRESULT get_MessageLog(IDDMessageLog** result) override;
    HRESULT MethodContext(IDDItem** Obj, BSTR* Name, IDispatch** result) override;
};

class Items : public Impl<IDDItems> {
public:
    Items() : Impl("Items", Fixed{}) {}
    HRESULT Add(IDDItem** Item) override;
    HRESULT get_Item(IDDReference** Ref, IDispatch** result) override;
    void describe(Node& node) const override { add_items(node, views); }

    // The last view added whose reference names that item; null when none.
    ItemView* find(std::u16string_view name, LONG kind) const;

    std::vector<ComPtr<IDDItem>> views;

private:
    ItemView* scan(std::u16string_view name, LONG kind) const;
    // Lookups the component repeats (a code table per borrowed entry) skip the scan.
    mutable std::map<std::pair<std::u16string, LONG>, ItemView*> found_;
};

class MessageLog : public Impl<IDDMessageLog> {
public:
    MessageLog() : Impl("MessageLog", Fixed{}) {}
    HRESULT AddMessage(BSTR* Text) override;

    std::vector<std::u16string> texts;
};

// The scripted user and device of one method run, and what the run did.
struct Session {
    Script script;
    std::size_t next_answer = 0;
    std::size_t default_answers = 0;
    std::map<LONG, std::size_t> replies_taken;
    MethodRun run;

    // The user's answer to a prompt: asked, or the script's next one.
    Answer next(std::string_view service, std::u16string_view prompt, std::u16string_view options);
    Reply reply_for(LONG command);  // the device's next reply to that command
};

// What a command exchange did.
struct ExchangeResult {
    HRESULT status = S_OK;  // a failure of the host itself (unknown command, no host)
    bool answered = true;
    Reply reply;
};

class MethodContext : public Impl<IDDMethodContext> {
public:
    MethodContext(IDDItem* obj, std::u16string name);
    ~MethodContext() override;

    HRESULT get_Aborted(VARIANT_BOOL* result) override;
    HRESULT get_AbortMethods(IDispatch** result) override;
    HRESULT SetCommStatusAction(BYTE* Mask, LONG* Action) override;
    HRESULT SetAllResponseCodesAction(LONG* Action) override;
    HRESULT SetResponseCodeAction(BYTE* Code, LONG* Action) override;
    HRESULT SetDeviceStatusAction(BYTE* Mask, LONG* Action) override;
    HRESULT SetNoDeviceAction(LONG* Action) override;
    HRESULT Abort(SHORT* value) override;
    HRESULT Acknowledge(BSTR* Prompt, VARIANT* VarIds, LONG* result) override;
    HRESULT AddAbortMethod(BSTR* MethodName, VARIANT_BOOL* result) override;
    HRESULT AssignFloat(BSTR* VarName, float* Value, VARIANT_BOOL* result) override;
    HRESULT AssignInteger(BSTR* VarName, LONG* Value, VARIANT_BOOL* result) override;
    HRESULT Delay(LONG* Seconds, BSTR* Prompt, VARIANT* VarIds) override;
    HRESULT DisplayResponseStatus(LONG* Command, SHORT* ResponseCode) override;
    HRESULT DisplayXmtrStatus(BSTR* VarName, LONG* Value) override;
    HRESULT FloatValue(BSTR* VarName, double* result) override;
    HRESULT GetDevVarValue(BSTR* Prompt, VARIANT* VarIds, BSTR* VarName, LONG* result) override;
    HRESULT GetLocalVarValue(BSTR* Prompt, VARIANT* VarIds, float* Local, LONG* result) override;
    HRESULT GetMoreStatus(IDDCharArray** Status, IDDCharArray** MoreStatus, LONG* result) override;
    HRESULT IntegerValue(BSTR* VarName, SHORT* result) override;
    HRESULT ProcessAbort() override;
    HRESULT RemoveAbortMethod(BSTR* MethodName, VARIANT_BOOL* result) override;
    HRESULT SelectFromList(BSTR* Prompt, VARIANT* VarIds, BSTR* Options, LONG* result) override;
    HRESULT Send(LONG* Command, IDDCharArray** Status, LONG* result) override;
    HRESULT SendCommand(LONG* Command, LONG* result) override;
    HRESULT SetNumberOfRetries(LONG* Count) override;
    HRESULT VarId(BSTR* VarName, SHORT* result) override;
    HRESULT GetDictionaryString(BSTR* Text, BSTR* Result) override;
    HRESULT SetLocals(INameKeyedCollection** Locals) override;
    void describe(Node& node) const override;

    bool aborted = false;
    ComPtr<ReferenceList> abort_list = platform::make_object<ReferenceList>("DDReferenceList");

private:
    // A service that only stores its arguments.
    // `code` keys a reaction to one response code or one status mask.
    HRESULT store_setting(std::string_view member, std::vector<LONG> values, std::optional<LONG> code = {});
    // Shows a prompt (placeholders expanded) and takes the user's answer; a cancel aborts the run.
    Answer prompt(std::string_view service, BSTR prompt, const VARIANT* var_ids, BSTR options = nullptr);
    std::u16string expand(std::u16string_view prompt, const VARIANT* var_ids) const;
    std::u16string local_text(std::u16string_view name) const;
    std::u16string shown_value(Variable& variable) const;
    void mark_aborted();
    void note(std::string error);
    // Exchanges a command with the scripted device. When the device does not
    // answer and the method has not taken that on itself with
    // SetNoDeviceAction(0), the host tells the user and aborts the method; in
    // a run already aborted (its abort methods) the notice only names the command.
    ExchangeResult exchange(LONG command);

    ComPtr<IDDItem> obj_;
    std::u16string name_;
    ComPtr<INameKeyedCollection> locals_;   // from SetLocals until the next prompt ends
    std::optional<LONG> no_device_action_;  // as the method last set it
};

struct HostState {
    HostState();
    ~HostState();

    Recorder recorder;
    FaultPlan faults;
    long next_number = 0;
    bool housekeeping = false;

    ComPtr<IDDDataModel> model;
    ComPtr<Kernel> kernel = platform::make_object<Kernel>();
    ComPtr<ComponentModel> component_model = platform::make_object<ComponentModel>();
    ComPtr<Items> items = platform::make_object<Items>();
    ComPtr<MessageLog> message_log = platform::make_object<MessageLog>();
    ComPtr<ReferenceList> command_list = platform::make_object<ReferenceList>("CommandList", HostObject::Fixed{});
    ComPtr<ReferenceList> relation_list = platform::make_object<ReferenceList>("RelationList", HostObject::Fixed{});
    std::vector<DWORD> cookies;

    Session idle_session;  // for contexts made outside run_method
    Session* session = &idle_session;

    std::vector<std::u16string> var_id_names{u"!Nothing!"};  // VarId n names var_id_names[n]
    std::map<LONG, ComPtr<IDDCommand>> commands_by_number;
    bool commands_known = false;

    // ---- items ----
    ItemBase* find(std::u16string_view name, DDItemKind kind) const;
    // Calls the kind's Compute member with the item's object. `nested`: the
    // build runs inside a call of the component and is framed in the trace.
    HRESULT build(ItemBase& item, bool nested);
    // Builds a resolved item as a host does: arrays on every resolution,
    // everything else once; an item already being built is taken as it stands.
    HRESULT prepare(ItemBase& item);

    // ---- values and commands ----
    Variable* variable(std::u16string_view name) const;
    Command* command(LONG number);  // builds the commands quietly the first time
    ExchangeResult exchange(LONG number);
};

}  // namespace hostsim::detail

// The in-memory host: every host class and host-made object the component
// uses, the kernel and component model, a scripted user and device for method
// runs, a recorder of every call the component makes on host objects, fault
// injection and live-object accounting. Tests and the ddhost tool drive the
// component through it exactly as a device-integration host would.
//
//   Host host(model);            // registers the 36 host classes while it lives
//   host.init_all();             // the eight Init operations
//   host.recorder().enable();
//   host.build(u"flow_units", DDItemKind::Variable);
//   for (auto& line : host.recorder().lines()) ...
//
// Trace lines (one per call, in call order):
//   new DDEnumValue#9
//   DDVarType#8.EnumUpperBound let 253
//   DDVarType#8.Enumeration(244) set DDEnumValue#9
//   DDVariable#7.Type get -> DDVarType#8
//   DDReference#10.Define call "units_code", 0
//   Kernel.ResolveVariable call DDReference#10 -> DDVariable#2
//   >> ComputeVarAttrs "units_code"        (a build the host starts inside a call)
//   << ComputeVarAttrs
//   DDVariable#7.Type get failed E_FAIL    (a call that returned a failure status)
// Targets: host-made objects as class name and creation number (views are
// DDItem#n), the singletons as Kernel, ComponentModel, Items, MessageLog,
// CommandList and RelationList. Values: strings as JSON strings (null for a
// null string), integers bare, Booleans True/False, objects by label or
// Nothing, variants with their type (I2:1, R8:0.01, BSTR:"x", EMPTY).
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/codes.h"
#include "host/interfaces.h"
#include "platform/comptr.h"
#include "platform/values.h"

namespace hostsim {

// Host objects alive in this process (every class, views, lists, contexts),
// whichever host made them. Tests compare it with a baseline.
long live_objects();

// ---- recorder -----------------------------------------------------------------

class Recorder {
public:
    struct Entry {
        std::string line;
        long call = 0;             // 1-based number of the component's call (as FaultPlan counts); 0 for >>/<< lines
        bool object_call = false;  // the call hands back an object (a get, a resolution, a creation)
        bool finished = false;     // the call has ended (a note is finished at once)
    };
    // Receives each finished line, in call order. It runs inside the
    // component's calls, so it must not throw.
    using Sink = std::function<void(const std::string& line)>;

    void enable(bool on = true) { enabled_ = on; }
    void disable() { enabled_ = false; }
    bool enabled() const { return enabled_; }
    void clear();

    // With a sink, each line goes to it once that line and every line before it
    // are finished: the recorder holds only the lines from the oldest open call
    // onward, so a call left open holds every line made after it until it ends.
    // Setting a sink hands it the finished lines at the front at once. Without
    // one (the default, or an empty sink set later) every line is kept, those
    // held when the sink was removed included.
    void stream_to(Sink sink);

    // The lines held: every line without a sink; with one, those from the
    // oldest open call onward, finished or not.
    const std::vector<Entry>& entries() const { return entries_; }
    std::vector<std::string> lines() const;

    // Used by the host's objects: a call's line is opened when the call starts
    // and closed with the rest of its text when the call ends, after the lines
    // of any calls made inside it; a note is a line finished at once.
    std::size_t open(Entry entry);
    void close(std::size_t at, std::string_view tail);
    void note(std::string line);

private:
    // Hands the finished lines at the front to the sink.
    void hand_over();

    bool enabled_ = false;
    Sink sink_;
    std::vector<Entry> entries_;
    std::size_t first_ = 0;  // the number that open gave the first held entry
};

// ---- fault injection -------------------------------------------------------------

// Every call the component makes on a host object is counted, creations
// through CoCreateInstance included; housekeeping the host does for itself is
// not. Setting or clearing a plan restarts the counts.
class FaultPlan {
public:
    // The k-th call from now (1-based) returns `status` and does nothing.
    void fail_call(long k, HRESULT status = E_FAIL);
    // The k-th call from now that hands back an object succeeds with none.
    void give_nothing(long k);
    void clear();

    long calls() const { return calls_; }                // calls counted since the plan was set
    long object_calls() const { return object_calls_; }  // of those, the calls that hand back an object
    bool triggered() const { return triggered_; }        // the planned fault has happened

    // Used by the host's objects: counts one call, says what to do with it.
    struct Verdict {
        HRESULT failure = S_OK;  // a failure to return instead of doing the call
        bool nothing = false;    // give no object
        long call = 0;
    };
    Verdict count(bool object_call);

private:
    long fail_at_ = 0;
    HRESULT fail_status_ = E_FAIL;
    long nothing_at_ = 0;
    long calls_ = 0;
    long object_calls_ = 0;
    bool triggered_ = false;
};

// ---- snapshots ------------------------------------------------------------------------

// A readable tree of an in-memory object: its attributes, keyed entries,
// list items and nested objects, in a fixed order.
struct Node {
    std::string text;  // a leaf value ("\"Flow Units\"", "253", "True", "I2:1", "Nothing") or an object label
    std::vector<std::pair<std::string, Node>> members;  // "Label", "Enumeration(244)", "[0]", ...
    bool list = false;                                  // members are list positions
};

// Describes a host object in full; registered items nested inside it (a
// variable's indexed array, say) appear by label and name only. A reference
// reads `DDReference#10 Variable "units_code"`. Foreign objects give their
// interface-less label "Object".
Node describe(IUnknown* object);
std::string to_text(const Node& node);  // indented, two blanks per level

// ---- method runs ------------------------------------------------------------------------

// What the scripted user does at a prompting service (Acknowledge,
// SelectFromList, GetDevVarValue, GetLocalVarValue; Delay takes no answer).
struct Answer {
    enum class Kind { Confirm, Choose, Enter, Cancel };
    Kind kind = Kind::Confirm;
    LONG choice = 0;          // SelectFromList: the 0-based option
    platform::Variant value;  // GetDevVarValue / GetLocalVarValue: the value entered; EMPTY enters nothing

    static Answer confirm() { return {}; }
    static Answer choose(LONG option)
    {
        Answer a;
        a.kind = Kind::Choose;
        a.choice = option;
        return a;
    }
    static Answer enter(const VARIANT& v)
    {
        Answer a;
        a.kind = Kind::Enter;
        a.value = platform::Variant(v);
        return a;
    }
    static Answer cancel()
    {
        Answer a;
        a.kind = Kind::Cancel;
        return a;
    }
};

// An answer in the script's words: "confirm", "choose 2", "enter R4:4.5",
// "enter nothing", "cancel".
std::string answer_text(const Answer& answer);

// Why a prompting service cannot take the answer, if it cannot: every prompt
// takes confirm and cancel; SelectFromList also one of its options (counted
// from 0, separated by ';'); GetDevVarValue also a value entered, and
// GetLocalVarValue a number entered. A script out of step with its prompts
// shows here first.
std::optional<std::string> answer_mismatch(std::string_view service, const Answer& answer, std::u16string_view options);

// What the scripted device answers to one exchange of a command.
struct Reply {
    bool no_answer = false;  // the device stays silent: nothing changes, GetMoreStatus gives non-zero
    BYTE response_code = 0;
    std::array<BYTE, 5> more_status{};  // command 48: the transmitter-specific status bytes 0 to 4
    // Values the reply brings, stored into the named variables.
    std::vector<std::pair<std::u16string, platform::Variant>> values;
};

// A scripted user who answers by default when the answers run out gives up
// after this many default answers in one run: the next prompt is cancelled.
// A loop test or a trim goes on for as long as its user does; a script must end.
inline constexpr std::size_t default_answer_limit = 100;

struct Script {
    std::vector<Answer> answers;  // taken in order by the prompting services
    // When set, the user is asked at each prompting service instead: the
    // service, the prompt as shown (placeholders expanded) and the options.
    std::function<Answer(std::string_view service, std::u16string_view prompt, std::u16string_view options)> user;
    bool cancel_when_out_of_answers = true;  // else confirm, choose 0, enter nothing, up to default_answer_limit
    // Per command number; each exchange takes the next reply, the last repeats. A command without
    // replies answers response code 0; a number the description lacks can be sent only when scripted.
    std::map<LONG, std::vector<Reply>> device;
    std::u16string language = u"";  // GetDictionaryString: "" (English), u"fr", u"de" or u"kt"
};

// What one run showed and did, across the contexts of its abort methods.
struct MethodRun {
    struct Shown {
        std::string service;     // "Acknowledge", "Delay", "SelectFromList", "GetDevVarValue", "GetLocalVarValue",
                                 // "DisplayResponseStatus", "DisplayXmtrStatus"
        std::u16string text;     // the prompt with its placeholders expanded, or the description shown
        std::u16string options;  // SelectFromList: the options as given
        std::optional<Answer> answer;  // what the user answered, where the service takes an answer
    };
    struct Exchange {
        LONG command = 0;
        bool answered = true;    // false: the device stayed silent, and no response code came
        BYTE response_code = 0;  // 0 when nothing was answered
        // The request as built from the current values: variable names (constants as "#<value>") and values.
        std::vector<std::pair<std::u16string, platform::Variant>> request;
    };
    // The status-action services and SetNumberOfRetries, as last given. A
    // reaction to one response code, or to the bits of one mask, is kept
    // under its own key ("SetResponseCodeAction(5)": {1}); the others under
    // the service's name with all their arguments.
    struct Settings {
        std::map<std::string, std::vector<LONG>> calls;
    };

    HRESULT status = S_OK;                 // what ExecuteMethodBody returned
    std::vector<std::u16string> contexts;  // the names MethodContext was asked for, in order
    bool aborted = false;                  // any context of the run was aborted
    std::vector<Shown> shown;              // the host's own notices under the service "Host"
    std::vector<Exchange> exchanges;
    Settings settings;
    std::vector<std::string> protocol_errors;  // e.g. a prompt without SetLocals before it
    // The scripted user answered default_answer_limit prompts by default and
    // then cancelled, so that a method the user drives ends.
    bool user_gave_up = false;
};

// ---- the host -----------------------------------------------------------------------------

enum class InitKind { Variables, Commands, Collections, Menus, EditDisplays, Methods, Relations, Arrays };
// The order of the Init members of IDDDataModel.
inline constexpr std::array<InitKind, 8> init_order{InitKind::Variables, InitKind::Commands,     InitKind::Collections,
                                                    InitKind::Menus,     InitKind::EditDisplays, InitKind::Methods,
                                                    InitKind::Relations, InitKind::Arrays};
std::string_view init_name(InitKind kind);       // "InitVariables"
std::string_view compute_name(DDItemKind kind);  // "ComputeVarAttrs", "ComputeCmdAttrs", ...
std::string_view kind_name(DDItemKind kind);     // "Variable", "Command", ...

namespace detail {
struct HostState;
}

// One host at a time: the host classes are registered with the platform
// while it lives. Objects the component still holds when the host goes stay
// valid (calls on them fail with E_UNEXPECTED where they need the host).
class Host {
public:
    // `model` may be null for tests that drive host objects only.
    explicit Host(IDDDataModel* model);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    IDDDataModel* model() const;
    IDDKernel* kernel() const;
    IDDComponentModel* component_model() const;
    IDDReferenceList* command_list() const;
    IDDReferenceList* relation_list() const;

    // The Init members, as a host calls them: with the component model and the two lists.
    HRESULT init_all();  // in init_order; stops at the first failure
    HRESULT init(InitKind kind);

    // The item table, in registration order.
    struct Registered {
        std::u16string name;
        DDItemKind kind;
        ComPtr<IDispatch> object;  // the typed item (IDDVariable, IDDCommand, ...)
        ComPtr<IDDItem> view;      // the generic view the component added
    };
    std::vector<Registered> items() const;
    // The last item registered under that name and kind; null when none.
    ComPtr<IDispatch> find(std::u16string_view name, DDItemKind kind) const;

    // Calls the kind's Compute member with the registered object, as a host
    // does (fails with DISP_E_MEMBERNOTFOUND when nothing is registered).
    // Later resolutions of a variable use this build.
    HRESULT build(std::u16string_view name, DDItemKind kind);
    // Builds every registered item in registration order; stops at the first failure.
    HRESULT build_all();

    // The host's current value of a variable (EMPTY until one is known).
    // Setting fails with DISP_E_MEMBERNOTFOUND for an unregistered name.
    HRESULT set_value(std::u16string_view variable, const VARIANT& value);
    platform::Variant value(std::u16string_view variable) const;

    // Runs a method body with its generic view and InAbort False, with the
    // scripted user and device. The run's contexts take answers and replies from `script`.
    MethodRun run_method(std::u16string_view name, const Script& script);

    // Texts written with MessageLog.AddMessage, in call order.
    std::vector<std::u16string> messages() const;
    void clear_messages();

    Recorder& recorder();
    FaultPlan& faults();

    detail::HostState& state() const { return *state_; }

private:
    std::unique_ptr<detail::HostState> state_;
};

}  // namespace hostsim

// The method runtime: one object per run of a method body, owning the run's
// locals and its method context, with one call per method service that does
// what every body does around that service:
//   - the prompting services (acknowledge, delay, select_from_list,
//     get_dev_var_value, get_local_var_value) hand the locals over first: a
//     new name-keyed collection with every local in declaration order, by
//     reference, given to SetLocals;
//   - the thirteen services that can abort (abort, acknowledge, delay,
//     display_response_status, display_xmtr_status, get_dev_var_value,
//     get_local_var_value, get_more_status, process_abort, select_from_list,
//     send, send_command, var_id) are followed by the abort check: when the
//     run has been aborted and it does not run as an abort method, the abort
//     pass runs the abort list's methods through the method dispatcher with
//     InAbort True, resolves each entry, and the body ends there;
//   - every host call is checked; a failure ends the body with its status.
// A result is handed back only after the abort check, so a body stores it only
// when it goes on. A body reads like the list of its statements:
//
//   HRESULT ExecuteMethodBody_ResetTotalizer(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name,
//                                            IDDItem** Obj, VARIANT_BOOL* InAbort)
//   {
//       return run_method_body(Kernel, ComponentModel, Name, Obj, InAbort, [](MethodRun& run) {
//           CharArray& status = run.char_array(u"status", 3);   // locals, in declaration order
//           LONG& choice = run.integer(u"choice");
//           run.method_context();
//
//           choice = run.select_from_list(u"Reset Totalizer?", no_ids, u"Yes;No");
//           if (choice != 0) return;                              // the body ends
//           run.assign_integer(u"total_control", 4);
//           (void)run.send(146, status);                          // unanswered: the host aborts
//           if (status.byte(0) != 0) run.display_response_status(146, status.byte(0));
//       });
//   }
//
// The steps that several bodies share (the status-action prologue, the
// start-failure path, the status polling loop and its still-busy test, the
// outcome test) are routines here, taking each method's texts and values.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/dispatch.h"
#include "frame/host_calls.h"
#include "grouping/lookup.h"
#include "host/interfaces.h"

namespace pelmora {

// The dispatcher an abort pass runs the abort methods through.
using MethodDispatcher = HRESULT (*)(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                                     VARIANT_BOOL* InAbort);

// A character-array local: a new DDCharArray of the host, sized once.
class CharArray {
public:
    explicit CharArray(ComPtr<IDDCharArray> array) : array_(std::move(array)) {}

    // Byte `index` (0-based), read from the host at every call.
    BYTE byte(LONG index) const;
    // The content as text (GetString).
    std::u16string text() const;
    // Stores a text (SetString); what the array does with a longer text is the host's.
    void set_text(std::u16string_view text);

    IDDCharArray* get() const { return array_.get(); }

private:
    ComPtr<IDDCharArray> array_;
};

// An id-array local: n 32-bit ids, all 0 at the start, for a prompt's VarIds.
class IdArray {
public:
    explicit IdArray(LONG count);
    ~IdArray();
    IdArray(const IdArray&) = delete;
    IdArray& operator=(const IdArray&) = delete;

    LONG operator[](LONG index) const;
    void set(LONG index, LONG id);

    // The array by reference, as VarIds and as the locals collection's item.
    VARIANT by_reference();

private:
    SAFEARRAY* array_;
};

// VarIds of a prompt without number placeholders: the 16-bit integer 0.
inline constexpr IdArray* no_ids = nullptr;

// A prompt or option list: a text as it stands, or the content of a
// character-array local, read after the locals hand-over.
class PromptText {
public:
    PromptText(const char16_t* text) : text_(text) {}
    PromptText(std::u16string_view text) : text_(text) {}
    PromptText(const CharArray& local) : local_(&local) {}

    platform::Bstr read() const;

private:
    std::u16string_view text_;
    const CharArray* local_ = nullptr;
};

// A reference to member `member` of the collection that element 1 of the
// item array dynamic_variables names, as it stands in a method's source: the
// positions of its collection step and of its member step, on one line.
struct DynamicMemberReference {
    const char16_t* member;
    std::u16string_view source;
    int line;
    int collection_column;
    int member_column;
};

// Parameters of the status polling loop: its in-progress text and the locals it uses.
struct StatusPolling {
    const char16_t* in_progress;
    LONG& number_of_tries;
    LONG& delay_time;
    LONG& digital_status_retries;  // the retry limit R: at most R + 1 cycles
    CharArray& status;
    CharArray& xmtr_status;
};

// Parameters of the outcome test: one bit of one byte of the additional status.
struct OutcomeTest {
    LONG byte;                        // of xmtr_status
    BYTE mask;                        // the bit the device sets on failure
    const char16_t* status_variable;  // the variable that names that byte's bits
    const char16_t* failure_text;
    const char16_t* pass_text;
};

// The command whose response codes the status polling loop reads.
inline constexpr LONG read_additional_status_command = 48;
// The response code of command 48 while the device is still busy.
inline constexpr BYTE update_in_progress = 8;

class MethodRun {
public:
    MethodRun(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj, VARIANT_BOOL* InAbort,
              MethodDispatcher dispatcher);
    MethodRun(const MethodRun&) = delete;
    MethodRun& operator=(const MethodRun&) = delete;

    // ---- locals, in declaration order; each lives as long as the run ----
    CharArray& char_array(std::u16string_view name, LONG size);  // a new DDCharArray, SetSize(size)
    LONG& integer(std::u16string_view name, LONG initial = 0);
    float& real(std::u16string_view name, float initial = 0);
    IdArray& id_array(std::u16string_view name, LONG count);

    // Obtains the run's context, MethodContext(Obj, Name), after the locals are made.
    void method_context();

    // ---- prompting services: hand-over before, abort check after ----
    LONG acknowledge(const PromptText& prompt, IdArray* var_ids = no_ids);
    void delay(LONG seconds, const PromptText& prompt, IdArray* var_ids = no_ids);
    LONG select_from_list(const PromptText& prompt, IdArray* var_ids, const PromptText& options);
    LONG get_dev_var_value(const PromptText& prompt, IdArray* var_ids, std::u16string_view var_name);
    LONG get_local_var_value(const PromptText& prompt, IdArray* var_ids, float& local);

    // ---- further services followed by the abort check ----
    void abort();
    void process_abort();
    void display_response_status(LONG command, BYTE response_code);
    void display_xmtr_status(std::u16string_view var_name, LONG mask);
    LONG get_more_status(CharArray& status, CharArray& more_status);
    // Whether the device answered, whatever its response code; only then
    // does byte 0 of `status` hold the response code of this exchange. A body
    // discards it only where it leaves a silence to the host (no SetNoDeviceAction(0)).
    [[nodiscard]] bool send(LONG command, CharArray& status);
    [[nodiscard]] bool send_command(LONG command);
    LONG var_id(std::u16string_view var_name);  // the 16-bit id, widened

    // ---- services without an abort check ----
    bool add_abort_method(std::u16string_view method_name);
    bool remove_abort_method(std::u16string_view method_name);
    bool assign_float(std::u16string_view var_name, float value);
    bool assign_integer(std::u16string_view var_name, LONG value);
    double float_value(std::u16string_view var_name);
    LONG integer_value(std::u16string_view var_name);  // the 16-bit value, widened
    void set_comm_status_action(BYTE mask, LONG action);
    void set_device_status_action(BYTE mask, LONG action);
    void set_all_response_codes_action(LONG action);
    void set_response_code_action(BYTE code, LONG action);
    void set_no_device_action(LONG action);
    void set_number_of_retries(LONG count);
    // The user's language part of a multilingual text.
    std::u16string get_dictionary_string(std::u16string_view text);

    // ---- dictionary texts and references ----
    // A multilingual prompt or option list: looked up, stored in `local`; the
    // prompting service then reads `local` after the hand-over.
    const CharArray& load_dictionary_text(CharArray& local, std::u16string_view text);
    // The name of the variable that a dynamic_variables[1] member names, looked
    // up afresh: the tested array at the head, the element's kind, the member
    // and its kind. A reference that reaches no variable writes its one
    // reference-error message (none when the array or its element is missing)
    // and gives "!Nothing!", which the statement still hands to its service.
    std::u16string lookup_dynamic_member(const DynamicMemberReference& reference);

    // ---- shared steps ----
    // SetCommStatusAction(255, 0), SetDeviceStatusAction(255, 0), SetAllResponseCodesAction(0).
    void status_action_prologue();
    // After Send(command, status) started a device operation: when the device
    // refused it, shows the response code's text and `text`, then aborts the
    // method. A run that goes on (an abort method) continues as after a start.
    void start_failure_path(LONG command, CharArray& status, const char16_t* text);
    // Waits for the device: delay, read the additional status, count; again
    // while command 48 answers "in progress" and the count before this cycle
    // is below the retry limit.
    void status_polling_loop(const StatusPolling& loop);
    // After the loop: the device still reports the operation in progress.
    bool still_busy(CharArray& status);
    // After the loop: command 48 answered with an error code; its text has
    // been shown. Whatever the additional status holds then is no outcome.
    bool status_read_refused(CharArray& status);
    // The outcome of an operation from one bit of the additional status; a
    // refused status read shows its response code and neither outcome text.
    void outcome_test(CharArray& status, CharArray& xmtr_status, const OutcomeTest& test);

    // ---- the protocol's own steps, for bodies that need them apart ----
    void hand_over_locals();
    // Reads Aborted; an aborted run that is no abort method makes the abort pass and ends.
    void abort_check();

    IDDMethodContext* context() const { return context_.get(); }

private:
    enum class LocalKind { Chars, Integer, Real, Ids };
    struct Local {
        std::u16string name;
        LocalKind kind;
        void* storage;
    };

    IDDMethodContext* need_context() const;
    void abort_pass();
    template <class Fn>
    void for_each_abort_method(Fn&& visit);

    IDDKernel* kernel_;
    IDDComponentModel* component_model_;
    BSTR* name_;
    IDDItem** obj_;
    VARIANT_BOOL* in_abort_;
    MethodDispatcher dispatcher_;
    ComPtr<IDDMethodContext> context_;

    // Deques keep each local where it is while more are declared: the locals
    // collections handed to the host point at them.
    std::deque<CharArray> char_arrays_;
    std::deque<LONG> integers_;
    std::deque<float> reals_;
    std::deque<IdArray> id_arrays_;
    std::vector<Local> locals_;
};

// The end of a body after its abort pass: an outcome of its own, no failure.
struct MethodEnded {};

// Runs a body on a new run object. A failed host call ends it and becomes
// the returned status; an abort pass ends it normally.
template <class Body>
HRESULT run_method_body(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                        VARIANT_BOOL* InAbort, Body&& body, MethodDispatcher dispatcher = &GenExecuteMethodBody)
{
    return guarded([&] {
        MethodRun run(Kernel, ComponentModel, Name, Obj, InAbort, dispatcher);
        try {
            body(run);
        } catch (const MethodEnded&) {
        }
    });
}

// A body's double-precision arithmetic, rounded once to single precision
// where the value goes to a service; none when the result is no number or
// lies beyond single precision, and so must not go to the device.
std::optional<float> single_precision(double value);

// Sets the label, then the help where the method has one, on the method item.
HRESULT set_method_attributes(IDDMethod** Obj, const char16_t* label, const char16_t* help = nullptr);

}  // namespace pelmora

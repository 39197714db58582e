/*
 * Holds one method run: its named locals, the host's method context and the services a method body
 * calls. A body calls method_context() before any service, because the prompting, checked and
 * unchecked services all reach the host through need_context(), which throws without a context.
 * Each prompt first hands the full set of locals to the host again, with integers and reals passed
 * by reference, and checks for an abort afterwards. The checked services also check. An abort seen
 * outside an abort method runs the registered abort methods and throws MethodEnded. The shared
 * steps at the end combine these into the start, poll and outcome sequence the flowmeter methods
 * use.
 */
#include "methods/method_runtime.h"

#include <new>

#include "platform/collection.h"

namespace pelmora {

using platform::Bstr;
using platform::Variant;

// ---- locals ---------------------------------------------------------------------------

BYTE CharArray::byte(LONG index) const
{
    // Reads one element through the host char array. The index goes by address because GetByte
    // takes a pointer.
    BYTE value = 0;
    check(need(array_)->GetByte(&index, &value));
    return value;
}

std::u16string CharArray::text() const
{
    Bstr text;
    check(need(array_)->GetString(text.put()));
    return std::u16string(text.view());
}

void CharArray::set_text(std::u16string_view text)
{
    Bstr content(text);
    check(need(array_)->SetString(content.ref()));
}

// A zero-based vector of count 32-bit integers, owned by this object and destroyed with it. A
// failed creation throws std::bad_alloc instead of leaving a null array.
IdArray::IdArray(LONG count) : array_(SafeArrayCreateVector(VT_I4, 0, ULONG(count)))
{
    if (!array_) throw std::bad_alloc();
}

IdArray::~IdArray()
{
    SafeArrayDestroy(array_);
}

// SafeArrayGetElement checks the index against 0..count-1 and returns a failure code outside it.
LONG IdArray::operator[](LONG index) const
{
    LONG id = 0;
    check(SafeArrayGetElement(array_, &index, &id));
    return id;
}

void IdArray::set(LONG index, LONG id)
{
    check(SafeArrayPutElement(array_, &index, &id));
}

// The VARIANT points at the array_ member itself, so the host sees later set() calls through it.
// It stays valid only while this IdArray lives at the same address.
VARIANT IdArray::by_reference()
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BYREF | VT_ARRAY | VT_I4;
    v.pparray = &array_;
    return v;
}

// A prompt backed by a char array local reads that array's text at each use, so text loaded into
// it later is what gets shown. Otherwise the fixed text is used.
Bstr PromptText::read() const
{
    if (local_) return Bstr(std::u16string_view(local_->text()));
    return Bstr(text_);
}

// ---- the run --------------------------------------------------------------------------

MethodRun::MethodRun(IDDKernel* Kernel, IDDComponentModel* ComponentModel, BSTR* Name, IDDItem** Obj,
                     VARIANT_BOOL* InAbort, MethodDispatcher dispatcher)
    : kernel_(Kernel),
      component_model_(ComponentModel),
      name_(Name),
      obj_(Obj),
      in_abort_(InAbort),
      dispatcher_(dispatcher)
{
    // abort_check reads *in_abort_ to tell an ordinary run from an abort method's run, so a null
    // pointer fails at construction.
    if (!in_abort_) throw HostFailure{E_POINTER};
}

CharArray& MethodRun::char_array(std::u16string_view name, LONG size)
{
    // Each char array is a new host object, sized here. The locals_ entry keeps a pointer to the
    // stored object, so the containers must keep element addresses stable as they grow.
    CharArray& local = char_arrays_.emplace_back(create<IDDCharArray>(CLSID_DDCharArray));
    check(local.get()->SetSize(&size));
    locals_.push_back({std::u16string(name), LocalKind::Chars, &local});
    return local;
}

LONG& MethodRun::integer(std::u16string_view name, LONG initial)
{
    // The reference returned is the same storage the host later receives by reference, so writes
    // from either side are seen by the other.
    LONG& local = integers_.emplace_back(initial);
    locals_.push_back({std::u16string(name), LocalKind::Integer, &local});
    return local;
}

float& MethodRun::real(std::u16string_view name, float initial)
{
    float& local = reals_.emplace_back(initial);
    locals_.push_back({std::u16string(name), LocalKind::Real, &local});
    return local;
}

IdArray& MethodRun::id_array(std::u16string_view name, LONG count)
{
    IdArray& local = id_arrays_.emplace_back(count);
    locals_.push_back({std::u16string(name), LocalKind::Ids, &local});
    return local;
}

void MethodRun::method_context()
{
    // Without a component model there is no context to fetch, and every later service would fail
    // in need_context().
    if (!component_model_) throw HostFailure{missing_object_status};
    const ComPtr<IDispatch> context = get<IDispatch>(component_model_, &IDDComponentModel::MethodContext, obj_, name_);
    context_ = as<IDDMethodContext>(context);
}

IDDMethodContext* MethodRun::need_context() const
{
    if (!context_) throw HostFailure{missing_object_status};
    return context_.get();
}

// Builds a fresh keyed collection from every local on each call, so locals declared late are still
// handed over. Integers and reals go by reference, so values the host writes land in the body's
// own variables.
void MethodRun::hand_over_locals()
{
    IDDMethodContext* context = need_context();
    ComPtr<INameKeyedCollection> collection = create<INameKeyedCollection>(CLSID_NameKeyedCollection);
    for (const Local& local : locals_) {
        VARIANT item;
        VariantInit(&item);
        switch (local.kind) {
            case LocalKind::Chars:
                item.vt = VT_DISPATCH;
                item.pdispVal = static_cast<CharArray*>(local.storage)->get();
                break;
            case LocalKind::Integer:
                item.vt = VT_BYREF | VT_I4;
                item.plVal = static_cast<LONG*>(local.storage);
                break;
            case LocalKind::Real:
                item.vt = VT_BYREF | VT_R4;
                item.pfltVal = static_cast<float*>(local.storage);
                break;
            case LocalKind::Ids:
                item = static_cast<IdArray*>(local.storage)->by_reference();
                break;
        }
        Variant key(std::u16string_view(local.name)), missing;
        check(collection->Add(&item, &key, &missing, &missing));
    }
    INameKeyedCollection* handed = collection.get();
    // SetLocals takes the collection as the address of a pointer.
    check(context->SetLocals(&handed));
}

template <class Fn>
void MethodRun::for_each_abort_method(Fn&& visit)
{
    // The list of abort methods is fetched afresh for each pass.
    const ComPtr<IDispatch> list = get<IDispatch>(need_context(), &IDDMethodContext::get_AbortMethods);
    for_each_listed<IDDReference>(list.get(), visit);
}

void MethodRun::abort_pass()
{
    // First pass: each registered abort method is run by name through the dispatcher with in_abort
    // set to true. Any abort check inside it therefore skips the abort pass and cannot recurse.
    for_each_abort_method([&](const ComPtr<IDDReference>& entry) {
        const ComPtr<IDDItems> items = get<IDDItems>(component_model_, &IDDComponentModel::get_Items);
        IDDReference* ref = entry.get();
        const ComPtr<IDDItem> item = as<IDDItem>(get<IDispatch>(items.get(), &IDDItems::get_Item, &ref));
        const ComPtr<IDispatch> method = get<IDispatch>(item.get(), &IDDItem::get_Method);
        Bstr name;
        check(entry->get_Name(name.put()));
        VARIANT_BOOL in_abort = VARIANT_TRUE;
        check(dispatcher_(kernel_, component_model_, name.ref(), obj_, &in_abort));
    });
    // Second pass: the kernel resolves each reference again. The kernel is checked per entry, so
    // an empty list never needs it.
    for_each_abort_method([&](const ComPtr<IDDReference>& entry) {
        if (!kernel_) throw HostFailure{missing_object_status};
        IDDReference* ref = entry.get();
        ComPtr<IDispatch> resolved;
        check(kernel_->ResolveMethod(&ref, resolved.put()));
    });
}

void MethodRun::abort_check()
{
    VARIANT_BOOL aborted = VARIANT_FALSE;
    check(need_context()->get_Aborted(&aborted));
    // Only a run that is not itself an abort method reacts. MethodEnded then unwinds the body past
    // whatever follows the service call that noticed the abort.
    if (aborted != VARIANT_FALSE && *in_abort_ == VARIANT_FALSE) {
        abort_pass();
        throw MethodEnded{};
    }
}

// ---- prompting services ---------------------------------------------------------------

namespace {

// VarIds as the host takes it: the integer 0, or the id array by reference.
Variant var_ids_of(IdArray* var_ids)
{
    // With no ids the host gets a SHORT zero, not an empty array.
    if (!var_ids) return Variant(SHORT(0));
    Variant v;
    static_cast<VARIANT&>(v) = var_ids->by_reference();
    return v;
}

}  // namespace

LONG MethodRun::acknowledge(const PromptText& prompt, IdArray* var_ids)
{
    // Locals go over before the prompt so the host sees current values. The abort check after it
    // ends the run before a prompt's result can be used.
    hand_over_locals();
    Bstr text = prompt.read();
    Variant ids = var_ids_of(var_ids);
    LONG result = 0;
    check(need_context()->Acknowledge(text.ref(), &ids, &result));
    abort_check();
    return result;
}

void MethodRun::delay(LONG seconds, const PromptText& prompt, IdArray* var_ids)
{
    hand_over_locals();
    Bstr text = prompt.read();
    Variant ids = var_ids_of(var_ids);
    check(need_context()->Delay(&seconds, text.ref(), &ids));
    abort_check();
}

LONG MethodRun::select_from_list(const PromptText& prompt, IdArray* var_ids, const PromptText& options)
{
    hand_over_locals();
    Bstr text = prompt.read();
    Bstr choices = options.read();
    Variant ids = var_ids_of(var_ids);
    LONG result = 0;
    // Callers offering "Yes;No" go on only when the result is 0, the first option.
    check(need_context()->SelectFromList(text.ref(), &ids, choices.ref(), &result));
    abort_check();
    return result;
}

LONG MethodRun::get_dev_var_value(const PromptText& prompt, IdArray* var_ids, std::u16string_view var_name)
{
    hand_over_locals();
    Bstr text = prompt.read();
    Variant ids = var_ids_of(var_ids);
    Bstr name(var_name);
    LONG result = 0;
    // The entry is written into the named device variable. The flowmeter methods stop on any
    // nonzero result.
    check(need_context()->GetDevVarValue(text.ref(), &ids, name.ref(), &result));
    abort_check();
    return result;
}

LONG MethodRun::get_local_var_value(const PromptText& prompt, IdArray* var_ids, float& local)
{
    hand_over_locals();
    Bstr text = prompt.read();
    Variant ids = var_ids_of(var_ids);
    LONG result = 0;
    // local goes by address, so the host writes the entry straight into the body's variable.
    check(need_context()->GetLocalVarValue(text.ref(), &ids, &local, &result));
    abort_check();
    return result;
}

// ---- checked services -----------------------------------------------------------------

void MethodRun::abort()
{
    // After Abort the abort check runs. It is this check that ends the run if the host now reports
    // an abort.
    SHORT value = 0;
    check(need_context()->Abort(&value));
    abort_check();
}

void MethodRun::process_abort()
{
    check(need_context()->ProcessAbort());
    abort_check();
}

void MethodRun::display_response_status(LONG command, BYTE response_code)
{
    // The one-byte response code widens to the SHORT the host takes.
    SHORT code = response_code;
    check(need_context()->DisplayResponseStatus(&command, &code));
    abort_check();
}

void MethodRun::display_xmtr_status(std::u16string_view var_name, LONG mask)
{
    Bstr name(var_name);
    check(need_context()->DisplayXmtrStatus(name.ref(), &mask));
    abort_check();
}

LONG MethodRun::get_more_status(CharArray& status, CharArray& more_status)
{
    IDDCharArray* status_array = status.get();
    IDDCharArray* more_array = more_status.get();
    LONG result = 0;
    // The host fills both arrays. The flowmeter code reads the response code from byte 0 of status
    // and the device bits from more_status.
    check(need_context()->GetMoreStatus(&status_array, &more_array, &result));
    abort_check();
    return result;
}

bool MethodRun::send(LONG command, CharArray& status)
{
    IDDCharArray* status_array = status.get();
    LONG result = 0;
    check(need_context()->Send(&command, &status_array, &result));
    abort_check();
    // True only for a zero result. The flowmeter methods discard it and read byte 0 of status
    // instead.
    return result == 0;
}

bool MethodRun::send_command(LONG command)
{
    LONG result = 0;
    check(need_context()->SendCommand(&command, &result));
    abort_check();
    return result == 0;
}

LONG MethodRun::var_id(std::u16string_view var_name)
{
    Bstr name(var_name);
    SHORT id = 0;
    // The host's SHORT id widens to LONG.
    check(need_context()->VarId(name.ref(), &id));
    abort_check();
    return id;
}

// ---- services without a check ---------------------------------------------------------

bool MethodRun::add_abort_method(std::u16string_view method_name)
{
    // This group neither hands locals over nor checks for an abort, so none of these calls ends
    // the run through MethodEnded.
    Bstr name(method_name);
    VARIANT_BOOL result = VARIANT_FALSE;
    check(need_context()->AddAbortMethod(name.ref(), &result));
    return result != VARIANT_FALSE;
}

bool MethodRun::remove_abort_method(std::u16string_view method_name)
{
    Bstr name(method_name);
    VARIANT_BOOL result = VARIANT_FALSE;
    check(need_context()->RemoveAbortMethod(name.ref(), &result));
    return result != VARIANT_FALSE;
}

bool MethodRun::assign_float(std::u16string_view var_name, float value)
{
    Bstr name(var_name);
    VARIANT_BOOL result = VARIANT_FALSE;
    check(need_context()->AssignFloat(name.ref(), &value, &result));
    return result != VARIANT_FALSE;
}

bool MethodRun::assign_integer(std::u16string_view var_name, LONG value)
{
    Bstr name(var_name);
    VARIANT_BOOL result = VARIANT_FALSE;
    check(need_context()->AssignInteger(name.ref(), &value, &result));
    return result != VARIANT_FALSE;
}

double MethodRun::float_value(std::u16string_view var_name)
{
    Bstr name(var_name);
    double value = 0;
    check(need_context()->FloatValue(name.ref(), &value));
    return value;
}

LONG MethodRun::integer_value(std::u16string_view var_name)
{
    Bstr name(var_name);
    // IntegerValue yields a SHORT, so only values in SHORT range come back, widened to LONG.
    SHORT value = 0;
    check(need_context()->IntegerValue(name.ref(), &value));
    return value;
}

void MethodRun::set_comm_status_action(BYTE mask, LONG action)
{
    // The mask and action go by address. The callers shown pass mask 255 with action 0.
    check(need_context()->SetCommStatusAction(&mask, &action));
}

void MethodRun::set_device_status_action(BYTE mask, LONG action)
{
    check(need_context()->SetDeviceStatusAction(&mask, &action));
}

void MethodRun::set_all_response_codes_action(LONG action)
{
    check(need_context()->SetAllResponseCodesAction(&action));
}

void MethodRun::set_response_code_action(BYTE code, LONG action)
{
    check(need_context()->SetResponseCodeAction(&code, &action));
}

void MethodRun::set_no_device_action(LONG action)
{
    check(need_context()->SetNoDeviceAction(&action));
}

void MethodRun::set_number_of_retries(LONG count)
{
    check(need_context()->SetNumberOfRetries(&count));
}

std::u16string MethodRun::get_dictionary_string(std::u16string_view text)
{
    Bstr source(text), result;
    check(need_context()->GetDictionaryString(source.ref(), result.put()));
    return std::u16string(result.view());
}

// ---- dictionary texts and references --------------------------------------------------

const CharArray& MethodRun::load_dictionary_text(CharArray& local, std::u16string_view text)
{
    // The text goes through the dictionary first. The char array gets the result and is returned,
    // so it can serve as the text source of a prompt.
    local.set_text(get_dictionary_string(text));
    return local;
}

std::u16string MethodRun::lookup_dynamic_member(const DynamicMemberReference& reference)
{
    // The path starts at dynamic_variables. The reference's source and line go along with the
    // member and collection columns of its two steps.
    const Lookup path{u"dynamic_variables",
                      at(1),
                      reference.member,
                      variables,
                      {reference.source, reference.line, reference.member_column},
                      ArrayHead::Tested,
                      collections,
                      {reference.source, reference.line, reference.collection_column}};
    return look_up_name(kernel_, component_model_, path);
}

// ---- shared steps ---------------------------------------------------------------------

void MethodRun::status_action_prologue()
{
    // Comm and device status under mask 255, and every response code, get action 0 before a method
    // sends its own commands.
    set_comm_status_action(255, 0);
    set_device_status_action(255, 0);
    set_all_response_codes_action(0);
}

void MethodRun::start_failure_path(LONG command, CharArray& status, const char16_t* text)
{
    // Response code 0 means the device took the start. Otherwise the code is shown, then the
    // caller's text, then abort(). Callers go straight on to polling, so ending the run here rests
    // on the abort check inside abort().
    if (status.byte(0) == 0) return;
    display_response_status(command, status.byte(0));
    acknowledge(text);
    abort();
}

void MethodRun::status_polling_loop(const StatusPolling& loop)
{
    bool again = false;
    do {
        // The delay precedes every read, so even a device that finishes at once is read only after
        // delay_time seconds.
        delay(loop.delay_time, loop.in_progress);
        get_more_status(loop.status, loop.xmtr_status);
        // number_of_tries is the caller's own local, counted up in place. Polling goes on while
        // byte 0 is update_in_progress and the count before this read was below
        // digital_status_retries. Starting at 0 with 6 retries, reads happen at counts 0 to 6,
        // seven in all, about 70 seconds at a delay of 10.
        const LONG tries_before = loop.number_of_tries++;
        again = loop.status.byte(0) == update_in_progress && tries_before < loop.digital_status_retries;
    } while (again);
}

bool MethodRun::still_busy(CharArray& status)
{
    // Right after the polling loop this means the retries ran out with the device still busy.
    return status.byte(0) == update_in_progress;
}

bool MethodRun::status_read_refused(CharArray& status)
{
    if (status.byte(0) == 0) return false;
    // After polling, a nonzero byte 0 belongs to the additional-status read, so it is shown
    // against that command.
    display_response_status(read_additional_status_command, status.byte(0));
    return true;
}

void MethodRun::outcome_test(CharArray& status, CharArray& xmtr_status, const OutcomeTest& test)
{
    if (status_read_refused(status)) return;
    // Only the one bit named by test decides the outcome. Other set bits in that byte are not
    // shown.
    if (xmtr_status.byte(test.byte) & test.mask) {
        display_xmtr_status(test.status_variable, test.mask);
        acknowledge(test.failure_text);
    } else {
        acknowledge(test.pass_text);
    }
}

std::optional<float> single_precision(double value)
{
    // Values that fits_single_precision rejects give no value instead of being cast.
    if (!fits_single_precision(value)) return std::nullopt;
    return static_cast<float>(value);
}

// ---- attributes -----------------------------------------------------------------------

HRESULT set_method_attributes(IDDMethod** Obj, const char16_t* label, const char16_t* help)
{
    return guarded([&] {
        // A null Obj or *Obj fails before anything is written. help may be null, and then only the
        // label is set.
        if (!Obj || !*Obj) throw HostFailure{missing_object_status};
        check((*Obj)->put_Label(Bstr(label).get()));
        if (help) check((*Obj)->put_Help(Bstr(help).get()));
    });
}

}  // namespace pelmora

// The method context: prompts answered by the scripted user, commands
// answered by the scripted device, the abort list, and what a run showed.
#include <algorithm>
#include <charconv>
#include <cstdio>

#include "hostsim/state.h"

namespace hostsim::detail {

namespace {

// The text that a service takes to mean "no variable". GetDevVarValue and named_variable accept it
// as naming none. VarId gives it id 0.
constexpr std::u16string_view no_variable = u"!Nothing!";

// Packs a logged argument text into a pair whose first part is empty and whose second part is the
// text. Each Call lambda in this file builds its argument text through this helper.
std::pair<std::string, std::string> arguments(std::string text)
{
    return {std::string(), std::move(text)};
}

// A value as a host shows it in a prompt.
std::u16string value_text(const VARIANT& value)
{
    // VariantCopyInd strips any by-reference indirection, so a VT_BYREF value shows the same as
    // the value it points to. A failed copy or an empty value shows as empty text.
    platform::Variant plain, text;
    if (FAILED(VariantCopyInd(&plain, &value))) return u"";
    if (plain.vt == VT_EMPTY) return u"";
    // A float takes real_arg's text rather than the string conversion, so it reads like the other
    // real arguments this file logs. A VT_R4 uses fltVal and a VT_R8 uses dblVal.
    if (plain.vt == VT_R4 || plain.vt == VT_R8) {
        const std::string number = plain.vt == VT_R4 ? real_arg(plain.fltVal) : real_arg(plain.dblVal);
        return to_utf16(number);
    }
    // Any other type goes through the platform's conversion to a string. A failed conversion, or
    // one that does not give a string, shows as empty text.
    if (FAILED(VariantChangeType(&text, &plain, 0, VT_BSTR)) || text.vt != VT_BSTR) return u"";
    return std::u16string(view(text.bstrVal));
}

// A printf conversion for a display format such as ".2f" or "9.2f"; empty
// when the format is no float conversion.
std::string float_conversion(std::u16string_view format)
{
    // Copies each accepted character after a "%". It returns only when the final character is one
    // of f, e, g, E or G. For example, "9.2f" gives "%9.2f".
    std::string out = "%";
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char16_t c = format[i];
        const bool last = i + 1 == format.size();
        // A conversion letter counts only in the last place. In "f2" the f at the front is not
        // last, so the next check rejects it and the result is empty.
        if (last && (c == u'f' || c == u'e' || c == u'g' || c == u'E' || c == u'G')) return out + char(c);
        // Only digits, '.', '-', '+' and ' ' may come before the letter. A format holding '%', '*'
        // or a length letter therefore yields "" and never reaches snprintf.
        if (!(c >= u'0' && c <= u'9') && c != u'.' && c != u'-' && c != u'+' && c != u' ') return "";
        out += char(c);
    }
    // An empty format, or one whose final character is not a float letter (such as "9.2"), ends
    // here with no conversion.
    return "";
}

// Element n of an id array given as VarIds (an array of 32-bit ids, possibly by
// reference); none when VarIds holds no array.
bool var_id(const VARIANT* var_ids, LONG n, LONG& id)
{
    // A null VarIds names no ids, so every placeholder that needs one shows nothing.
    if (!var_ids) return false;
    platform::Variant plain;
    if (FAILED(VariantCopyInd(&plain, var_ids))) return false;
    // Only an array of VT_I4 elements counts. An array of any other element type, or a null array
    // pointer, gives no id.
    if (plain.vt != (VT_ARRAY | VT_I4) || !plain.parray) return false;
    // n is zero-based from the array's own lower bound: with bounds starting at 1, n = 0 reads
    // element 1. An index past the end makes SafeArrayGetElement fail, which returns false.
    const LONG at = plain.parray->lower_bound + n;
    return SUCCEEDED(SafeArrayGetElement(plain.parray, &at, &id));
}

// The part of a multilingual text for a language: English is the part before
// the first "|xx|" marker.
std::u16string language_part(std::u16string_view text, std::u16string_view language)
{
    // A marker is '|', two lowercase ASCII letters, then '|'. So "|de|" matches, while "|DE|" and
    // "|d|" do not. The i + 4 test keeps every read inside the text.
    auto marker_at = [&](std::size_t i) {
        return i + 4 <= text.size() && text[i] == u'|' && text[i + 3] == u'|' && text[i + 1] >= u'a' &&
               text[i + 1] <= u'z' && text[i + 2] >= u'a' && text[i + 2] <= u'z';
    };
    // A part runs from the given position up to the next marker, or to the end of the text when no
    // marker follows.
    auto part_end = [&](std::size_t from) {
        for (std::size_t i = from; i < text.size(); ++i)
            if (marker_at(i)) return i;
        return text.size();
    };
    // Example: for "Open|de|Öffnen|fr|Ouvrir" and language "de", the marker at 4 matches. The part
    // starts at 8 and part_end stops at the "|fr|" marker at 14, giving the six characters
    // "Öffnen".
    if (!language.empty()) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (marker_at(i) && text.substr(i + 1, 2) == language) {
                const std::size_t end = part_end(i + 4);
                return std::u16string(text.substr(i + 4, end - i - 4));
            }
        }
    }
    // An empty language, or one the text has no marker for, falls back to the part before the
    // first marker. So "Open|de|Öffnen" gives "Open", and a text with no markers comes back whole.
    return std::u16string(text.substr(0, part_end(0)));
}

// The id position a "%{n}" placeholder names; -1, which names none, when n is too large.
LONG placeholder_number(std::u16string_view digits)
{
    // from_chars reports an error for a number beyond LONG's range, such as eleven nines, and the
    // whole text must be consumed. Either failure gives -1, which variable_text turns into empty
    // text.
    const std::string text = to_utf8(digits);
    LONG n = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    return error == std::errc() && end == text.data() + text.size() ? n : -1;
}

}  // namespace

// ---- session ------------------------------------------------------------------------

Answer Session::next(std::string_view service, std::u16string_view prompt, std::u16string_view options)
{
    // A user callback, when set, answers every prompt. Otherwise the scripted answers are used in
    // order, each once, and next_answer counts how many are spent.
    if (script.user) return script.user(service, prompt, options);
    if (next_answer < script.answers.size()) return script.answers[next_answer++];
    // Past the end of the scripted list, a script can choose to cancel every further prompt
    // instead of letting the session confirm.
    if (script.cancel_when_out_of_answers) return Answer::cancel();
    // Otherwise the session confirms for the user until default_answers reaches
    // default_answer_limit. From then on each prompt cancels and sets user_gave_up, because the
    // counter is no longer raised. With a limit of 3, three confirms are given and the fourth
    // cancels.
    if (default_answers == default_answer_limit) {
        run.user_gave_up = true;
        return Answer::cancel();
    }
    ++default_answers;
    return Answer::confirm();
}

// Each command keeps its own count of replies taken. Once the list is used up, its last reply
// repeats: with two replies, the third and later sends get the second, since min(2, 1) is 1.
Reply Session::reply_for(LONG command)
{
    const auto found = script.device.find(command);
    // A command the script does not list, or lists with no replies, gets a default-constructed
    // Reply.
    if (found == script.device.end() || found->second.empty()) return Reply{};
    const std::size_t taken = replies_taken[command]++;
    return found->second[std::min(taken, found->second.size() - 1)];
}

ExchangeResult HostState::exchange(LONG number)
{
    ExchangeResult result;
    // A command the description lacks can still be exchanged when the script answers it.
    Command* c = command(number);
    // The exchange is refused with E_INVALIDARG and a protocol error only when neither the
    // description nor the script's device knows the number. Nothing is added to the exchange log
    // in that case.
    if (!c && !session->script.device.contains(number)) {
        result.status = E_INVALIDARG;
        session->run.protocol_errors.push_back("no command numbered " + std::to_string(number));
        return result;
    }
    // The request as the command's first transaction names it, from the current values.
    MethodRun::Exchange exchange;
    exchange.command = number;
    // Any step can find nothing: no command, no transactions, an empty list, or no request. Any
    // such gap leaves the logged request empty, but the exchange still goes ahead.
    const Transactions* transactions = c ? host_cast<Transactions>(c->transactions) : nullptr;
    const Transaction* first =
        transactions && !transactions->items.empty() ? host_cast<Transaction>(transactions->items.front()) : nullptr;
    if (const DataItems* request = first ? host_cast<DataItems>(first->request) : nullptr) {
        for (const ComPtr<IDDDataItem>& d : request->items) {
            const DataItem* item = host_cast<DataItem>(d);
            if (!item) continue;
            std::u16string name;
            LONG kind = 0;
            // A constant item, whether untyped or typed Constant, is logged under "#" plus its
            // shown value, so the integer 3 is logged as "#3".
            if (item->constant && (!item->item_type || item->item_type->v == to_code(DDDataItemType::Constant))) {
                exchange.request.emplace_back(u"#" + value_text(item->constant->v), item->constant->v);
            } else if (read_reference(item->reference.get(), name, kind)) {
                const Variable* v = variable(name);
                exchange.request.emplace_back(name, v ? v->value : platform::Variant());
            }
        }
    }
    // The reply is taken only after the request values are read. Values this reply writes
    // therefore appear only in later requests.
    result.reply = session->reply_for(number);
    result.answered = !result.reply.no_answer;
    if (result.answered) {
        // Each value the reply names overwrites that variable. A name with no variable becomes a
        // protocol error, and the remaining values still apply.
        for (const auto& [name, value] : result.reply.values) {
            if (Variable* v = variable(name))
                v->value = value;
            else
                session->run.protocol_errors.push_back("reply names no variable " + to_utf8(name));
        }
    }
    exchange.answered = result.answered;
    // An unanswered exchange logs response code 0, whatever the default Reply holds.
    exchange.response_code = result.answered ? result.reply.response_code : BYTE(0);
    // Every exchange that passes the unknown-command check is logged, whether answered or not.
    session->run.exchanges.push_back(std::move(exchange));
    return result;
}

// ---- method context -----------------------------------------------------------------------

MethodContext::MethodContext(IDDItem* obj, std::u16string name)
    : Impl("DDMethodContext"), obj_(obj), name_(std::move(name))
{
}

MethodContext::~MethodContext() = default;

// Sets both the context's own flag, which get_Aborted and describe read, and the run's flag when a
// host state exists.
void MethodContext::mark_aborted()
{
    aborted = true;
    if (HostState* s = state()) s->session->run.aborted = true;
}

void MethodContext::note(std::string error)
{
    // Without a host state the message is dropped.
    if (HostState* s = state()) s->session->run.protocol_errors.push_back(std::move(error));
}

ExchangeResult MethodContext::exchange(LONG command)
{
    HostState* s = state();
    // Without a host state nothing is exchanged or logged, and the caller gets E_UNEXPECTED.
    if (!s) return ExchangeResult{E_UNEXPECTED};
    ExchangeResult result = s->exchange(command);
    // Only SetNoDeviceAction sets no_device_action_. While it is 0, an unanswered command simply
    // returns unanswered. Otherwise the host shows a notice and aborts the method. An exchange
    // refused outright does neither.
    if (SUCCEEDED(result.status) && !result.answered && no_device_action_ != 0) {
        // Once the run is aborted (its abort methods run then), saying so again would be false news.
        const std::u16string notice = u"No answer from the device to command " + to_utf16(std::to_string(command)) +
                                      (s->session->run.aborted ? u"." : u". Method aborted.");
        // The notice is shown under "Host" with no options, and no answer is asked for it.
        s->session->run.shown.push_back(MethodRun::Shown{"Host", notice, u""});
        mark_aborted();
    }
    return result;
}

HRESULT MethodContext::get_Aborted(VARIANT_BOOL* result)
{
    // The out-pointer is checked before the Call is built, so a null pointer returns E_POINTER
    // without going through Call. When call.failing() holds, end_failing's result is returned and
    // *result stays unset.
    if (!result) return E_POINTER;
    Call call(*this, "Aborted", Access::Get, false);
    if (call.failing()) return call.end_failing();
    *result = aborted ? VARIANT_TRUE : VARIANT_FALSE;
    return call.end(S_OK, bool_arg(*result));
}

HRESULT MethodContext::get_AbortMethods(IDispatch** result)
{
    return get(*this, "AbortMethods", abort_list, result);
}

HRESULT MethodContext::store_setting(std::string_view member, std::vector<LONG> values, std::optional<LONG> code)
{
    Call call(*this, member, Access::Call, false, [&] {
        // The logged text lists the code first, if there is one, then the values. The leading ", "
        // that args leaves when nothing comes before the first value is cut off by the substr
        // below.
        std::string texts = code ? int_arg(*code) : std::string();
        for (const LONG v : values) texts = args(texts, int_arg(v));
        return arguments(texts.substr(texts.starts_with(", ") ? 2 : 0));
    });
    if (call.failing()) return call.end_failing();
    if (HostState* s = state()) {
        std::string key(member);
        // The run keeps the last values for each key: the member name, plus "(code)" when there is
        // a code. Calls for codes 5 and 6 are kept apart as "SetResponseCodeAction(5)" and
        // "SetResponseCodeAction(6)", while a repeat for code 5 replaces the earlier one.
        if (code) key += "(" + std::to_string(*code) + ")";
        s->session->run.settings.calls[key] = std::move(values);
    }
    return call.end();
}

HRESULT MethodContext::SetCommStatusAction(BYTE* Mask, LONG* Action)
{
    if (!Mask || !Action) return E_POINTER;
    // The mask becomes the key's code, so each mask keeps its own action.
    return store_setting("SetCommStatusAction", {*Action}, *Mask);
}

HRESULT MethodContext::SetAllResponseCodesAction(LONG* Action)
{
    if (!Action) return E_POINTER;
    return store_setting("SetAllResponseCodesAction", {*Action});
}

HRESULT MethodContext::SetResponseCodeAction(BYTE* Code, LONG* Action)
{
    if (!Code || !Action) return E_POINTER;
    return store_setting("SetResponseCodeAction", {*Action}, *Code);
}

HRESULT MethodContext::SetDeviceStatusAction(BYTE* Mask, LONG* Action)
{
    if (!Mask || !Action) return E_POINTER;
    return store_setting("SetDeviceStatusAction", {*Action}, *Mask);
}

HRESULT MethodContext::SetNoDeviceAction(LONG* Action)
{
    if (!Action) return E_POINTER;
    // This is the only setting that changes behaviour here. After a successful store, a non-zero
    // Action makes exchange abort the method on an unanswered command, and 0 turns that off again.
    const HRESULT hr = store_setting("SetNoDeviceAction", {*Action});
    if (SUCCEEDED(hr)) no_device_action_ = *Action;
    return hr;
}

HRESULT MethodContext::SetNumberOfRetries(LONG* Count)
{
    if (!Count) return E_POINTER;
    // The retry count is only recorded; exchange makes one attempt whatever it holds.
    return store_setting("SetNumberOfRetries", {*Count});
}

HRESULT MethodContext::Abort(SHORT* value)
{
    if (!value) return E_POINTER;
    // The value is only logged; any value aborts the method.
    Call call(*this, "Abort", Access::Call, false, [&] { return arguments(int_arg(*value)); });
    if (call.failing()) return call.end_failing();
    mark_aborted();
    return call.end();
}

HRESULT MethodContext::ProcessAbort()
{
    Call call(*this, "ProcessAbort", Access::Call, false);
    if (call.failing()) return call.end_failing();
    // Like Abort with no argument: the run is marked aborted.
    mark_aborted();
    return call.end();
}

HRESULT MethodContext::AddAbortMethod(BSTR* MethodName, VARIANT_BOOL* result)
{
    if (!MethodName || !result) return E_POINTER;
    Call call(*this, "AddAbortMethod", Access::Call, false, [&] { return arguments(text_arg(*MethodName)); });
    if (call.failing()) return call.end_failing();
    // Names are appended in order and duplicates are kept, so a name added twice appears twice in
    // the list. The result is VARIANT_TRUE whenever the call is not failing.
    abort_list->items.push_back(make<IDDReference, Reference>(view(*MethodName), DDItemKind::Method));
    *result = VARIANT_TRUE;
    return call.end(S_OK, bool_arg(*result));
}

HRESULT MethodContext::RemoveAbortMethod(BSTR* MethodName, VARIANT_BOOL* result)
{
    if (!MethodName || !result) return E_POINTER;
    Call call(*this, "RemoveAbortMethod", Access::Call, false, [&] { return arguments(text_arg(*MethodName)); });
    if (call.failing()) return call.end_failing();
    *result = VARIANT_FALSE;
    auto& entries = abort_list->items;
    // Only the first entry whose name matches exactly is removed. The result says whether one was
    // found.
    for (auto e = entries.begin(); e != entries.end(); ++e) {
        const Reference* r = host_cast<Reference>(*e);
        if (r && r->name.view() == view(*MethodName)) {
            // Breaking right after erase is needed because e is invalid once erased. It also means
            // one call removes only one of several duplicates.
            entries.erase(e);
            *result = VARIANT_TRUE;
            break;
        }
    }
    return call.end(S_OK, bool_arg(*result));
}

// ---- prompts -------------------------------------------------------------------------------

std::u16string MethodContext::local_text(std::u16string_view name) const
{
    // Looks the name up in the collection SetLocals gave. With no collection, or a failed lookup,
    // the local shows as empty.
    if (!locals_) return u"";
    platform::Variant key(name), item;
    if (FAILED(locals_->Item(&key, &item))) return u"";
    // A char-array local shows its text. Any other local shows its value the way value_text
    // formats it.
    if (item.vt == VT_DISPATCH) {
        const CharArray* chars = host_cast<CharArray>(item.pdispVal);
        return chars ? chars->text() : u"";
    }
    return value_text(item);
}

// A variable's value as a host shows it: an enumerated value as its entry's
// text in the run's language, a float in its display format, anything else
// (and a value no entry has) as the number.
std::u16string MethodContext::shown_value(Variable& variable) const
{
    HostState* s = state();
    if (!s) return value_text(variable.value);
    // An unbuilt variable has no type to read yet, so it is built first. Without a host state,
    // only the raw value's text is available.
    if (!variable.built) {
        const Housekeeping quiet;  // the host knows the variable's type once it is built
        s->build(variable, false);
    }
    const VarType* type = host_cast<VarType>(variable.type);
    platform::Variant plain;
    // A missing type or type code, a failed copy, or an empty value falls back to the plain value
    // text.
    if (!type || !type->type_code || FAILED(VariantCopyInd(&plain, &variable.value)) || plain.vt == VT_EMPTY)
        return value_text(variable.value);
    // An enumerated value is converted to a 32-bit integer to find its entry. Example: value 2
    // with entry 2 described as "Off|de|Aus" shows "Aus" when the run's language is "de". A number
    // with no entry, or an entry with no description, falls through to the number.
    if (type->type_code->v == to_code(DDVarTypeCode::Enumerated)) {
        platform::Variant number;
        if (SUCCEEDED(VariantChangeType(&number, &plain, 0, VT_I4))) {
            const auto entry = type->enumeration.find(number.lVal);
            const EnumValue* e = entry == type->enumeration.end() ? nullptr : host_cast<EnumValue>(entry->second);
            if (e && e->description) return language_part(e->description->v.view(), s->session->script.language);
        }
    } else if (type->type_code->v == to_code(DDVarTypeCode::Float) && type->display_format) {
        // Example: display format "5.1f" with value 3.14159 gives the conversion "%5.1f" and the
        // text "  3.1". A format that gives no conversion, or a value that will not convert to a
        // double, shows the plain value.
        const std::string conversion = float_conversion(type->display_format->v.view());
        platform::Variant number;
        if (!conversion.empty() && SUCCEEDED(VariantChangeType(&number, &plain, 0, VT_R8))) {
            char text[64];
            const int length = std::snprintf(text, sizeof text, conversion.c_str(), number.dblVal);
            // snprintf returns the length it would have written. A result of 64 or more means the
            // text was cut, and a negative one means it failed; both show the plain value instead.
            if (length > 0 && std::size_t(length) < sizeof text) return to_utf16(text);
        }
    }
    return value_text(variable.value);
}

std::u16string MethodContext::expand(std::u16string_view prompt, const VARIANT* var_ids) const
{
    const HostState* s = state();
    // VarIds position n holds an id, and the id indexes the names VarId has handed out. A negative
    // position, a missing element, an id at or below 0, or an id past those names shows nothing.
    auto variable_text = [&](LONG n) -> std::u16string {
        LONG id = 0;
        if (!s || n < 0 || !var_id(var_ids, n, id) || id <= 0 || std::size_t(id) >= s->var_id_names.size()) return u"";
        Variable* v = s->variable(s->var_id_names[std::size_t(id)]);
        return v ? shown_value(*v) : u"";
    };
    auto is_digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    std::u16string out;
    // Three forms are replaced. "%{digits}" is a VarIds position of any length, "%{name}" is a
    // local's text, and "%d" is a single-digit position. Any other '%', and a '%' at the very end,
    // is copied as it is.
    for (std::size_t i = 0; i < prompt.size(); ++i) {
        if (prompt[i] != u'%' || i + 1 >= prompt.size()) {
            out += prompt[i];
            continue;
        }
        if (prompt[i + 1] == u'{') {
            const std::size_t close = prompt.find(u'}', i + 2);
            // A "%{" with no closing brace is copied literally, one character at a time, so
            // "%{abc" stays as written.
            if (close == std::u16string_view::npos) {
                out += prompt[i];
                continue;
            }
            const std::u16string_view key = prompt.substr(i + 2, close - i - 2);
            const bool numeric = !key.empty() && std::all_of(key.begin(), key.end(), is_digit);
            // An empty "%{}" is not numeric, so it asks the locals for an empty name.
            out += numeric ? variable_text(placeholder_number(key)) : local_text(key);
            // i jumps to the closing brace, and the loop's ++i then moves past it.
            i = close;
        } else if (is_digit(prompt[i + 1])) {
            // Only one digit is read, so "%12" shows position 1 followed by a literal "2".
            out += variable_text(prompt[i + 1] - u'0');
            ++i;
        } else {
            out += prompt[i];
        }
    }
    return out;
}

Answer MethodContext::prompt(std::string_view service, BSTR text, const VARIANT* var_ids, BSTR options)
{
    HostState* s = state();
    // A prompt with no SetLocals before it is noted but still shown, and its "%{name}"
    // placeholders come out empty.
    if (!locals_) note(std::string(service) + " without SetLocals before it");
    // The prompt is recorded before any answer is sought, so the log keeps it even when the answer
    // cancels.
    s->session->run.shown.push_back(
        MethodRun::Shown{std::string(service), expand(view(text), var_ids), std::u16string(view(options))});
    // The locals are cleared after the text is expanded, so each prompt needs its own SetLocals.
    locals_.reset();  // the locals point into the body; they are not kept past the prompt
    // Delay asks no one: it is confirmed at once and no answer is stored on its record.
    if (service == "Delay") return Answer::confirm();
    MethodRun::Shown& shown = s->session->run.shown.back();
    // Answer providers see the expanded text and options as the log shows them.
    Answer answer = s->session->next(service, shown.text, shown.options);
    shown.answer = answer;
    // An answer the service cannot take is noted as a protocol error but still returned. A cancel
    // also aborts the method.
    if (auto mismatch = answer_mismatch(service, answer, shown.options)) note(std::move(*mismatch));
    if (answer.kind == Answer::Kind::Cancel) mark_aborted();
    return answer;
}

HRESULT MethodContext::SetLocals(INameKeyedCollection** Locals)
{
    if (!Locals) return E_POINTER;
    Call call(*this, "SetLocals", Access::Call, false, [&] { return arguments(object_arg(*Locals)); });
    if (call.failing()) return call.end_failing();
    // The collection is held only until the next prompt, which clears it.
    locals_ = ComPtr<INameKeyedCollection>(*Locals);
    return call.end();
}

HRESULT MethodContext::Acknowledge(BSTR* Prompt, VARIANT* VarIds, LONG* result)
{
    if (!Prompt || !VarIds || !result) return E_POINTER;
    Call call(*this, "Acknowledge", Access::Call, false,
              [&] { return arguments(args(text_arg(*Prompt), variant_arg(*VarIds))); });
    if (call.failing()) return call.end_failing();
    if (!state()) return call.end(E_UNEXPECTED);
    // The answer is not used: *result is 0 even after a cancel, though a cancel still aborts
    // through prompt.
    prompt("Acknowledge", *Prompt, VarIds);
    *result = 0;
    return call.end(S_OK, int_arg(*result));
}

HRESULT MethodContext::Delay(LONG* Seconds, BSTR* Prompt, VARIANT* VarIds)
{
    if (!Seconds || !Prompt || !VarIds) return E_POINTER;
    Call call(*this, "Delay", Access::Call, false,
              [&] { return arguments(args(int_arg(*Seconds), text_arg(*Prompt), variant_arg(*VarIds))); });
    if (call.failing()) return call.end_failing();
    if (!state()) return call.end(E_UNEXPECTED);
    // Seconds is only logged; the run does not wait.
    prompt("Delay", *Prompt, VarIds);
    return call.end();
}

HRESULT MethodContext::SelectFromList(BSTR* Prompt, VARIANT* VarIds, BSTR* Options, LONG* result)
{
    if (!Prompt || !VarIds || !Options || !result) return E_POINTER;
    Call call(*this, "SelectFromList", Access::Call, false,
              [&] { return arguments(args(text_arg(*Prompt), variant_arg(*VarIds), text_arg(*Options))); });
    if (call.failing()) return call.end_failing();
    if (!state()) return call.end(E_UNEXPECTED);
    // The chosen index comes back only for a Choose answer. Confirm, cancel or enter all give 0,
    // which is the first option.
    const Answer answer = prompt("SelectFromList", *Prompt, VarIds, *Options);
    *result = answer.kind == Answer::Kind::Choose ? answer.choice : 0;
    return call.end(S_OK, int_arg(*result));
}

HRESULT MethodContext::GetDevVarValue(BSTR* Prompt, VARIANT* VarIds, BSTR* VarName, LONG* result)
{
    if (!Prompt || !VarIds || !VarName || !result) return E_POINTER;
    Call call(*this, "GetDevVarValue", Access::Call, false,
              [&] { return arguments(args(text_arg(*Prompt), variant_arg(*VarIds), text_arg(*VarName))); });
    if (call.failing()) return call.end_failing();
    HostState* s = state();
    if (!s) return call.end(E_UNEXPECTED);
    // An unknown name fails with DISP_E_MEMBERNOTFOUND before any prompt is shown. "!Nothing!" is
    // prompted for, but nothing is stored.
    Variable* target = s->variable(view(*VarName));
    if (!target && view(*VarName) != no_variable) return call.end(DISP_E_MEMBERNOTFOUND);
    const Answer answer = prompt("GetDevVarValue", *Prompt, VarIds);
    // 0: a value was entered (or the shown one confirmed); non-zero: nothing entered.
    *result = 1;
    // Confirm keeps the current value. An entered value is stored as given, without conversion to
    // the variable's type. A cancel or an empty entry leaves result 1.
    if (answer.kind == Answer::Kind::Confirm) {
        *result = 0;
    } else if (answer.kind == Answer::Kind::Enter && answer.value.vt != VT_EMPTY) {
        if (target) target->value = answer.value;
        *result = 0;
    }
    return call.end(S_OK, int_arg(*result));
}

HRESULT MethodContext::GetLocalVarValue(BSTR* Prompt, VARIANT* VarIds, float* Local, LONG* result)
{
    if (!Prompt || !VarIds || !Local || !result) return E_POINTER;
    Call call(*this, "GetLocalVarValue", Access::Call, false,
              [&] { return arguments(args(text_arg(*Prompt), variant_arg(*VarIds), real_arg(*Local))); });
    if (call.failing()) return call.end_failing();
    if (!state()) return call.end(E_UNEXPECTED);
    const Answer answer = prompt("GetLocalVarValue", *Prompt, VarIds);
    // As GetDevVarValue: 0 when a number was entered (or the shown one confirmed), else non-zero.
    *result = answer.kind == Answer::Kind::Confirm ? 0 : 1;
    if (answer.kind == Answer::Kind::Enter && answer.value.vt != VT_EMPTY) {
        platform::Variant number;
        // An entered value counts only if it converts to a float. For example, an entered integer
        // 2 sets *Local to 2.0f and result to 0. A value that does not convert leaves *Local
        // untouched and result 1.
        if (SUCCEEDED(VariantChangeType(&number, &answer.value, 0, VT_R4))) {
            *Local = number.fltVal;
            *result = 0;
        }
    }
    return call.end(S_OK, int_arg(*result));
}

// ---- values ---------------------------------------------------------------------------------

namespace {

// The variable a service names; "!Nothing!" names none and is no failure.
HRESULT named_variable(BSTR name, Variable*& target)
{
    HostState* s = state();
    if (!s) return E_UNEXPECTED;
    target = s->variable(view(name));
    // target is set, possibly to null, before the result is decided. "!Nothing!" gives S_OK with a
    // null target, so callers treat it as a no-op.
    return target || view(name) == no_variable ? S_OK : DISP_E_MEMBERNOTFOUND;
}

}  // namespace

HRESULT MethodContext::AssignFloat(BSTR* VarName, float* Value, VARIANT_BOOL* result)
{
    if (!VarName || !Value || !result) return E_POINTER;
    Call call(*this, "AssignFloat", Access::Call, false,
              [&] { return arguments(args(text_arg(*VarName), real_arg(*Value))); });
    if (call.failing()) return call.end_failing();
    Variable* target = nullptr;
    if (const HRESULT hr = named_variable(*VarName, target); FAILED(hr)) return call.end(hr);
    // The variable's value is replaced by a float variant, whatever type it held before.
    // "!Nothing!" assigns nothing and returns VARIANT_FALSE.
    if (target) target->value = platform::Variant(*Value);
    *result = target ? VARIANT_TRUE : VARIANT_FALSE;
    return call.end(S_OK, bool_arg(*result));
}

HRESULT MethodContext::AssignInteger(BSTR* VarName, LONG* Value, VARIANT_BOOL* result)
{
    if (!VarName || !Value || !result) return E_POINTER;
    Call call(*this, "AssignInteger", Access::Call, false,
              [&] { return arguments(args(text_arg(*VarName), int_arg(*Value))); });
    if (call.failing()) return call.end_failing();
    Variable* target = nullptr;
    if (const HRESULT hr = named_variable(*VarName, target); FAILED(hr)) return call.end(hr);
    if (target) target->value = platform::Variant(*Value);
    *result = target ? VARIANT_TRUE : VARIANT_FALSE;
    return call.end(S_OK, bool_arg(*result));
}

HRESULT MethodContext::FloatValue(BSTR* VarName, double* result)
{
    if (!VarName || !result) return E_POINTER;
    Call call(*this, "FloatValue", Access::Call, false, [&] { return arguments(text_arg(*VarName)); });
    if (call.failing()) return call.end_failing();
    Variable* target = nullptr;
    if (const HRESULT hr = named_variable(*VarName, target); FAILED(hr)) return call.end(hr);
    platform::Variant number;
    *result = target && SUCCEEDED(VariantChangeType(&number, &target->value, 0, VT_R8)) ? number.dblVal : 0.0;
    return call.end(S_OK, real_arg(*result));
}

HRESULT MethodContext::IntegerValue(BSTR* VarName, SHORT* result)
{
    if (!VarName || !result) return E_POINTER;
    Call call(*this, "IntegerValue", Access::Call, false, [&] { return arguments(text_arg(*VarName)); });
    if (call.failing()) return call.end_failing();
    Variable* target = nullptr;
    if (const HRESULT hr = named_variable(*VarName, target); FAILED(hr)) return call.end(hr);
    platform::Variant number;
    *result = target && SUCCEEDED(VariantChangeType(&number, &target->value, 0, VT_I2)) ? number.iVal : SHORT(0);
    return call.end(S_OK, int_arg(*result));
}

HRESULT MethodContext::VarId(BSTR* VarName, SHORT* result)
{
    if (!VarName || !result) return E_POINTER;
    Call call(*this, "VarId", Access::Call, false, [&] { return arguments(text_arg(*VarName)); });
    if (call.failing()) return call.end_failing();
    Variable* target = nullptr;
    if (const HRESULT hr = named_variable(*VarName, target); FAILED(hr)) return call.end(hr);
    *result = 0;  // "!Nothing!" gets the id that shows nothing
    if (target) {
        std::vector<std::u16string>& names = state()->var_id_names;
        // An id is a position in var_id_names. A name seen before gets its old position. A new
        // name gets the position equal to the current size and is then appended there: with three
        // names stored, a new one gets id 3.
        const auto found = std::find(names.begin(), names.end(), view(*VarName));
        *result = SHORT(found - names.begin());
        if (found == names.end()) names.emplace_back(view(*VarName));
    }
    return call.end(S_OK, int_arg(*result));
}

HRESULT MethodContext::GetDictionaryString(BSTR* Text, BSTR* Result)
{
    if (!Text || !Result) return E_POINTER;
    Call call(*this, "GetDictionaryString", Access::Call, false, [&] { return arguments(text_arg(*Text)); });
    if (call.failing()) return call.end_failing();
    HostState* s = state();
    if (!s) return call.end(E_UNEXPECTED);
    platform::Bstr part(language_part(view(*Text), s->session->script.language));
    // The old *Result string is freed before the new one is handed over. detach passes ownership
    // to the caller, so part does not free it on return.
    SysFreeString(*Result);
    *Result = part.detach();
    return call.end(S_OK, text_arg(*Result));
}

// ---- shown statuses ------------------------------------------------------------------------------

HRESULT MethodContext::DisplayResponseStatus(LONG* Command, SHORT* ResponseCode)
{
    if (!Command || !ResponseCode) return E_POINTER;
    Call call(*this, "DisplayResponseStatus", Access::Call, false,
              [&] { return arguments(args(int_arg(*Command), int_arg(*ResponseCode))); });
    if (call.failing()) return call.end_failing();
    HostState* s = state();
    if (!s) return call.end(E_UNEXPECTED);
    std::u16string text;
    bool found = false;
    const detail::Command* command = s->command(*Command);
    // The first response code with a matching value supplies the text. A code found in no list is
    // still shown, with empty text, and a protocol error is noted.
    if (const ResponseCodes* codes = command ? host_cast<ResponseCodes>(command->response_codes) : nullptr) {
        for (const ComPtr<IDDResponseCode>& c : codes->items) {
            const detail::ResponseCode* code = host_cast<detail::ResponseCode>(c);
            if (code && code->value && code->value->v == *ResponseCode) {
                text = code->description ? std::u16string(code->description->v.view()) : u"";
                found = true;
                break;
            }
        }
    }
    if (!found) note("no response code " + int_arg(*ResponseCode) + " in command " + int_arg(*Command));
    s->session->run.shown.push_back(MethodRun::Shown{"DisplayResponseStatus", text, u""});
    return call.end();
}

HRESULT MethodContext::DisplayXmtrStatus(BSTR* VarName, LONG* Value)
{
    if (!VarName || !Value) return E_POINTER;
    Call call(*this, "DisplayXmtrStatus", Access::Call, false,
              [&] { return arguments(args(text_arg(*VarName), int_arg(*Value))); });
    if (call.failing()) return call.end_failing();
    Variable* target = nullptr;
    if (const HRESULT hr = named_variable(*VarName, target); FAILED(hr)) return call.end(hr);
    HostState* s = state();
    std::u16string text;
    bool found = false;
    if (target) {
        // The bit texts come from the variable's type, so an unbuilt variable is built first.
        // "!Nothing!" finds no entry; it is noted and shown with empty text.
        if (!target->built) {
            const Housekeeping quiet;  // the host reads the bit texts of a built variable
            s->build(*target, false);
        }
        if (const VarType* type = host_cast<VarType>(target->type)) {
            // Value is looked up as a key and must match exactly, so a value with two bits set
            // finds an entry only if one is listed for that combined value.
            const auto bit = type->bit_enumeration.find(*Value);
            const BitEnumValue* entry =
                bit == type->bit_enumeration.end() ? nullptr : host_cast<BitEnumValue>(bit->second);
            if (entry) {
                text = entry->description ? std::u16string(entry->description->v.view()) : u"";
                found = true;
            }
        }
    }
    if (!found) note("no bit " + int_arg(*Value) + " in " + to_utf8(view(*VarName)));
    s->session->run.shown.push_back(MethodRun::Shown{"DisplayXmtrStatus", text, u""});
    return call.end();
}

// ---- exchanges -----------------------------------------------------------------------------------

namespace {

// Writes into the array's existing bytes without growing them. An index past the size fails with
// DISP_E_BADINDEX, and an array host_cast cannot read as a CharArray fails with E_INVALIDARG.
HRESULT put_byte(IDDCharArray* array, std::size_t at, BYTE value)
{
    CharArray* chars = host_cast<CharArray>(array);
    if (!chars) return E_INVALIDARG;
    if (at >= chars->bytes.size()) return DISP_E_BADINDEX;
    chars->bytes[at] = value;
    return S_OK;
}

}  // namespace

HRESULT MethodContext::Send(LONG* Command, IDDCharArray** Status, LONG* result)
{
    if (!Command || !Status || !result) return E_POINTER;
    Call call(*this, "Send", Access::Call, false,
              [&] { return arguments(args(int_arg(*Command), object_arg(*Status))); });
    if (call.failing()) return call.end_failing();
    // this-> is needed because the local named exchange is already in scope in its own
    // initializer, which would hide the method.
    const ExchangeResult exchange = this->exchange(*Command);
    if (FAILED(exchange.status)) return call.end(exchange.status);
    // Byte 0 of Status gets the response code only when the command is answered. result is 0 when
    // answered and 1 when not.
    if (exchange.answered) {
        if (const HRESULT hr = put_byte(*Status, 0, exchange.reply.response_code); FAILED(hr)) return call.end(hr);
    }
    *result = exchange.answered ? 0 : 1;
    return call.end(S_OK, int_arg(*result));
}

HRESULT MethodContext::SendCommand(LONG* Command, LONG* result)
{
    if (!Command || !result) return E_POINTER;
    Call call(*this, "SendCommand", Access::Call, false, [&] { return arguments(int_arg(*Command)); });
    if (call.failing()) return call.end_failing();
    const ExchangeResult exchange = this->exchange(*Command);
    if (FAILED(exchange.status)) return call.end(exchange.status);
    *result = exchange.answered ? 0 : 1;
    return call.end(S_OK, int_arg(*result));
}

HRESULT MethodContext::GetMoreStatus(IDDCharArray** Status, IDDCharArray** MoreStatus, LONG* result)
{
    if (!Status || !MoreStatus || !result) return E_POINTER;
    Call call(*this, "GetMoreStatus", Access::Call, false,
              [&] { return arguments(args(object_arg(*Status), object_arg(*MoreStatus))); });
    if (call.failing()) return call.end_failing();
    // The fixed command number 48 is exchanged. As with any number, it fails when neither the
    // description nor the script knows it.
    constexpr LONG read_additional_status = 48;
    const ExchangeResult exchange = this->exchange(read_additional_status);
    if (FAILED(exchange.status)) return call.end(exchange.status);
    *result = 1;
    if (exchange.answered) {
        HRESULT hr = put_byte(*Status, 0, exchange.reply.response_code);
        // The extra status bytes are copied in order until one write fails. A MoreStatus array
        // shorter than the reply fails the whole call with DISP_E_BADINDEX, after the earlier
        // bytes have been written.
        for (std::size_t i = 0; i < exchange.reply.more_status.size() && SUCCEEDED(hr); ++i)
            hr = put_byte(*MoreStatus, i, exchange.reply.more_status[i]);
        if (FAILED(hr)) return call.end(hr);
        *result = 0;
    }
    return call.end(S_OK, int_arg(*result));
}

void MethodContext::describe(Node& node) const
{
    // Exposes the name, the object, the aborted flag and the abort list.
    add(node, "Name", leaf(json_quote(name_)));
    add(node, "Obj", obj_, true);
    add(node, "Aborted", leaf(aborted ? "True" : "False"));
    add(node, "AbortMethods", ComPtr<ReferenceList>(abort_list));
}

}  // namespace hostsim::detail

namespace hostsim {

std::string answer_text(const Answer& answer)
{
    // These texts appear in answer_mismatch's messages, for example "choose 2" or "enter nothing".
    switch (answer.kind) {
        case Answer::Kind::Confirm:
            return "confirm";
        case Answer::Kind::Choose:
            return "choose " + std::to_string(answer.choice);
        case Answer::Kind::Enter:
            return answer.value.vt == VT_EMPTY ? "enter nothing" : "enter " + variant_to_text(answer.value);
        case Answer::Kind::Cancel:
            return "cancel";
    }
    // Reached only for a kind outside the four listed enumerators.
    return "?";
}

std::optional<std::string> answer_mismatch(std::string_view service, const Answer& answer, std::u16string_view options)
{
    const std::string cannot = std::string(service) + " cannot take the answer " + answer_text(answer);
    // Returns nullopt when the service can take the answer, otherwise the message to note. Confirm
    // and cancel fit every service.
    switch (answer.kind) {
        case Answer::Kind::Confirm:
        case Answer::Kind::Cancel:
            return std::nullopt;
        case Answer::Kind::Choose: {
            if (service != "SelectFromList") return cannot;
            // Options are separated by ';', so n semicolons give n + 1 options numbered 0 to n.
            // With "A;B;C", choosing 3 gets "(its options are 0 to 2)".
            const auto last = static_cast<LONG>(std::count(options.begin(), options.end(), u';'));
            if (answer.choice <= last) return std::nullopt;
            return cannot + " (its options are 0 to " + std::to_string(last) + ")";
        }
        case Answer::Kind::Enter: {
            // GetDevVarValue takes any entered value. GetLocalVarValue takes only an empty entry
            // or one that converts to a float, and every other service takes no entry.
            if (service == "GetDevVarValue") return std::nullopt;
            if (service != "GetLocalVarValue") return cannot;
            platform::Variant number;
            if (answer.value.vt == VT_EMPTY || SUCCEEDED(VariantChangeType(&number, &answer.value, 0, VT_R4)))
                return std::nullopt;
            return cannot + " (it takes a number)";
        }
    }
    return cannot;
}

}  // namespace hostsim

// Recorder, fault plan, trace texts, the object base and the list helpers.
#include <atomic>
#include <charconv>
#include <cstdio>

#include "hostsim/state.h"
#include "platform/collection.h"

namespace hostsim {

namespace {
// Counts live host objects across the whole process, whichever host made them. Each HostObject
// constructor adds one and its destructor takes one away. It is atomic so that objects released on
// any thread still keep the count right.
std::atomic<long> live_count{0};
}

long live_objects()
{
    return live_count.load();
}

// ---- recorder -------------------------------------------------------------------

void Recorder::clear()
{
    // Moves first_ on by the number of lines dropped, so indices that open gave out earlier still
    // refer to their own lines. For example, with first_ 0 and 3 lines held, first_ becomes 3, and
    // a later close(1) falls below it and is ignored.
    first_ += entries_.size();
    entries_.clear();
}

void Recorder::stream_to(Sink sink)
{
    sink_ = std::move(sink);
    // Passes on at once any finished lines already at the front. An empty sink makes hand_over
    // return early, so every later line is kept.
    hand_over();
}

std::vector<std::string> Recorder::lines() const
{
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const Entry& e : entries_) out.push_back(e.line);
    return out;
}

std::size_t Recorder::open(Entry entry)
{
    entries_.push_back(std::move(entry));
    // The index counts every line ever opened, not just the held ones: with first_ 5 and 2 lines
    // held after the push, it returns 6.
    return first_ + entries_.size() - 1;
}

void Recorder::close(std::size_t at, std::string_view tail)
{
    // A line opened before the last clear is gone.
    if (at < first_ || at - first_ >= entries_.size()) return;
    Entry& entry = entries_[at - first_];
    entry.line += tail;
    entry.finished = true;
    // Only finishing the front line can free lines for the sink; a later line that finishes stays
    // held until every line before it has finished.
    if (at == first_) hand_over();
}

void Recorder::note(std::string line)
{
    if (!enabled_) return;
    // A note carries call number 0 and is finished at once, but with a sink it goes out only if no
    // earlier line is still open.
    entries_.push_back(Entry{std::move(line), 0, false, true});
    hand_over();
}

void Recorder::hand_over()
{
    if (!sink_) return;
    std::size_t done = 0;
    while (done < entries_.size() && entries_[done].finished) sink_(entries_[done++].line);
    if (done == 0) return;
    entries_.erase(entries_.begin(), entries_.begin() + std::ptrdiff_t(done));
    // Moving first_ on by the count handed over keeps every open call's index pointing at its own
    // line.
    first_ += done;
}

// ---- fault plan -------------------------------------------------------------------

void FaultPlan::fail_call(long k, HRESULT status)
{
    // Clearing first means only one fault is planned at a time: setting one drops the other, and
    // the counts restart.
    clear();
    fail_at_ = k;
    fail_status_ = status;
}

void FaultPlan::give_nothing(long k)
{
    clear();
    nothing_at_ = k;
}

void FaultPlan::clear()
{
    *this = FaultPlan();
}

FaultPlan::Verdict FaultPlan::count(bool object_call)
{
    Verdict v;
    // The count starts at 1 after a plan is set, so a fail_at_ of 0 never matches.
    v.call = ++calls_;
    if (calls_ == fail_at_) {
        v.failure = fail_status_;
        triggered_ = true;
    }
    // Because of the short-circuit, only calls that hand back an object advance object_calls_. A
    // planned failure takes precedence over giving nothing.
    if (object_call && ++object_calls_ == nothing_at_ && v.failure == S_OK) {
        v.nothing = true;
        triggered_ = true;
    }
    return v;
}

namespace detail {

// ---- trace texts ---------------------------------------------------------------------

std::u16string_view view(BSTR text)
{
    // The length comes from SysStringLen rather than a scan for the terminator, so embedded zeros
    // are kept. A null BSTR gives an empty view.
    return text ? std::u16string_view(text, SysStringLen(text)) : std::u16string_view();
}

platform::Bstr copy(BSTR text)
{
    // A null BSTR stays null instead of becoming an empty string, so text_arg can still trace it
    // as null.
    return text ? platform::Bstr(view(text)) : platform::Bstr();
}

std::string text_arg(BSTR text)
{
    return text ? json_quote(view(text)) : "null";
}

std::string int_arg(long long value)
{
    return std::to_string(value);
}

std::string bool_arg(VARIANT_BOOL value)
{
    // Values other than VARIANT_TRUE and VARIANT_FALSE are traced as numbers; a value of 1, for
    // example, prints "1".
    return value == VARIANT_TRUE ? "True" : value == VARIANT_FALSE ? "False" : int_arg(value);
}

template <class T>
static std::string shortest(T value)
{
    char buffer[64];
    // to_chars without a format writes the shortest text that reads back to the same value, so
    // 0.01 gives "0.01". If the conversion reports an error, the result is "?".
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : "?";
}
std::string real_arg(double value)
{
    return shortest(value);
}
std::string real_arg(float value)
{
    return shortest(value);
}

std::string variant_arg(const VARIANT& value)
{
    if (value.vt == VT_DISPATCH) return "DISPATCH:" + object_arg(value.pdispVal);
    if (value.vt == VT_UNKNOWN) return "UNKNOWN:" + object_arg(value.punkVal);
    return variant_to_text(value);
}

std::string object_arg(IUnknown* object)
{
    if (!object) return "Nothing";
    if (const HostObject* host = host_cast(object)) return host->label();
    return "Object";
}

// ---- host objects ----------------------------------------------------------------------

HostObject::HostObject(std::string_view class_name) : label_(class_name)
{
    // The number comes from the current host's counter, so numbering starts afresh with each host.
    // Without a host, no number is drawn.
    if (HostState* s = state()) number_ = ++s->next_number;
    label_ += "#" + std::to_string(number_);
    ++live_count;
}

// Fixed labels carry no creation number, as with the singletons such as Kernel.
HostObject::HostObject(std::string_view label, Fixed) : label_(label)
{
    ++live_count;
}

HostObject::~HostObject()
{
    --live_count;
}

// ---- recorded calls ------------------------------------------------------------------------

bool Call::start(bool object_call)
{
    HostState* s = state();
    // Housekeeping calls are neither counted nor recorded.
    if (!s || s->housekeeping) return false;
    const FaultPlan::Verdict verdict = s->faults.count(object_call);
    failure_ = verdict.failure;
    nothing_ = verdict.nothing;
    // The fault verdict is taken before the recorder is checked, so planned faults work even when
    // recording is off.
    if (!s->recorder.enabled()) return false;
    at_ = s->recorder.open(Recorder::Entry{std::string(), verdict.call, object_call});
    open_ = true;
    return true;
}

void Call::open(const std::string& target, std::string_view member, Access access,
                const std::pair<std::string, std::string>& texts)
{
    // Indexed by the Access value as an integer, so the order of these names must match the
    // enum's.
    static constexpr std::string_view access_names[] = {"get", "let", "set", "call"};
    line_ = target;
    line_ += '.';
    line_ += member;
    // For example, target "DDVarType#8", member "Enumeration", texts {"244", "DDEnumValue#9"} and
    // Set produce "DDVarType#8.Enumeration(244) set DDEnumValue#9".
    if (!texts.first.empty()) line_ += "(" + texts.first + ")";
    line_ += ' ';
    line_ += access_names[int(access)];
    if (!texts.second.empty()) line_ += " " + texts.second;
}

Call::Call(std::string_view class_name)
{
    if (start(true)) line_ = "new " + std::string(class_name);
}

Call::~Call()
{
    // Closes a call that was never ended, so with a sink its line does not hold back every later
    // line.
    if (open_) close("");
}

void Call::close(std::string_view tail)
{
    if (!open_) return;
    // Clearing open_ on the first close makes any later close a no-op.
    open_ = false;
    line_ += tail;
    // The recorder's line was opened empty, so the whole text built here is passed as the tail.
    if (HostState* s = state()) s->recorder.close(at_, line_);
}

HRESULT Call::end(HRESULT hr)
{
    if (FAILED(hr)) close(" failed " + status_name(hr));
    // After a failure this does nothing, because the call is already closed.
    close("");
    return hr;
}

HRESULT Call::end(HRESULT hr, const std::string& result)
{
    if (FAILED(hr)) return end(hr);
    close(" -> " + result);
    return hr;
}

HRESULT Call::end_creation(HRESULT hr, long number)
{
    if (FAILED(hr)) return end(hr);
    // The number is appended straight onto "new Name", giving "new DDEnumValue#9". A number of 0
    // means no object was given.
    close(number ? "#" + std::to_string(number) : std::string(" -> Nothing"));
    return hr;
}

Housekeeping::Housekeeping()
{
    HostState* s = state();
    // Saves the previous flag so that nested Housekeeping scopes each restore what they found.
    was_ = s && s->housekeeping;
    if (s) s->housekeeping = true;
}

Housekeeping::~Housekeeping()
{
    if (HostState* s = state()) s->housekeeping = was_;
}

// ---- values and lists ---------------------------------------------------------------------------

void assign(Var& f, const VARIANT& in)
{
    f.v.clear();
    VariantCopy(&f.v, &in);
}

HRESULT get_text(HostObject& self, std::string_view member, const platform::Bstr& value, BSTR* result)
{
    if (!result) return E_POINTER;
    *result = nullptr;
    Call call(self, member, Access::Get, false);
    if (call.failing()) return call.end_failing();
    *result = copy(value.get()).detach();
    return call.end(S_OK, text_arg(value.get()));
}

std::size_t insert_position(std::size_t size, LONG before, LONG after)
{
    // before and after are 1-based positions, clamped to size. For size 3, before 2 gives index 1,
    // after 5 gives 3, and neither set appends at 3.
    if (before > 0) return std::min(std::size_t(before - 1), size);
    if (after > 0) return std::min(std::size_t(after), size);
    return size;
}

HRESULT enumerate(HostObject& self, DISPID member, VARIANT* result, const std::vector<IDispatch*>& items)
{
    if (member != DISPID_NEWENUM) return DISP_E_MEMBERNOTFOUND;
    if (!result) return E_POINTER;
    Call call(self, "_NewEnum", Access::Get, true);
    if (call.failing()) return call.end_failing();
    VariantInit(result);
    if (call.give_nothing()) return call.end(S_OK, "Nothing");
    // The enumerator copies the entries, taking its own references.
    std::vector<VARIANT> entries(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        entries[i].vt = VT_DISPATCH;
        entries[i].pdispVal = items[i];
    }
    IEnumVARIANT* enumerator = nullptr;
    const HRESULT hr = CreateVariantEnumerator(entries.data(), ULONG(entries.size()), &enumerator);
    if (FAILED(hr)) return call.end(hr);
    result->vt = VT_UNKNOWN;
    result->punkVal = enumerator;
    return call.end(S_OK, "Enumerator");
}

}  // namespace detail
}  // namespace hostsim

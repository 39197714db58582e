// Inner workings of the in-memory host shared by its sources: the object base
// with its label and live count, recorded calls, trace texts, stored values
// and the store/list helpers every host class is made of.
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hostsim/hostsim.h"
#include "platform/object.h"

namespace hostsim::detail {

// ---- trace texts --------------------------------------------------------------

std::string text_arg(BSTR text);  // JSON string, or null for a null string
std::string int_arg(long long value);
std::string bool_arg(VARIANT_BOOL value);  // True, False, or the number when neither
std::string real_arg(double value);
std::string real_arg(float value);
std::string variant_arg(const VARIANT& value);
std::string object_arg(IUnknown* object);  // the host label, Nothing, or Object

// Joins argument texts with ", ".
template <class... Texts>
std::string args(const Texts&... texts)
{
    std::string out;
    ((out += out.empty() ? "" : ", ", out += texts), ...);
    return out;
}

std::u16string_view view(BSTR text);
platform::Bstr copy(BSTR text);  // keeps null and embedded zeros apart

// ---- host objects --------------------------------------------------------------

class HostObject;

// The host that is alive, or null once it is gone.
struct HostState;
HostState* state();
void set_state(HostState* s);

// Base of every host object: a label for traces, the live count, and its
// part of snapshots.
class HostObject {
public:
    // Numbered by creation: "DDVarType#8".
    explicit HostObject(std::string_view class_name);
    // A singleton with a fixed label: "Kernel".
    struct Fixed {};
    HostObject(std::string_view label, Fixed);
    virtual ~HostObject();
    HostObject(const HostObject&) = delete;
    HostObject& operator=(const HostObject&) = delete;

    const std::string& label() const { return label_; }
    long number() const { return number_; }
    virtual IUnknown* unknown() = 0;
    virtual IDispatch* dispatch() = 0;
    // Adds the object's attributes to its snapshot.
    virtual void describe(Node&) const {}

private:
    std::string label_;
    long number_ = 0;
};

// The host object behind an interface pointer, or null for a foreign object.
template <class T = HostObject>
T* host_cast(IUnknown* object)
{
    return object ? dynamic_cast<T*>(object) : nullptr;
}
template <class T = HostObject, class I>
T* host_cast(const ComPtr<I>& object)
{
    return object ? dynamic_cast<T*>(object.get()) : nullptr;
}

// Implementation base of a host class with interface I.
template <class I, class... More>
class Impl : public platform::Object<I, More...>, public HostObject {
public:
    using HostObject::HostObject;
    IUnknown* unknown() override { return static_cast<I*>(this); }
    IDispatch* dispatch() override { return static_cast<I*>(this); }
};

// ---- recorded calls -----------------------------------------------------------

enum class Access { Get, Let, Set, Call };

// One call the component makes on a host object: counted by the fault plan,
// written to the recorder, ended with its status and result.
class Call {
public:
    // `texts` gives {indices, arguments}; it runs only while recording.
    template <class Texts>
    Call(const HostObject& target, std::string_view member, Access access, bool object_call, Texts&& texts)
    {
        if (start(object_call)) open(target.label(), member, access, texts());
    }
    Call(const HostObject& target, std::string_view member, Access access, bool object_call)
        : Call(target, member, access, object_call, [] { return std::pair<std::string, std::string>{}; })
    {
    }
    // A creation: "new DDEnumValue", ended with the new object's number.
    explicit Call(std::string_view class_name);
    ~Call();
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    // The call is to fail with this status and do nothing.
    bool failing() const { return failure_ != S_OK; }
    HRESULT failure() const { return failure_; }
    // The call is to succeed and hand back no object.
    bool give_nothing() const { return nothing_; }

    // Ends the call: " failed <status>" for a failure, else " -> <result>" when one is given.
    HRESULT end(HRESULT hr = S_OK);
    HRESULT end(HRESULT hr, const std::string& result);
    // Ends a creation: appends "#<number>".
    HRESULT end_creation(HRESULT hr, long number);
    // Ends a call that fails because of the plan.
    HRESULT end_failing() { return end(failure_); }

private:
    bool start(bool object_call);
    void open(const std::string& target, std::string_view member, Access access,
              const std::pair<std::string, std::string>& texts);
    void close(std::string_view tail);

    HRESULT failure_ = S_OK;
    bool nothing_ = false;
    bool open_ = false;
    std::size_t at_ = 0;
    std::string line_;  // the text so far, handed to the recorder when the call ends
};

// Housekeeping the host does for itself (building the commands to find a
// number, say) is neither recorded nor counted nor failed.
class Housekeeping {
public:
    Housekeeping();
    ~Housekeeping();
    Housekeeping(const Housekeeping&) = delete;
    Housekeeping& operator=(const Housekeeping&) = delete;

private:
    bool was_;
};

// ---- stored values ---------------------------------------------------------------

struct Text {
    platform::Bstr v;
    std::string trace() const { return text_arg(v.get()); }
};
struct Int {
    LONG v = 0;
    std::string trace() const { return int_arg(v); }
};
struct Short {
    SHORT v = 0;
    std::string trace() const { return int_arg(v); }
};
struct Flag {
    VARIANT_BOOL v = VARIANT_FALSE;
    std::string trace() const { return bool_arg(v); }
};
struct Var {
    platform::Variant v;
    std::string trace() const { return variant_arg(v); }
};

inline void assign(Text& f, BSTR in)
{
    f.v = copy(in);
}
inline void assign(Text& f, BSTR* in)
{
    f.v = copy(*in);
}
inline void assign(Int& f, LONG in)
{
    f.v = in;
}
inline void assign(Int& f, LONG* in)
{
    f.v = *in;
}
inline void assign(Short& f, SHORT in)
{
    f.v = in;
}
inline void assign(Short& f, SHORT* in)
{
    f.v = *in;
}
inline void assign(Flag& f, VARIANT_BOOL in)
{
    f.v = in;
}
void assign(Var& f, const VARIANT& in);
inline void assign(Var& f, VARIANT* in)
{
    assign(f, *in);
}

// A pointer passed for a by-reference argument must be there; a BSTR passed by
// value may be null (the null string).
template <class In>
bool missing(const In& in)
{
    if constexpr (std::is_pointer_v<In> && !std::is_same_v<In, BSTR>)
        return in == nullptr;
    else
        return false;
}
// An object passed by value may be nothing; one passed by reference needs the pointer.
template <class In>
bool missing_object(In in)
{
    if constexpr (std::is_pointer_v<std::remove_pointer_t<In>>)
        return in == nullptr;
    else
        return false;
}
inline LONG key_of(LONG key)
{
    return key;
}
inline LONG key_of(const LONG* key)
{
    return *key;
}
template <class I>
I* object_of(I* in)
{
    return in;
}
template <class I>
I* object_of(I** in)
{
    return *in;
}

// A fixed number of indexed Booleans (class flags, handling, qualifiers).
struct FlagSet {
    explicit FlagSet(std::size_t n) : flags(n) {}
    std::vector<Flag> flags;
    std::vector<bool> written = std::vector<bool>(flags.size());
};

// ---- store helpers: one recorded call each ------------------------------------------

// Value write: "<target>.<member> let <value>".
template <class Field, class In>
HRESULT let(HostObject& self, std::string_view member, In in, std::optional<Field>& slot)
{
    if (missing(in)) return E_POINTER;
    Field value;
    assign(value, in);
    Call call(self, member, Access::Let, false, [&] { return std::pair{std::string(), value.trace()}; });
    if (call.failing()) return call.end_failing();
    slot = std::move(value);
    return call.end();
}

// Indexed value write into a keyed store: "<target>.<member>(<key>) let <value>".
template <class Field, class Key, class In>
HRESULT let_at(HostObject& self, std::string_view member, Key key, In in, std::map<LONG, Field>& store)
{
    if (missing(key) || missing(in)) return E_POINTER;
    Field value;
    assign(value, in);
    const LONG k = key_of(key);
    Call call(self, member, Access::Let, false, [&] { return std::pair{int_arg(k), value.trace()}; });
    if (call.failing()) return call.end_failing();
    store[k] = std::move(value);
    return call.end();
}

// Indexed Boolean write into a fixed flag set; an index outside it fails.
template <class Key>
HRESULT let_flag(HostObject& self, std::string_view member, Key key, VARIANT_BOOL in, FlagSet& set)
{
    if (missing(key)) return E_POINTER;
    const LONG k = key_of(key);
    Call call(self, member, Access::Let, false, [&] { return std::pair{int_arg(k), bool_arg(in)}; });
    if (call.failing()) return call.end_failing();
    if (k < 0 || std::size_t(k) >= set.flags.size()) return call.end(DISP_E_BADINDEX);
    set.flags[std::size_t(k)].v = in;
    set.written[std::size_t(k)] = true;
    return call.end();
}

// Object write: "<target>.<member> set <object>"; the slot keeps its own reference.
template <class I, class In>
HRESULT set(HostObject& self, std::string_view member, In in, ComPtr<I>& slot)
{
    if (missing_object(in)) return E_POINTER;
    I* object = object_of(in);
    Call call(self, member, Access::Set, false, [&] { return std::pair{std::string(), object_arg(object)}; });
    if (call.failing()) return call.end_failing();
    slot = ComPtr<I>(object);
    return call.end();
}

// Indexed object write into a keyed store; writing nothing removes the entry.
template <class I, class Key, class In>
HRESULT set_at(HostObject& self, std::string_view member, Key key, In in, std::map<LONG, ComPtr<I>>& store)
{
    if (missing(key) || missing_object(in)) return E_POINTER;
    const LONG k = key_of(key);
    I* object = object_of(in);
    Call call(self, member, Access::Set, false, [&] { return std::pair{int_arg(k), object_arg(object)}; });
    if (call.failing()) return call.end_failing();
    if (object)
        store[k] = ComPtr<I>(object);
    else
        store.erase(k);
    return call.end();
}

// Hands out an object (a new reference) through an out-parameter and records it.
template <class Out>
HRESULT give(Call& call, IUnknown* label_source, Out* object, Out** result)
{
    if (call.give_nothing() || !object) {
        *result = nullptr;
        return call.end(S_OK, "Nothing");
    }
    object->AddRef();
    *result = object;
    return call.end(S_OK, object_arg(label_source));
}

// Object read: "<target>.<member> get -> <object>".
template <class I, class Out>
HRESULT get(HostObject& self, std::string_view member, const ComPtr<I>& slot, Out** result)
{
    if (!result) return E_POINTER;
    *result = nullptr;
    Call call(self, member, Access::Get, true);
    if (call.failing()) return call.end_failing();
    return give<Out>(call, slot.get(), slot.get(), result);
}

// Keyed object read: the entry of that key, or nothing.
template <class I>
HRESULT get_at(HostObject& self, std::string_view member, LONG key, const std::map<LONG, ComPtr<I>>& store, I** result)
{
    if (!result) return E_POINTER;
    *result = nullptr;
    Call call(self, member, Access::Get, true, [&] { return std::pair{int_arg(key), std::string()}; });
    if (call.failing()) return call.end_failing();
    const auto found = store.find(key);
    I* object = found == store.end() ? nullptr : found->second.get();
    return give<I>(call, object, object, result);
}

// Scalar reads: "<target>.<member> get -> <value>".
HRESULT get_text(HostObject& self, std::string_view member, const platform::Bstr& value, BSTR* result);
template <class T>
HRESULT get_number(HostObject& self, std::string_view member, T value, T* result)
{
    if (!result) return E_POINTER;
    Call call(self, member, Access::Get, false);
    if (call.failing()) return call.end_failing();
    *result = value;
    return call.end(S_OK, int_arg(value));
}

// Creates a host object for the host's own use, as interface I.
template <class I, class T, class... Args>
ComPtr<I> make(Args&&... args)
{
    return ComPtr<I>::attach(platform::make_object<T>(std::forward<Args>(args)...).detach());
}

// ---- lists ------------------------------------------------------------------------------

// Where Add(Item, Before, After) puts an item: Before n > 0 before the n-th
// (1-based), else After n > 0 after the n-th, else at the end; clamped to the list.
std::size_t insert_position(std::size_t size, LONG before, LONG after);

// The new-enumerator member: the platform's variant enumerator over the items.
HRESULT enumerate(HostObject& self, DISPID member, VARIANT* result, const std::vector<IDispatch*>& items);

template <class E>
std::vector<IDispatch*> dispatch_items(const std::vector<ComPtr<E>>& items)
{
    std::vector<IDispatch*> out;
    out.reserve(items.size());
    for (const ComPtr<E>& item : items) out.push_back(item.get());
    return out;
}

// An ordered list with Add(Item, Before, After); enumerable.
template <class I, class E>
class OrderedList : public Impl<I> {
public:
    using Impl<I>::Impl;
    HRESULT Add(E** item, LONG* before, LONG* after) override
    {
        if (!item || !before || !after) return E_POINTER;
        Call call(*this, "Add", Access::Call, false, [&] {
            return std::pair{std::string(), args(object_arg(*item), int_arg(*before), int_arg(*after))};
        });
        if (call.failing()) return call.end_failing();
        items.insert(items.begin() + std::ptrdiff_t(insert_position(items.size(), *before, *after)), ComPtr<E>(*item));
        return call.end();
    }
    HRESULT Invoke(DISPID member, WORD, VARIANT*, UINT, VARIANT* result) override
    {
        return enumerate(*this, member, result, dispatch_items(items));
    }
    void describe(Node& node) const override;

    std::vector<ComPtr<E>> items;
};

// An appending list with Add(Item); enumerable.
template <class I, class E>
class AppendList : public Impl<I> {
public:
    using Impl<I>::Impl;
    HRESULT Add(E** item) override
    {
        if (!item) return E_POINTER;
        Call call(*this, "Add", Access::Call, false, [&] { return std::pair{std::string(), object_arg(*item)}; });
        if (call.failing()) return call.end_failing();
        items.emplace_back(*item);
        return call.end();
    }
    HRESULT Invoke(DISPID member, WORD, VARIANT*, UINT, VARIANT* result) override
    {
        return enumerate(*this, member, result, dispatch_items(items));
    }
    void describe(Node& node) const override;

    std::vector<ComPtr<E>> items;
};

// ---- snapshots ---------------------------------------------------------------------------

Node describe_nested(IUnknown* object);
Node leaf(std::string text);
void add(Node& node, std::string key, Node value);
template <class Field>
void add(Node& node, std::string key, const std::optional<Field>& field)
{
    if (field) add(node, std::move(key), leaf(field->trace()));
}
template <class I>
void add(Node& node, std::string key, const ComPtr<I>& object, bool always = false)
{
    if (object || always) add(node, std::move(key), describe_nested(object.get()));
}
void add(Node& node, const std::string& member, const FlagSet& flags);
template <class Field>
void add(Node& node, const std::string& member, const std::map<LONG, Field>& store)
{
    for (const auto& [key, value] : store) add(node, member + "(" + int_arg(key) + ")", leaf(value.trace()));
}
template <class I>
void add(Node& node, const std::string& member, const std::map<LONG, ComPtr<I>>& store)
{
    for (const auto& [key, value] : store) add(node, member + "(" + int_arg(key) + ")", describe_nested(value.get()));
}
template <class E>
void add_items(Node& node, const std::vector<ComPtr<E>>& items)
{
    node.list = true;
    for (std::size_t i = 0; i < items.size(); ++i)
        add(node, "[" + std::to_string(i) + "]", describe_nested(items[i].get()));
}

template <class I, class E>
void OrderedList<I, E>::describe(Node& node) const
{
    add_items(node, items);
}
template <class I, class E>
void AppendList<I, E>::describe(Node& node) const
{
    add_items(node, items);
}

}  // namespace hostsim::detail

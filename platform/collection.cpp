// The name-keyed collection and the variant enumerator.
#include <memory>
#include <new>
#include <vector>

#include "platform/collection.h"
#include "platform/object.h"
#include "platform/text_util.h"
#include "platform/values.h"

namespace {

using platform::Variant;
using Items = std::vector<Variant>;

// Runs a body that reports by status and turns std::bad_alloc, the only exception caught, into
// E_OUTOFMEMORY, so an allocation failure in a vector, string or shared list leaves each interface
// method as a status.
template <class Fn>
HRESULT without_throwing(Fn&& body) noexcept
{
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

// A copy that keeps by-reference values as the same pointers.
HRESULT copy_into(Variant& destination, const VARIANT& source)
{
    return VariantCopy(&destination, &source);
}

// An optional argument counts as omitted when the pointer is null or the value is VT_EMPTY or
// VT_ERROR.
bool is_missing(const VARIANT* argument)
{
    return !argument || argument->vt == VT_EMPTY || argument->vt == VT_ERROR;
}

// Yields copies of the listed variants in order, from a position that each enumerator and each
// clone advances on its own.
class VariantEnumerator final : public platform::Object<IEnumVARIANT> {
public:
    VariantEnumerator(std::shared_ptr<const Items> items, std::size_t position)
        : items_(std::move(items)), position_(position)
    {
    }

    // Copies up to count items from the current position. With 3 items at position 2, Next(2)
    // copies one, sets fetched to 1 and returns S_FALSE. A null fetched is allowed only when
    // asking for one item; on a copy failure the items already copied are cleared.
    HRESULT Next(ULONG count, VARIANT* items, ULONG* fetched) override
    {
        if (fetched) *fetched = 0;
        if (count > 0 && !items) return E_POINTER;
        if (count > 1 && !fetched) return E_POINTER;
        ULONG done = 0;
        for (; done < count && position_ < items_->size(); ++done, ++position_) {
            VariantInit(&items[done]);
            if (const HRESULT hr = VariantCopy(&items[done], &(*items_)[position_]); FAILED(hr)) {
                for (ULONG i = 0; i < done; ++i) VariantClear(&items[i]);
                return hr;
            }
        }
        if (fetched) *fetched = done;
        return done == count ? S_OK : S_FALSE;
    }
    // Moves forward by at most what is left: with 5 items at position 3, Skip(4) stops at 5 and
    // returns S_FALSE.
    HRESULT Skip(ULONG count) override
    {
        const std::size_t left = items_->size() - position_;
        position_ += count < left ? count : left;
        return count <= left ? S_OK : S_FALSE;
    }
    HRESULT Reset() override
    {
        position_ = 0;
        return S_OK;
    }
    // The clone starts at this enumerator's position.
    HRESULT Clone(IEnumVARIANT** copy) override
    {
        if (!copy) return E_POINTER;
        *copy = nullptr;
        return without_throwing([&] {
            *copy = platform::make_object<VariantEnumerator>(items_, position_).detach();
            return S_OK;
        });
    }

private:
    std::shared_ptr<const Items> items_;  // shared by clones, never changed
    std::size_t position_;
};

// Keeps entries in insertion order; each is reached by 1-based position or, when it has one, by
// its key.
class NameKeyedCollection final : public platform::Object<INameKeyedCollection> {
public:
    // The result is initialised first, so it is empty whenever the lookup or the copy fails.
    HRESULT Item(VARIANT* index, VARIANT* item) override
    {
        if (!item) return E_POINTER;
        VariantInit(item);
        return without_throwing([&] {
            std::size_t position;
            if (const HRESULT hr = locate(index, position); FAILED(hr)) return hr;
            return VariantCopy(item, &entries_[position].item);
        });
    }

    // Checks run in order: item copy, key, duplicate key, then placement. Without Before or After
    // the entry goes last; Before=1 puts it first; with 3 entries, After=2 locates index 1, plus
    // one, so it becomes the third. Giving both is E_INVALIDARG.
    HRESULT Add(VARIANT* item, VARIANT* key, VARIANT* before, VARIANT* after) override
    {
        if (!item) return E_POINTER;
        return without_throwing([&] {
            Entry entry;
            if (const HRESULT hr = copy_into(entry.item, *item); FAILED(hr)) return hr;
            if (const HRESULT hr = read_key(key, entry); FAILED(hr)) return hr;
            if (entry.has_key && find_key(entry.key) != entries_.size()) return COLLECTION_E_DUPLICATEKEY;

            std::size_t position = entries_.size();
            if (!is_missing(before) && !is_missing(after)) return E_INVALIDARG;
            if (!is_missing(before) || !is_missing(after)) {
                if (const HRESULT hr = locate(is_missing(before) ? after : before, position); FAILED(hr)) return hr;
                if (is_missing(before)) ++position;
            }
            entries_.insert(entries_.begin() + std::ptrdiff_t(position), std::move(entry));
            return S_OK;
        });
    }

    HRESULT Count(LONG* count) override
    {
        if (!count) return E_POINTER;
        *count = LONG(entries_.size());
        return S_OK;
    }

    // Later entries move down by one, so their positions change.
    HRESULT Remove(VARIANT* index) override
    {
        return without_throwing([&] {
            std::size_t position;
            if (const HRESULT hr = locate(index, position); FAILED(hr)) return hr;
            entries_.erase(entries_.begin() + std::ptrdiff_t(position));
            return S_OK;
        });
    }

    // The enumerator gets its own list of the current items, so a later Add or Remove does not
    // change what it yields.
    HRESULT NewEnum(IUnknown** enumerator) override
    {
        if (!enumerator) return E_POINTER;
        *enumerator = nullptr;
        return without_throwing([&] {
            auto items = std::make_shared<Items>();
            items->reserve(entries_.size());
            for (const Entry& entry : entries_) items->push_back(entry.item);
            auto created = platform::make_object<VariantEnumerator>(std::move(items), 0);
            *enumerator = static_cast<IUnknown*>(created.detach());
            return S_OK;
        });
    }

    // Flags are not looked at. DISPID_VALUE maps to Item only with exactly one argument; any other
    // member or argument count gives DISP_E_MEMBERNOTFOUND.
    HRESULT Invoke(DISPID member, WORD, VARIANT* args, UINT arg_count, VARIANT* result) override
    {
        if (member == DISPID_NEWENUM) {
            if (!result) return E_POINTER;
            VariantInit(result);
            IUnknown* enumerator = nullptr;
            if (const HRESULT hr = NewEnum(&enumerator); FAILED(hr)) return hr;
            result->vt = VT_UNKNOWN;
            result->punkVal = enumerator;
            return S_OK;
        }
        if (member == DISPID_VALUE && arg_count == 1 && args) return Item(&args[0], result);
        return DISP_E_MEMBERNOTFOUND;
    }

private:
    // has_key separates an entry added without a key from one whose key text is empty.
    struct Entry {
        Variant item;
        bool has_key = false;
        std::u16string key;
    };

    // Any coercible value becomes text: a key of 5 is stored as the text "5", so Item("5") finds
    // it while Item(5) means the fifth position.
    static HRESULT read_key(const VARIANT* key, Entry& entry)
    {
        if (is_missing(key)) return S_OK;
        Variant text;
        if (const HRESULT hr = VariantChangeType(&text, key, 0, VT_BSTR); FAILED(hr)) return hr;
        if (text.vt == VT_EMPTY || text.vt == VT_ERROR) return S_OK;  // a by-reference missing key
        entry.has_key = true;
        entry.key.assign(text.bstrVal ? std::u16string_view(text.bstrVal, SysStringLen(text.bstrVal))
                                      : std::u16string_view());
        return S_OK;
    }

    // Linear search comparing ASCII letters without case; returns entries_.size() when no keyed
    // entry matches.
    std::size_t find_key(std::u16string_view key) const
    {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].has_key && platform::detail::equal_ascii_nocase(std::u16string_view(entries_[i].key), key))
                return i;
        return entries_.size();
    }

    // A 1-based position (any number) or a key text, to a 0-based position.
    HRESULT locate(const VARIANT* index, std::size_t& position) const
    {
        if (!index) return E_POINTER;
        Variant value;
        // By-reference indexes are read through first. Text is always a key lookup, even numeric
        // text; anything else is coerced to I4, so 2.5 rounds half to even to 2, and 0 or Count+1
        // give DISP_E_BADINDEX.
        if (const HRESULT hr = VariantCopyInd(&value, index); FAILED(hr)) return hr;
        if (value.vt == VT_BSTR) {
            position = find_key(value.bstrVal ? std::u16string_view(value.bstrVal, SysStringLen(value.bstrVal))
                                              : std::u16string_view());
            return position < entries_.size() ? S_OK : DISP_E_BADINDEX;
        }
        Variant number;
        if (const HRESULT hr = VariantChangeType(&number, &value, 0, VT_I4); FAILED(hr)) return hr;
        if (number.lVal < 1 || std::size_t(number.lVal) > entries_.size()) return DISP_E_BADINDEX;
        position = std::size_t(number.lVal) - 1;
        return S_OK;
    }

    std::vector<Entry> entries_;
};

// The platform's own class object: static, so its references are not counted.
class CollectionClass final : public IClassFactory {
public:
    HRESULT QueryInterface(REFIID riid, void** object) override
    {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (riid != IUnknown::iid && riid != IClassFactory::iid) return E_NOINTERFACE;
        *object = static_cast<IClassFactory*>(this);
        return S_OK;
    }
    // The counts are constant because this object lives inside a static registration and is never
    // deleted through Release, so the table's AddRef on registration and Release on revocation
    // change nothing.
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }
    HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** object) override
    {
        if (!object) return E_POINTER;
        *object = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        return without_throwing(
            [&] { return platform::make_object<NameKeyedCollection>()->QueryInterface(riid, object); });
    }
    HRESULT LockServer(BOOL) override { return S_OK; }
};

// Makes the collection creatable as soon as the platform library is loaded.
struct CollectionClassRegistration {
    CollectionClass class_object;
    DWORD cookie = 0;
    // Runs at static initialisation and unload. If registration fails the cookie stays 0, which no
    // registration gets since cookies start at 1, so the revoke in the destructor only returns
    // E_INVALIDARG.
    CollectionClassRegistration() { CoRegisterClassObject(CLSID_NameKeyedCollection, &class_object, &cookie); }
    ~CollectionClassRegistration() { CoRevokeClassObject(cookie); }
} collection_class_registration;

}  // namespace

// Each input is copied into a list made with count empty variants; if a copy fails its status is
// returned and the partial list is dropped. The enumerator starts at the first item.
HRESULT CreateVariantEnumerator(const VARIANT* items, ULONG count, IEnumVARIANT** enumerator)
{
    if (!enumerator) return E_POINTER;
    *enumerator = nullptr;
    if (count > 0 && !items) return E_POINTER;
    return without_throwing([&] {
        auto copies = std::make_shared<Items>(count);
        for (ULONG i = 0; i < count; ++i)
            if (const HRESULT hr = copy_into((*copies)[i], items[i]); FAILED(hr)) return hr;
        *enumerator = platform::make_object<VariantEnumerator>(std::move(copies), 0).detach();
        return S_OK;
    });
}

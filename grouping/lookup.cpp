// The array-and-collection lookup engine. The host calls run in a fixed
// order: define and resolve the array, its generic view, the index variable's
// value (where the index is one), the array view, ArrayElement, the element
// test; then the element's collection view, CollectionMember, the member
// test, the found item's reference and its kind.
#include "grouping/lookup.h"

#include "frame/host_calls.h"
#include "frame/references.h"

namespace pelmora {

using platform::Bstr;
using platform::Variant;

std::u16string reference_error(const SourcePosition& at, std::u16string_view text)
{
    auto right_aligned = [](int number, std::size_t width) {
        std::u16string digits;
        const bool negative = number < 0;
        long rest = negative ? -static_cast<long>(number) : number;
        do {
            digits.insert(digits.begin(), static_cast<char16_t>(u'0' + rest % 10));
            rest /= 10;
        } while (rest != 0);
        if (negative) digits.insert(digits.begin(), u'-');
        if (digits.size() < width) digits.insert(0, width - digits.size(), u' ');
        return digits;
    };
    std::u16string message(at.source);
    message += u':';
    message += right_aligned(at.line, 4);
    message += u',';
    message += right_aligned(at.column, 3);
    message += u": ";
    message += text;
    return message;
}

namespace {

// The log is fetched anew for every message.
void complain(IDDComponentModel* component_model, const SourcePosition& at, std::u16string_view text)
{
    const ComPtr<IDDMessageLog> log = get<IDDMessageLog>(component_model, &IDDComponentModel::get_MessageLog);
    Bstr message(reference_error(at, text));
    check(log->AddMessage(message.ref()));
}

template <class T>
T* need_owner(T* owner)
{
    if (!owner) throw HostFailure{missing_object_status};
    return owner;
}

// A kernel call whose result may be no object; the caller tests it.
template <class... Args, class... Given>
ComPtr<IDispatch> ask_kernel(IDDKernel* kernel, HRESULT (IDDKernel::*member)(Args...), Given&&... args)
{
    ComPtr<IDispatch> out;
    check((kernel->*member)(std::forward<Given>(args)..., out.put()));
    return out;
}

// An element or member the host found, as its generic view; null when none.
ComPtr<IDDItem> found_item(const ComPtr<IDispatch>& found)
{
    return found ? as<IDDItem>(found) : ComPtr<IDDItem>();
}

LONG kind_of(IDDReference* reference)
{
    LONG kind = 0;
    check(reference->get_Kind(&kind));
    return kind;
}

ComPtr<IDDReference> reference_of(const ComPtr<IDDItem>& item)
{
    return get<IDDReference>(item.get(), &IDDItem::get_Reference);
}

class PathRun {
public:
    PathRun(IDDKernel* kernel, IDDComponentModel* component_model, const Lookup& path)
        : kernel_(need_owner(kernel)), component_model_(component_model), path_(path)
    {
    }

    ComPtr<IDDReference> run()
    {
        const ComPtr<IDDItem> element = find_element();
        if (!element) return nullptr;
        if (path_.element_accepts.tests() && !path_.element_accepts.accepts(kind_of(reference_of(element).get()))) {
            complain(component_model_, path_.element_at, path_.element_accepts.refusal);
            return nullptr;
        }
        if (!path_.member) return accepted_reference(element);

        // The collection view goes to CollectionMember as it is; only its absence ends the build.
        const ComPtr<IDispatch> collection = get<IDispatch>(element.get(), &IDDItem::get_Collection);
        if (path_.head == ArrayHead::Tested) as<IDDCollection>(collection);  // taken as a collection there
        Variant member{std::u16string_view(path_.member)};
        IDispatch* raw_collection = collection.get();
        const ComPtr<IDDItem> found =
            found_item(ask_kernel(kernel_, &IDDKernel::CollectionMember, &raw_collection, &member));
        if (!found) {
            complain(component_model_, path_.at, evaluates_to_nothing);
            return nullptr;
        }
        return accepted_reference(found);
    }

private:
    // The element's generic view, or null after its failure has been dealt with.
    ComPtr<IDDItem> find_element()
    {
        const ComPtr<IDDReference> array_reference = define_reference(path_.array, DDItemKind::ItemArray);
        IDDReference* raw_reference = array_reference.get();
        const ComPtr<IDispatch> resolved = ask_kernel(kernel_, &IDDKernel::ResolveArray, &raw_reference);

        ComPtr<IDispatch> array;
        if (path_.head == ArrayHead::Tested) {
            if (!resolved) return nullptr;
            as<IDDArray>(resolved);
            array = resolved;
        }
        ComPtr<IDDItem> array_view;
        if (path_.head == ArrayHead::Viewed)
            array_view = get<IDDItem>(as<IDDArray>(resolved).get(), &IDDArray::get_Item);

        Variant index = element_index();
        if (path_.head == ArrayHead::Viewed) array = get<IDispatch>(array_view.get(), &IDDItem::get_Array);

        IDispatch* raw_array = array.get();
        ComPtr<IDDItem> element = found_item(ask_kernel(kernel_, &IDDKernel::ArrayElement, &raw_array, &index));
        if (!element && path_.head == ArrayHead::Viewed) complain(component_model_, path_.at, evaluates_to_nothing);
        return element;
    }

    Variant element_index()
    {
        if (!path_.index.variable) return Variant{SHORT{path_.index.constant}};
        const ComPtr<IDDReference> reference = define_reference(path_.index.variable, DDItemKind::Variable);
        IDDReference* raw = reference.get();
        const ComPtr<IDDVariable> variable =
            as<IDDVariable>(get<IDispatch>(kernel_, &IDDKernel::ResolveVariable, &raw));
        Variant value;
        check(variable->get_Value(&value));
        return value;
    }

    // The item's own reference, when its kind is accepted.
    ComPtr<IDDReference> accepted_reference(const ComPtr<IDDItem>& item)
    {
        ComPtr<IDDReference> reference = reference_of(item);
        if (path_.accepts.tests() && !path_.accepts.accepts(kind_of(reference.get()))) {
            complain(component_model_, path_.at, path_.accepts.refusal);
            return nullptr;
        }
        return reference;
    }

    IDDKernel* kernel_;
    IDDComponentModel* component_model_;
    const Lookup& path_;
};

}  // namespace

ComPtr<IDDReference> look_up(IDDKernel* kernel, IDDComponentModel* component_model, const Lookup& path)
{
    return PathRun(kernel, component_model, path).run();
}

std::u16string look_up_name(IDDKernel* kernel, IDDComponentModel* component_model, const Lookup& path)
{
    const ComPtr<IDDReference> found = look_up(kernel, component_model, path);
    if (!found) return std::u16string(nothing_name);
    Bstr name;
    check(found->get_Name(name.put()));
    return std::u16string(name.view());
}

}  // namespace pelmora

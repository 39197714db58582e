// The command recipe engine.
#include "commands/command_recipe.h"

#include <ranges>

#include "frame/host_calls.h"
#include "frame/references.h"
#include "host/codes.h"

namespace pelmora {

using platform::Bstr;
using platform::Variant;

namespace {

// Fills one host command object from a CommandDescription. It sets the number and operation, then
// one transaction with its request and reply item lists, then the response codes, in that order.
class CommandRecipe {
public:
    CommandRecipe(IDDKernel* kernel, IDDComponentModel* component_model, IDDCommand* command)
        : kernel_(kernel), component_model_(component_model), command_(command)
    {
    }

    void build(const CommandDescription& description)
    {
        check(command_->put_Number(description.number));
        check(command_->put_Operation(to_code(description.operation)));

        ComPtr<IDDTransaction> transaction = create<IDDTransaction>(CLSID_DDTransaction);
        // The command carries this single transaction, numbered 0.
        check(transaction->put_Number(0));

        // The empty list has to be attached before the loop, because insert_front fetches it back
        // through get_Request to add into it.
        check(transaction->putref_Request(create<IDDDataItems>(CLSID_DDDataItems).get()));
        // Every item goes to the front, so walking the description backwards keeps its own order.
        // For request a, b, c the list grows as [c], then [b, c], then [a, b, c].
        for (const DataItem& item : std::views::reverse(description.request))
            insert_front(transaction.get(), &IDDTransaction::get_Request, data_item(item));

        check(transaction->putref_Reply(create<IDDDataItems>(CLSID_DDDataItems).get()));
        for (const DataItem& item : std::views::reverse(description.reply))
            insert_front(transaction.get(), &IDDTransaction::get_Reply, data_item(item));
        // These two are inserted after the described reply items, each at the front, so they end
        // up leading the reply. For reply x, y the result is response_code, device_status, x, y.
        insert_front(transaction.get(), &IDDTransaction::get_Reply, data_item(variable_item(u"device_status")));
        insert_front(transaction.get(), &IDDTransaction::get_Reply, data_item(variable_item(u"response_code")));

        // Add takes the address of a pointer, so the raw pointer is copied into a local first.
        IDDTransaction* raw_transaction = transaction.get();
        check(get<IDDTransactions>(command_, &IDDCommand::get_Transactions)->Add(&raw_transaction));

        check(command_->putref_ResponseCodes(create<IDDResponseCodes>(CLSID_DDResponseCodes).get()));
        for (const ResponseCode& code : description.response_codes) {
            ComPtr<IDDResponseCode> made = create<IDDResponseCode>(CLSID_DDResponseCode);
            check(made->put_Value(code.value));
            check(made->put_Type(to_code(code.type)));
            check(made->put_Description(Bstr(code.text).get()));
            // Help is always set to an empty string, and only the description comes from the
            // ResponseCode.
            check(made->put_Help(Bstr(u"").get()));
            IDDResponseCode* raw_code = made.get();
            check(get<IDDResponseCodes>(command_, &IDDCommand::get_ResponseCodes)->Add(&raw_code));
        }
    }

private:
    // Puts the item in front of the list the transaction holds now.
    static void insert_front(IDDTransaction* transaction, HRESULT (IDDTransaction::*list)(IDDDataItems**),
                             ComPtr<IDDDataItem> item)
    {
        LONG before = 1, after = 0;
        IDDDataItem* raw = item.get();
        check(get<IDDDataItems>(transaction, list)->Add(&raw, &before, &after));
    }

    ComPtr<IDDDataItem> data_item(const DataItem& item)
    {
        ComPtr<IDDDataItem> made = create<IDDDataItem>(CLSID_DDDataItem);
        // A constant item gets only a type and a value stored as a SHORT variant. It returns
        // before the mask and the info and index flags, which are written for references only.
        if (item.shape == DataItem::Shape::Constant) {
            check(made->put_ItemType(to_code(DDDataItemType::Constant)));
            Variant value{SHORT{item.constant}};
            check(made->put_Constant(value));
            return made;
        }
        check(made->put_ItemType(to_code(DDDataItemType::Reference)));
        // A path that finds nothing leaves the item in place without a reference.
        ComPtr<IDDReference> reference = item.shape == DataItem::Shape::Variable
                                             ? define_reference(item.variable, DDItemKind::Variable)
                                             : look_up(kernel_, component_model_, item.lookup);
        check(made->putref_Reference(reference.get()));
        check(made->put_Mask(item.mask));
        // The flags are written only when they are true. Otherwise the item keeps the state it was
        // created with.
        if (item.is_info) check(made->put_IsInfo(VARIANT_TRUE));
        if (item.is_index) check(made->put_IsIndex(VARIANT_TRUE));
        return made;
    }

    // These pointers are not owned. kernel_ and component_model_ are used only to resolve lookup
    // paths.
    IDDKernel* kernel_;
    IDDComponentModel* component_model_;
    IDDCommand* command_;
};

}  // namespace

HRESULT build_command(IDDKernel* Kernel, IDDComponentModel* ComponentModel, IDDCommand** Obj,
                      const CommandDescription& command)
{
    return guarded([&] {
        // A null Obj, or a null object inside it, is raised as HostFailure with
        // missing_object_status inside guarded, whose result this function returns.
        if (!Obj || !*Obj) throw HostFailure{missing_object_status};
        CommandRecipe(Kernel, ComponentModel, *Obj).build(command);
    });
}

}  // namespace pelmora

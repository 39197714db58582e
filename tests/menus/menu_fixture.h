// A small description around menus and edit displays: `dynamic_variables`
// whose element 1 is the collection `flow_rate`, whose members name items of
// every kind, all changeable by the test. Menus and edit displays under test
// join it with their builders, made-up or real, and are built on the
// in-memory host by name.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "frame/catalogue.h"
#include "frame/host_calls.h"
#include "platform/object.h"
#include "tests/hostsim/fake_model.h"
#include "tests/support/component_fixture.h"
#include "tests/variables/host_snapshot.h"

namespace menus_test {

using pelmora_test::ComponentHost;

struct Target {
    std::u16string name;
    DDItemKind kind;
};

// What the host finds behind `dynamic_variables[1]`, read at every build.
struct Grouping {
    bool element_1 = true;
    std::map<std::u16string, Target> members{
        {u"DIGITAL_VALUE", {u"flow_value", DDItemKind::Variable}},
        {u"ANALOG_VALUE", {u"flow_analog_value", DDItemKind::Variable}},
        {u"LOWER_RANGE_VALUE", {u"flow_lower_range_value", DDItemKind::Variable}},
        {u"UPPER_RANGE_VALUE", {u"flow_upper_range_value", DDItemKind::Variable}},
        {u"DIGITAL_UNITS", {u"flow_units", DDItemKind::Variable}},
        {u"LOWER_SENSOR_LIMIT", {u"flow_lower_sensor_limit", DDItemKind::Variable}},
        {u"UPPER_SENSOR_LIMIT", {u"flow_upper_sensor_limit", DDItemKind::Variable}},
    };
};

// Items a member may name besides the variables above, one of each kind.
inline const Target other_items[] = {
    {u"some_menu", DDItemKind::Menu},
    {u"some_display", DDItemKind::EditDisplay},
    {u"some_method", DDItemKind::Method},
    {u"some_command", DDItemKind::Command},
    {u"some_unit_relation", DDItemKind::UnitRelation},
    {u"some_refresh_relation", DDItemKind::RefreshRelation},
    {u"some_write_as_one", DDItemKind::WriteAsOneRelation},
    {u"some_array", DDItemKind::ItemArray},
    {u"some_collection", DDItemKind::Collection},
};

// A builder of the component, as the stand-in data model calls it.
template <class Item>
hostsim_test::FakeModel::Builder routine(pelmora::Builder<Item> build)
{
    return [build](IDDKernel* kernel, IDDComponentModel* component_model, IDispatch* obj) {
        ComPtr<Item> item;
        if (FAILED(ComPtr<IDispatch>(obj).query(item))) return E_NOINTERFACE;
        Item* raw = item.get();
        return build(kernel, component_model, &raw);
    };
}

class MenuHost {
public:
    MenuHost() : model_(platform::make_object<hostsim_test::FakeModel>())
    {
        using pelmora::check;
        using pelmora::create;
        model_->item(u"dynamic_variables", DDItemKind::ItemArray,
                     [this](IDDKernel*, IDDComponentModel*, IDispatch* obj) {
                         return pelmora::guarded([&] {
                             ComPtr<IDDArray> array = pelmora::as<IDDArray>(ComPtr<IDispatch>(obj));
                             ComPtr<IDDArrayElements> elements = create<IDDArrayElements>(CLSID_DDArrayElements);
                             if (grouping.element_1) {
                                 ComPtr<IDDArrayElement> element = create<IDDArrayElement>(CLSID_DDArrayElement);
                                 check(element->put_Index(1));
                                 check(element->putref_Reference(
                                     hostsim_test::reference(u"flow_rate", DDItemKind::Collection).get()));
                                 IDDArrayElement* raw = element.get();
                                 LONG before = 0, after = 0;
                                 check(elements->Add(&raw, &before, &after));
                             }
                             check(array->putref_Elements(elements.get()));
                         });
                     });
        model_->item(u"flow_rate", DDItemKind::Collection, [this](IDDKernel*, IDDComponentModel*, IDispatch* obj) {
            return pelmora::guarded([&] {
                ComPtr<IDDCollection> collection = pelmora::as<IDDCollection>(ComPtr<IDispatch>(obj));
                ComPtr<IDDCollectionMembers> members = create<IDDCollectionMembers>(CLSID_DDCollectionMembers);
                for (const auto& [name, target] : grouping.members) {
                    ComPtr<IDDCollectionMember> member = create<IDDCollectionMember>(CLSID_DDCollectionMember);
                    check(member->put_Name(platform::Bstr(name).get()));
                    check(member->putref_Reference(hostsim_test::reference(target.name, target.kind).get()));
                    IDDCollectionMember* raw = member.get();
                    check(members->Add(&raw));
                }
                check(collection->putref_Members(members.get()));
            });
        });
        for (const auto& [member, target] : Grouping{}.members) model_->item(target.name, target.kind);
        for (const Target& target : other_items) model_->item(target.name, target.kind);
    }

    void menu(std::u16string name, pelmora::Builder<IDDMenu> build)
    {
        model_->item(std::move(name), DDItemKind::Menu, routine(build));
    }
    void edit_display(std::u16string name, pelmora::Builder<IDDEditDisplay> build)
    {
        model_->item(std::move(name), DDItemKind::EditDisplay, routine(build));
    }

    // Registers everything on a fresh host; call once, after the items.
    void start()
    {
        component_ = std::make_unique<ComponentHost>(ComPtr<IDDDataModel>(model_.get()));
        ASSERT_EQ(component_->init_all(), S_OK);
    }

    // Changes what the host finds; the host builds a collection once, so it is built again here.
    void regroup(const Grouping& changed)
    {
        grouping = changed;
        ASSERT_EQ(component_->build(u"flow_rate", DDItemKind::Collection), S_OK);
        host().clear_messages();
    }

    ComponentHost& component() { return *component_; }
    hostsim::Host& host() { return component_->host(); }

    Grouping grouping;

private:
    ComPtr<hostsim_test::FakeModel> model_;
    std::unique_ptr<ComponentHost> component_;
};

// One entry of a built list as the host holds it: what its reference names
// (`Variable "tag"`, or `Nothing`) and the qualifiers set True.
struct Shown {
    std::string reference;
    std::set<long> qualifiers;
    bool operator==(const Shown&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Shown& shown)
{
    out << shown.reference << " {";
    for (long q : shown.qualifiers) out << ' ' << q;
    return out << " }";
}

// The entries of a list member ("Items", "EditItems", "DisplayItems") of a
// snapshot; an entry without reference reads Nothing.
inline std::vector<Shown> shown_entries(const hostsim::Node& built, std::string_view list)
{
    static const std::regex label("^DDReference#[0-9]+ ");
    std::vector<Shown> out;
    const hostsim::Node* entries = pelmora_test::member(built, list);
    if (!entries) return out;
    for (const auto& [position, entry] : entries->members) {
        const hostsim::Node* reference = pelmora_test::member(entry, "Reference");
        std::set<long> qualifiers;
        for (long index : pelmora_test::keys(entry, "Qualifier"))
            if (pelmora_test::text(entry, {"Qualifier(" + std::to_string(index) + ")"}) == "True")
                qualifiers.insert(index);
        out.push_back(
            {reference ? std::regex_replace(reference->text, label, "") : std::string("Nothing"), qualifiers});
    }
    return out;
}

// `Variable "tag"`: how a reference to the item reads in a Shown.
inline std::string names(DDItemKind kind, std::u16string_view name)
{
    return std::string(hostsim::kind_name(kind)) + " " + pelmora_test::as_shown(name);
}

}  // namespace menus_test

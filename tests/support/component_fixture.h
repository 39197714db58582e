// The component as a host sees it, for every test that drives it: its data
// model made through its class object, and an in-memory host that holds it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "hostsim/hostsim.h"

namespace pelmora_test {

// A new DDDataModel, asked from the component's class object as a host would.
ComPtr<IDDDataModel> make_data_model();

// An in-memory host holding one data model (the component's unless another is given).
class ComponentHost {
public:
    ComponentHost();
    explicit ComponentHost(ComPtr<IDDDataModel> model);

    hostsim::Host& host() { return *host_; }
    IDDDataModel* model() const { return model_.get(); }

    HRESULT init_all() { return host_->init_all(); }
    HRESULT build(std::u16string_view name, DDItemKind kind = DDItemKind::Variable) { return host_->build(name, kind); }
    // The registered object in full, as it stands now.
    hostsim::Node snapshot(std::u16string_view name, DDItemKind kind = DDItemKind::Variable) const;
    // The recorder's lines of one build; the build's status goes to `status` when given.
    std::vector<std::string> trace(std::u16string_view name, DDItemKind kind = DDItemKind::Variable,
                                   HRESULT* status = nullptr);

private:
    ComPtr<IDDDataModel> model_;
    std::unique_ptr<hostsim::Host> host_;  // after the model: goes first
};

// A test with the component registered on a fresh host.
class ComponentTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(component.init_all(), S_OK); }

    ComponentHost component;
};

}  // namespace pelmora_test

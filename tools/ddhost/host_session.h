// A loaded component with an in-memory host that has run the Init
// operations in the host's order: the start of every catalogue subcommand.
#pragma once

#include <memory>
#include <string>

#include "hostsim/hostsim.h"
#include "tools/ddhost/component_loader.h"
#include "tools/ddhost/errors.h"

namespace ddhost {

class HostSession {
public:
    // Throws Failure when the component does not load or an Init operation fails.
    explicit HostSession(const std::string& component_path);
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    hostsim::Host& host() { return *host_; }

private:
    // Declared in the order they are made; they go in the reverse order.
    Component component_;
    ComPtr<IDDDataModel> model_;
    std::unique_ptr<hostsim::Host> host_;
};

}  // namespace ddhost

/*
 * Loads the component, creates its data model, wraps it in a simulated host, and runs each Init
 * operation in init_order, throwing at the first one that fails.
 */
#include "tools/ddhost/host_session.h"

#include <string>

namespace ddhost {

HostSession::HostSession(const std::string& component_path)
    : component_(component_path), model_(component_.create_data_model())
{
    host_ = std::make_unique<hostsim::Host>(model_.get());
    for (const hostsim::InitKind kind : hostsim::init_order) {
        const HRESULT hr = host_->init(kind);
        if (FAILED(hr)) throw Failure(std::string(hostsim::init_name(kind)) + " failed: " + status_name(hr));
    }
}

HostSession::~HostSession() = default;

}  // namespace ddhost

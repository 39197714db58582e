// The least host that registration, name dispatch and builds need, for
// benchmarks: every call accepts what it is given and drops it, so what is
// timed is the component (and the platform's object creation), not the host.
//
// While a Host lives, the 36 host classes are registered with the platform;
// their objects store nothing. Every getter and resolution hands out one
// shared object of its kind (a variable's type, a command's transactions,
// the item view, the resolved variable, ...), every list is empty when walked,
// and every value read is empty. The item table and the two reference lists
// only count what they are given. Method contexts are not given: bodies do
// not run here. Objects the component keeps must not outlive the Host.
#pragma once

#include <cstdint>
#include <memory>

#include "host/interfaces.h"

namespace nullhost {

class Host {
public:
    Host();
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    IDDKernel* kernel() const;
    IDDComponentModel* component_model() const;
    IDDReferenceList* command_list() const;
    IDDReferenceList* relation_list() const;

    // What the component handed over so far, to tell a run that did its work.
    std::uint64_t items_added() const;
    std::uint64_t references_listed() const;  // both lists together

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace nullhost

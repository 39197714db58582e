// The least host that registration and name dispatch need, for benchmarks:
// every call accepts what it is given and drops it, so what is timed is the
// component (and the platform's object creation), not the host.
//
// While a Host lives, the reference class and the ten item classes are
// registered with the platform. Their objects store nothing; every item's
// get_Item gives the one shared item view. The item table and the two
// reference lists only count what they are given. Anything a host would have
// to look up or make (resolutions, the message log, method contexts, types)
// fails with E_NOTIMPL.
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

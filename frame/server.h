// The server itself: the module the component lives in, and the count of
// what keeps it loaded (live objects of the component and locks on its
// class objects), which DllCanUnloadNow reads.
#pragma once

#include "platform/module.h"

namespace pelmora {

// The module that holds the component's code.
HMODULE server_module();

void server_lock();
void server_unlock();
// True while no component object and no lock remain.
bool server_can_unload();

// Base of every object the component hands out: counts it while it lives.
class ServerObject {
protected:
    ServerObject() { server_lock(); }
    ServerObject(const ServerObject&) = delete;
    ServerObject& operator=(const ServerObject&) = delete;
    ~ServerObject() { server_unlock(); }
};

}  // namespace pelmora

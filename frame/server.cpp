#include "frame/server.h"

#include <atomic>

namespace pelmora {

namespace {

// Objects and class-object locks alive right now. Objects are apartment-bound,
// but a host may release them from anywhere, so the count is atomic.
std::atomic<long> live_count{0};

// Any address inside this module names the module.
const char module_anchor = 0;

}  // namespace

HMODULE server_module()
{
    return ModuleFromAddress(&module_anchor);
}

void server_lock()
{
    ++live_count;
}
void server_unlock()
{
    --live_count;
}
bool server_can_unload()
{
    return live_count.load() == 0;
}

}  // namespace pelmora

// The flowmeter's own variables: not built yet. Each routine leaves the object as the host gave it.
#include "frame/builders.h"

namespace pelmora {

// Variables

}  // namespace pelmora

// A dispatch object that counts the live instances, to see that copies and
// clears hand references over correctly.
#pragma once

#include "platform/object.h"

namespace platform_test {

class TrackedObject final : public platform::Object<IDispatch> {
public:
    static inline int alive = 0;
    TrackedObject() { ++alive; }
    ~TrackedObject() override { --alive; }
};

}  // namespace platform_test

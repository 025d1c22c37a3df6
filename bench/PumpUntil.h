#pragma once
// Waiting inside a measured step: events are handled until the step's work shows, without a
// timer of its own, which would add its wait to the step.

#include "ui/testing/UiTest.h"

namespace bench {

// Handles events until done() holds; false when it does not within the bound.
template <class F> bool PumpUntil(F done) {
    for (int i = 0; i < 100000 && !done(); ++i)
        ui::testing::ProcessEvents();
    return done();
}

} // namespace bench

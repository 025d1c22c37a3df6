#pragma once
// Every entry from Qt into the layer (paint, input, timer, idle, posted message, menu) runs
// under this guard: nothing thrown may cross into Qt's event loop, where it would end the
// program, so whatever it is, it is reported and the program goes on.

#include "ui/base/Exception.h"

namespace ui::qt {

template <class F> void Guarded(F&& f) {
    try {
        f();
    } catch (...) {
        ReportCurrentException();
    }
}

} // namespace ui::qt

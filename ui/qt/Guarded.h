#pragma once
// Every entry from Qt into the layer (paint, input, timer, idle, posted message, menu) runs
// under this guard: an exception must never cross into Qt's event loop, so it is reported
// and the program goes on.

#include "ui/base/Exception.h"

#include <exception>

namespace ui::qt {

template <class F> void Guarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        ReportException(e);
    }
}

} // namespace ui::qt

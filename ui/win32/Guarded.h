#pragma once
// Every entry from Windows into the layer (a window's messages, and through them paint, input,
// timers, posted work, menus, idle) runs under this guard: an exception must not unwind through the
// system's frames between the message loop and a window procedure, so whatever it is, it is
// reported and the program goes on.

#include "ui/base/Exception.h"

namespace ui::win32 {

template <class F> void Guarded(F&& f) {
    try {
        f();
    } catch (...) {
        ReportCurrentException();
    }
}

} // namespace ui::win32

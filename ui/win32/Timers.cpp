#include "ui/win32/Timers.h"

#include <algorithm>

namespace ui::win32 {

Timers::Timers(std::function<void(uintptr_t id)> tick) : FTick(std::move(tick)) {
    Create(0, 0, HWND_MESSAGE);
}

// SetTimer on a timer that runs already starts it anew with the period.
bool Timers::Start(uintptr_t id, int periodMs) {
    const UINT period = static_cast<UINT>(std::max(periodMs, USER_TIMER_MINIMUM));
    if (!SetTimer(Hwnd(), id, period, nullptr)) {
        Stop(id);
        return false;
    }
    FRunning.insert(id);
    return true;
}

void Timers::Stop(uintptr_t id) {
    if (FRunning.erase(id))
        KillTimer(Hwnd(), id);
}

bool Timers::Running(uintptr_t id) const {
    return FRunning.contains(id);
}

// A tick that was queued before its timer stopped is dropped.
LRESULT Timers::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg != WM_TIMER)
        return Window::Handle(msg, wParam, lParam);
    if (Running(wParam))
        FTick(wParam);
    return 0;
}

} // namespace ui::win32

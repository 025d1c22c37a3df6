#pragma once
// The timers of one owner, on a message-only window of the owner's own: the system numbers a
// window's timers by the numbers the window gives them, so the owner's numbers serve as they are,
// and destroying the window stops them all.

#include "ui/core/CoreBackend.h"
#include "ui/win32/Window.h"

#include <functional>
#include <set>

namespace ui::win32 {

class Timers : public Window, public TTimers {
public:
    explicit Timers(std::function<void(uintptr_t id)> tick);

    bool Start(uintptr_t id, int periodMs) override;
    void Stop(uintptr_t id) override;
    bool Running(uintptr_t id) const override;

protected:
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    std::function<void(uintptr_t)> FTick;
    std::set<uintptr_t> FRunning;
};

} // namespace ui::win32

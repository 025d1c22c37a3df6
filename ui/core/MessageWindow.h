#pragma once
// A hidden window that only receives messages, for a component that needs a timer of its
// own: each tick of a timer arrives as WM_TIMER (WParam the timer's number) at the handler,
// on the user-interface thread, through the ordinary event loop.

#include "ui/base/Messages.h"
#include "ui/core/CoreBackend.h"

#include <functional>
#include <memory>

namespace ui {

class TMessageWindow {
public:
    using THandler = std::function<void(TMessage& message)>;
    explicit TMessageWindow(THandler handler);
    // Stops every timer.
    ~TMessageWindow();
    TMessageWindow(const TMessageWindow&) = delete;
    TMessageWindow& operator=(const TMessageWindow&) = delete;

    // Starts timer id with the period, or starts it anew; false when the system cannot give
    // a timer.
    bool SetTimer(uintptr_t id, int periodMs);
    // Stops timer id; nothing when it does not run.
    void KillTimer(uintptr_t id);
    bool TimerRunning(uintptr_t id) const;

private:
    std::unique_ptr<TTimers> FTimers;
};

} // namespace ui

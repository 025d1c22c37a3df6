/*
 * Wraps the backend's timers: the handler moves into their callback, which builds a fresh message
 * for each tick, and the other methods pass the timer's id straight through.
 */
#include "ui/core/MessageWindow.h"

namespace ui {

TMessageWindow::TMessageWindow(THandler handler)
    : FTimers(CoreBackend().NewTimers([handler = std::move(handler)](uintptr_t id) {
          TMessage message{WM_TIMER, static_cast<intptr_t>(id), 0, 0};
          handler(message);
      })) {}

TMessageWindow::~TMessageWindow() = default;

bool TMessageWindow::SetTimer(uintptr_t id, int periodMs) {
    return FTimers->Start(id, periodMs);
}

void TMessageWindow::KillTimer(uintptr_t id) {
    FTimers->Stop(id);
}

bool TMessageWindow::TimerRunning(uintptr_t id) const {
    return FTimers->Running(id);
}

} // namespace ui

#pragma once
// Work posted to run through the message loop: each task waits in a queue of its own, and a message
// to a hidden window stands for it in the thread's queue, so that the tasks run in the order they
// were posted, among the other messages, once the message being handled now is done.
//
// The window is a hidden top-level one rather than a message-only one: only top-level windows hear
// the system's broadcasts (WM_SYSCOLORCHANGE), which it passes on.

#include "ui/win32/Window.h"

#include <deque>
#include <functional>
#include <mutex>

namespace ui::win32 {

class PostedTasks : public Window {
public:
    // systemColorsChanged: what WM_SYSCOLORCHANGE calls.
    explicit PostedTasks(std::function<void()> systemColorsChanged);
    ~PostedTasks() override;

    void Post(std::function<void()> task);

protected:
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void RunNext();

    std::function<void()> FSystemColorsChanged;
    std::mutex FLock; // another thread may post
    std::deque<std::function<void()>> FTasks;
};

} // namespace ui::win32

#include "ui/win32/PostedTasks.h"

namespace ui::win32 {

namespace {

constexpr UINT WM_RUNTASK = WM_APP + 1;

} // namespace

PostedTasks::PostedTasks(std::function<void()> systemColorsChanged)
    : FSystemColorsChanged(std::move(systemColorsChanged)) {
    Create(WS_EX_TOOLWINDOW, WS_POPUP, nullptr);
}

PostedTasks::~PostedTasks() = default;

void PostedTasks::Post(std::function<void()> task) {
    {
        const std::lock_guard lock(FLock);
        FTasks.push_back(std::move(task));
    }
    PostMessageW(Hwnd(), WM_RUNTASK, 0, 0);
}

// One task for each message: a task that runs a nested message loop (a modal box) lets the ones
// after it run there, still in order.
void PostedTasks::RunNext() {
    std::function<void()> task;
    {
        const std::lock_guard lock(FLock);
        if (FTasks.empty())
            return;
        task = std::move(FTasks.front());
        FTasks.pop_front();
    }
    task();
}

LRESULT PostedTasks::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_RUNTASK:
        RunNext();
        return 0;
    case WM_SYSCOLORCHANGE:
        FSystemColorsChanged();
        return 0;
    default:
        return Window::Handle(msg, wParam, lParam);
    }
}

} // namespace ui::win32

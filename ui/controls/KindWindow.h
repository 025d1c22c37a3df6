#pragma once
// The window of a standard control as its kind's interface (TButtonWindow, ...): the backend
// makes it of that kind, and the control keeps the typed address beside the handle it holds, so
// that it reaches the window without asking the handle what it is.

#include "ui/core/WinControl.h"

#include <memory>

namespace ui {

template <class TWindow> class TKindWindow {
public:
    // Keeps the address of the window that the backend made, which becomes the control's handle.
    std::unique_ptr<TNativeWindow> Keep(std::unique_ptr<TWindow> window) {
        FWindow = window.get();
        return window;
    }
    // The control's window, or nullptr while it has none.
    TWindow* Of(const TWinControl& control) const { return control.HandleAllocated() ? FWindow : nullptr; }

private:
    TWindow* FWindow = nullptr;
};

} // namespace ui

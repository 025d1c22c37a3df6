#pragma once
// A window that is a part of a standard control's window (the edit field of a combo box, a radio
// button of a group box) and holds the focus for it: it hands Tab, Enter and Escape to the
// control's window, which moves the focus on or presses a button, and the control hears of the
// focus only as it comes from outside the control's window or goes there.

#include "ui/win32/NativeWindow.h"

namespace ui::win32 {

class PartWindow : public Window {
public:
    // Takes over the messages of hwnd, a child window of owner's.
    PartWindow(HWND hwnd, NativeWindow& owner);

protected:
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    NativeWindow& FOwner;
};

} // namespace ui::win32

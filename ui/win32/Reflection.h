#pragma once
// Notifications that a standard control sends its parent (WM_COMMAND, WM_NOTIFY, WM_HSCROLL,
// WM_VSCROLL, WM_CTLCOLOR*) go back to the control's own window object (ControlWindow), which
// handles them: every window's procedure hands them over first.

#include "ui/win32/WinApi.h"

namespace ui::win32 {

// The message that carries a notification back to the control that sent it: this plus the
// notification's message, with its parameters.
constexpr UINT ReflectedOffset = WM_USER + 0x1c00;

// In a parent's procedure: hands a notification from a child control back to the child's object;
// true with its result where the child handled it.
bool ReflectToControl(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);

} // namespace ui::win32

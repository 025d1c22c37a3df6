#pragma once
// The system's window behind a native window that the backend made.

#include "ui/core/NativeWindow.h"
#include "ui/win32/NativeWindow.h"

inline HWND HwndOf(ui::TNativeWindow& window) {
    return ui::win32::NativeOf(&window)->Hwnd();
}

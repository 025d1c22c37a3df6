/*
 * Keys and focus changes of the subclassed child are sorted here: Tab, Enter and Escape are sent
 * to the owner's window, focus crossing the owner's border is told to its peer, and the rest goes
 * to Default.
 */
#include "ui/win32/PartWindow.h"

namespace ui::win32 {

PartWindow::PartWindow(HWND hwnd, NativeWindow& owner) : FOwner(owner) {
    Subclass(hwnd);
}

LRESULT PartWindow::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    const auto other = reinterpret_cast<HWND>(wParam);
    // Matters for the focus messages only, whose WPARAM is the other window; null counts as
    // outside.
    const bool inside = other == FOwner.Hwnd() || IsChild(FOwner.Hwnd(), other);
    switch (msg) {
    case WM_KEYDOWN:
        if (wParam == VK_TAB || wParam == VK_RETURN || wParam == VK_ESCAPE)
            return SendMessageW(FOwner.Hwnd(), msg, wParam, lParam);
        break;
    case WM_CHAR:
        // These characters follow the key presses already handed over, so the part must not act on
        // them too.
        if (wParam == L'\t' || wParam == L'\r' || wParam == 0x1b)
            return 0;
        break;
    case WM_SETFOCUS:
        if (!inside)
            FOwner.Peer().FocusIn(TFocusWay::fwOther);
        break;
    case WM_KILLFOCUS:
        if (!inside)
            FOwner.Peer().FocusOut();
        break;
    default:
        break;
    }
    return Default(msg, wParam, lParam);
}

} // namespace ui::win32

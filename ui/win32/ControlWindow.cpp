/*
 * Gives the subclassed system controls their shared behaviour: creation, text, font,
 * notifications, keys and the drawing of graphic children. A notification arrives at the parent,
 * where ReflectToControl finds the sender and sends the message back with ReflectedOffset added;
 * Handle subtracts it and asks Notified, which a derived class overrides. Messages that Handle
 * does not settle itself go on to NativeWindow. Remake puts a new system window under the same
 * object, so a handle taken from Hwnd() earlier no longer holds.
 */
#include "ui/win32/ControlWindow.h"

#include "ui/base/Exception.h"
#include "ui/base/Region.h"
#include "ui/graphics/PixelBuffer.h"
#include "ui/win32/ButtonWindow.h"
#include "ui/win32/ControlFont.h"
#include "ui/win32/WideText.h"

namespace ui::win32 {

namespace {

// The child window that sent the notification, or nullptr for a message that is none.
HWND Sender(UINT msg, LPARAM lParam) {
    // These messages carry the control's handle in lParam. A WM_COMMAND from a menu, or a scroll
    // message from a window's own scroll bar, has 0 there and so gives nullptr.
    switch (msg) {
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<HWND>(lParam);
    case WM_NOTIFY:
        return reinterpret_cast<const NMHDR*>(lParam)->hwndFrom;
    default:
        return nullptr;
    }
}

HWND MakeControl(HWND parent, const wchar_t* className, DWORD style, const RECT& bounds) {
    style |= WS_CLIPSIBLINGS | (parent ? WS_CHILD : WS_POPUP);
    HWND hwnd =
        CreateWindowExW(0, className, L"", style, bounds.left, bounds.top, bounds.right - bounds.left,
                        bounds.bottom - bounds.top, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!hwnd)
        throw EOutOfResources("The system gives no control window");
    return hwnd;
}

} // namespace

ControlWindow::ControlWindow(TWindowPeer& peer, HWND parent, const wchar_t* className, DWORD style,
                             bool takesFocus)
    : NativeWindow(peer, takesFocus), FClassName(className) {
    // The empty rectangle gives the window no size until it is placed.
    Subclass(MakeControl(parent, className, style, {}));
}

// All that must survive is read from the old window first, and that window is destroyed only once
// the new one exists. If MakeControl throws, the object still has its old window.
void ControlWindow::Remake(DWORD style) {
    HWND old = Hwnd();
    const auto oldStyle = static_cast<DWORD>(GetWindowLongPtrW(old, GWL_STYLE));
    // For a popup GetParent would give the owner, so the style decides first.
    HWND parent = oldStyle & WS_CHILD ? GetParent(old) : nullptr;
    RECT bounds;
    GetWindowRect(old, &bounds);
    // GetWindowRect answers in screen coordinates, but a child is placed in its parent's. With the
    // parent's client origin at (100, 50), a corner at (110, 80) becomes (10, 30).
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&bounds), 2);
    const auto font = static_cast<WPARAM>(SendMessageW(old, WM_GETFONT, 0, 0));
    style |= oldStyle & (WS_VISIBLE | WS_DISABLED);
    HWND made = MakeControl(parent, FClassName, style, bounds);
    // Placed right behind the old window, the new one keeps its turn in the Tab order among its
    // siblings.
    SetWindowPos(made, old, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessageW(made, WM_SETFONT, font, FALSE);
    Destroy();
    Subclass(made);
}

std::string ControlWindow::Text() const {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(Hwnd())) + 1, L'\0');
    // The length asked for can exceed the real one, so the count actually copied sets the final
    // size.
    text.resize(static_cast<size_t>(GetWindowTextW(Hwnd(), text.data(), static_cast<int>(text.size()))));
    return FromWide(text);
}

bool ControlWindow::Notified(UINT, WPARAM, LPARAM, LRESULT&) {
    return false;
}

bool ControlWindow::UsesKey(WPARAM) const {
    return false;
}

void ControlWindow::ApplyFont(const TFont& font) {
    // WM_SETFONT does not hand over ownership: the font must outlive its use by the control, which
    // the cache sees to.
    SendMessageW(Hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont(font)), TRUE);
}

// A notification comes back as ReflectedOffset + its message, with the parameters as they came.
// Enter and Escape go on to the system control all the same when no button takes them.
LRESULT ControlWindow::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_PAINT) {
        RECT painted = {};
        // Read before the control paints, since painting validates the window and leaves this
        // rectangle empty.
        GetUpdateRect(Hwnd(), &painted, FALSE);
        const LRESULT result = NativeWindow::Handle(msg, wParam, lParam);
        PaintGraphicChildren(painted);
        return result;
    }
    if (msg > ReflectedOffset && Sender(msg - ReflectedOffset, lParam) == Hwnd()) {
        LRESULT result = 0;
        return Notified(msg - ReflectedOffset, wParam, lParam, result) ? result : 0;
    }
    // The focus passed on to a part of the window is still the window's.
    if (msg == WM_KILLFOCUS && IsChild(Hwnd(), reinterpret_cast<HWND>(wParam)))
        return Default(msg, wParam, lParam);
    // UsesKey comes first, so that Escape closes an open list instead of pressing the cancel
    // button.
    if (msg == WM_KEYDOWN && (wParam == VK_RETURN || wParam == VK_ESCAPE) && !UsesKey(wParam) &&
        PressRoleButton(Hwnd(), wParam))
        return 0;
    return NativeWindow::Handle(msg, wParam, lParam);
}

// The children draw onto a copy of what is on the screen, which then goes back; the screen's
// pixels have no alpha, and are opaque.
void ControlWindow::PaintGraphicChildren(const RECT& painted) {
    const TOverlayArea overlay =
        Peer().GraphicChildrenArea({painted.left, painted.top, painted.right, painted.bottom});
    const TRect area = overlay.Area;
    if (area.IsEmpty())
        return;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = area.Width();
    // A negative height makes the first row the top one.
    info.bmiHeader.biHeight = -area.Height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap)
        return;
    HDC dc = GetDC(Hwnd());
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, area.Width(), area.Height(), dc, area.Left, area.Top, SRCCOPY);
    // GDI may batch the copy; it must be finished before the pixels are touched directly.
    GdiFlush();
    TPixelBuffer pixels =
        TPixelBuffer::View(static_cast<uint8_t*>(bits), area.Width(), area.Height(), area.Width() * 4, 1);
    // The copy's fourth byte may be 0, which would read as transparent: 0x00336699 becomes
    // 0xFF336699.
    if (!overlay.Opaque)
        for (int y = 0; y < pixels.Height(); ++y)
            for (int x = 0; x < pixels.Width(); ++x)
                pixels.Pixels(y)[x] |= 0xFF000000u;
    Peer().PaintGraphicChildren(pixels, TRegion(area));
    GdiFlush();
    BitBlt(dc, area.Left, area.Top, area.Width(), area.Height(), memory, 0, 0, SRCCOPY);
    // A bitmap cannot be deleted while it is selected into a DC.
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(Hwnd(), dc);
    DeleteObject(bitmap);
}

bool ReflectToControl(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    HWND sender = Sender(msg, lParam);
    if (!sender || !dynamic_cast<ControlWindow*>(Window::Of(sender)))
        return false;
    result = SendMessageW(sender, ReflectedOffset + msg, wParam, lParam);
    const bool colors = msg >= WM_CTLCOLORMSGBOX && msg <= WM_CTLCOLORSTATIC;
    // A colour message is answered with a brush, so 0 means none was given and the parent's
    // default handling goes on.
    return !colors || result != 0;
}

} // namespace ui::win32

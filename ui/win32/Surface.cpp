#include "ui/win32/Surface.h"

#include "ui/base/Region.h"
#include "ui/graphics/PixelBuffer.h"
#include "ui/win32/ButtonWindow.h"

#include <memory>

namespace ui::win32 {

namespace {

// The update region, in client coordinates, as the system hands it over: in bands.
TRegion RegionOf(HRGN rgn) {
    const DWORD size = GetRegionData(rgn, 0, nullptr);
    if (size == 0)
        return {};
    auto data = std::make_unique<char[]>(size);
    auto* region = reinterpret_cast<RGNDATA*>(data.get());
    if (GetRegionData(rgn, size, region) == 0)
        return {};
    const auto* rects = reinterpret_cast<const RECT*>(region->Buffer);
    std::vector<TRect> parts;
    parts.reserve(region->rdh.nCount);
    for (DWORD i = 0; i < region->rdh.nCount; ++i)
        parts.push_back({rects[i].left, rects[i].top, rects[i].right, rects[i].bottom});
    return TRegion(std::move(parts));
}

// Top-down rows of 32-bit pixels, blue first, as TPixelBuffer keeps them.
BITMAPINFO DibOf(const TPixelBuffer& pixels) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = static_cast<LONG>(pixels.Stride() / 4);
    info.bmiHeader.biHeight = -pixels.Height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

bool IsControlKey(WPARAM key) {
    switch (key) {
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_SPACE:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        return true;
    default:
        return false;
    }
}

// The layer knows the left and right buttons; a double click of the right one is another press.
UINT LayerMessage(UINT msg) {
    return msg == WM_RBUTTONDBLCLK ? WM_RBUTTONDOWN : msg;
}

} // namespace

Surface::Surface(TWindowPeer& peer, HWND parent) : NativeWindow(peer, false) {
    const DWORD style = WS_CLIPCHILDREN | WS_CLIPSIBLINGS | (parent ? WS_CHILD : WS_POPUP);
    Create(0, style, parent);
}

Surface::Surface(TWindowPeer& peer) : NativeWindow(peer, false) {}

// The update region is read before BeginPaint takes it; the DC that BeginPaint gives is clipped to
// it, so the buffer of the region's bounds lands on the region alone.
void Surface::Paint() {
    const HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    GetUpdateRgn(Hwnd(), rgn, FALSE);
    const TRegion region = RegionOf(rgn);
    DeleteObject(rgn);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(Hwnd(), &ps);
    if (!FShownTold)
        ToldShown();
    const TRect bounds = region.Bounds();
    if (!region.IsEmpty()) {
        TPixelBuffer pixels(bounds.Width(), bounds.Height());
        Peer().PaintWindow(pixels, region);
        const BITMAPINFO info = DibOf(pixels);
        SetDIBitsToDevice(dc, bounds.Left, bounds.Top, static_cast<DWORD>(bounds.Width()),
                          static_cast<DWORD>(bounds.Height()), 0, 0, 0, static_cast<UINT>(bounds.Height()),
                          pixels.Bits(), &info, DIB_RGB_COLORS);
    }
    EndPaint(Hwnd(), &ps);
}

// A press takes the focus where the policy lets it, and holds the mouse until the buttons are up,
// so that a drag goes on outside the window.
void Surface::MouseInput(UINT msg, WPARAM wParam, LPARAM lParam) {
    const bool press =
        msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_LBUTTONDBLCLK || msg == WM_RBUTTONDBLCLK;
    if (press && FocusPolicy() != TFocusPolicy::fpNone && GetFocus() != Hwnd())
        FocusBy(Hwnd(), TFocusWay::fwOther);
    if (press)
        SetCapture(Hwnd());
    else if ((msg == WM_LBUTTONUP || msg == WM_RBUTTONUP) && !(wParam & (MK_LBUTTON | MK_RBUTTON)))
        ReleaseCapture();
    Peer().MouseInput(LayerMessage(msg), MouseShift(wParam),
                      {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
}

bool Surface::KeyDown(WPARAM key) {
    if (!IsControlKey(key))
        return false;
    auto layerKey = static_cast<uint16_t>(key);
    Peer().KeyDown(layerKey, KeyShift());
    // Enter and Escape that the control leaves alone press its window's default or cancel button.
    return layerKey == 0 || ((key == VK_RETURN || key == VK_ESCAPE) && PressRoleButton(Hwnd(), key));
}

void Surface::ToldShown() {
    FShownTold = true;
    Peer().WindowShown();
}

LRESULT Surface::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        return 1; // the paint covers every pixel
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
        MouseInput(msg, wParam, lParam);
        return 0;
    case WM_MOUSEMOVE:
        MouseInput(msg, wParam, lParam);
        break; // and the pointer's place
    case WM_KEYDOWN:
        if (KeyDown(wParam))
            return 0;
        break;
    case WM_WINDOWPOSCHANGED: {
        // A window shown inside one that is hidden is told when it is first painted.
        const auto* pos = reinterpret_cast<const WINDOWPOS*>(lParam);
        if (pos->flags & SWP_HIDEWINDOW)
            FShownTold = false;
        else if (pos->flags & SWP_SHOWWINDOW && IsWindowVisible(Hwnd()) && !FShownTold)
            ToldShown();
        break;
    }
    default:
        break;
    }
    return NativeWindow::Handle(msg, wParam, lParam);
}

} // namespace ui::win32

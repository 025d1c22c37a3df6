#include "ui/win32/NativeWindow.h"

#include "ui/win32/Guarded.h"

namespace ui::win32 {

namespace {

// How the focus comes to the window that WM_SETFOCUS is sent to now: FocusBy sets it around its
// SetFocus, which sends the message before it returns.
TFocusWay ComingWay = TFocusWay::fwOther;

bool CanTabTo(HWND hwnd) {
    if (!IsWindow(hwnd) || !IsWindowVisible(hwnd) || !IsWindowEnabled(hwnd))
        return false;
    const auto* native = dynamic_cast<NativeWindow*>(Window::Of(hwnd));
    return native && native->FocusPolicy() == TFocusPolicy::fpTabAndClick;
}

POINT ClientPoint(LPARAM lParam) {
    return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

} // namespace

NativeWindow::NativeWindow(TWindowPeer& peer, bool takesFocus) : FPeer(peer), FTakesFocus(takesFocus) {}

void NativeWindow::SetBounds(const TRect& bounds) {
    SetWindowPos(Hwnd(), nullptr, bounds.Left, bounds.Top, bounds.Width(), bounds.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void NativeWindow::SetVisible(bool visible) {
    ShowWindow(Hwnd(), visible ? SW_SHOWNA : SW_HIDE);
}

bool NativeWindow::IsVisible() const {
    return Hwnd() && IsWindowVisible(Hwnd());
}

void NativeWindow::SetEnabled(bool enabled) {
    EnableWindow(Hwnd(), enabled);
}

// A window that follows its parent's font is given it all the same: the system's windows do not
// inherit fonts.
void NativeWindow::SetFont(const TFont& font, bool) {
    ApplyFont(font);
}

// A window without a parent is a top-level one of its own, a window in another a child.
void NativeWindow::SetParent(TNativeWindow* parent) {
    HWND hwnd = Hwnd();
    const HWND newParent = parent ? ClientHwndOf(parent) : nullptr;
    auto style = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE));
    style = newParent ? (style & ~WS_POPUP) | WS_CHILD : (style & ~WS_CHILD) | WS_POPUP;
    SetWindowLongPtrW(hwnd, GWL_STYLE, static_cast<LONG_PTR>(style));
    ::SetParent(hwnd, newParent);
}

void NativeWindow::Raise() {
    SetWindowPos(Hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void NativeWindow::Lower() {
    SetWindowPos(Hwnd(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

TPoint NativeWindow::ClientToScreen(TPoint p) const {
    POINT point = {p.X, p.Y};
    ::ClientToScreen(Hwnd(), &point);
    return {point.x, point.y};
}

void NativeWindow::SetFocusPolicy(TFocusPolicy policy) {
    FPolicy = policy;
}

// A part of the window (the edit field of a combo box) may hold the focus for it.
bool NativeWindow::HasFocus() const {
    HWND focus = GetFocus();
    return focus && (focus == Hwnd() || IsChild(Hwnd(), focus));
}

// SetFocus on a window of an inactive top-level window would activate it; the window gets the focus
// when its top-level window is next activated instead (FormWindow keeps it).
void NativeWindow::SetFocus() {
    HWND root = GetAncestor(Hwnd(), GA_ROOT);
    if (root != GetActiveWindow()) {
        SendMessageW(root, WM_FOCUSONACTIVATION, reinterpret_cast<WPARAM>(Hwnd()), 0);
        return;
    }
    FocusBy(Hwnd(), TFocusWay::fwOther);
}

void NativeWindow::SetTabChain(const std::vector<TNativeWindow*>& chain) {
    FTabChain.clear();
    for (TNativeWindow* window : chain)
        if (NativeWindow* native = NativeOf(window))
            FTabChain.push_back(native->Hwnd());
}

void NativeWindow::Invalidate(const TRect& r) {
    const RECT rect = {r.Left, r.Top, r.Right, r.Bottom};
    InvalidateRect(Hwnd(), &rect, FALSE);
}

void NativeWindow::InvalidateAll() {
    InvalidateRect(Hwnd(), nullptr, FALSE);
}

// UpdateWindow paints only the window it is given; the child windows of the top-level window have
// their own update regions.
void NativeWindow::Update() {
    RedrawWindow(GetAncestor(Hwnd(), GA_ROOT), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// Assistive technology reads the backend's windows once they have accessible objects; until then
// the system's own account of them stands.
void NativeWindow::SetAccessibleText(const std::string&, const std::string&) {}
void NativeWindow::Announce(TAccessibleChange) {}

void NativeWindow::Tab(bool forward) {
    if (FPeer.TabInside(forward))
        return;
    if (HWND next = NextTabStop(forward))
        FocusBy(next, forward ? TFocusWay::fwTab : TFocusWay::fwBacktab);
}

// Past the end the order starts over; a window that is not in it starts from the first. Coming round
// to this window again, it is tabbed into anew.
HWND NativeWindow::NextTabStop(bool forward) const {
    const auto* top = dynamic_cast<NativeWindow*>(Window::Of(GetAncestor(Hwnd(), GA_ROOT)));
    if (!top || top->FTabChain.empty())
        return nullptr;
    const std::vector<HWND>& chain = top->FTabChain;
    const auto count = static_cast<int>(chain.size());
    int at = -1;
    for (int i = 0; i < count; ++i)
        if (chain[static_cast<size_t>(i)] == Hwnd())
            at = i;
    if (at < 0)
        at = forward ? -1 : count;
    for (int step = 1; step <= count; ++step) {
        const int i = ((at + (forward ? step : -step)) % count + count) % count;
        if (CanTabTo(chain[static_cast<size_t>(i)]))
            return chain[static_cast<size_t>(i)];
    }
    return nullptr;
}

void NativeWindow::PointerMoved(LPARAM lParam) {
    if (!FTrackingPointer) {
        TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, Hwnd(), 0};
        FTrackingPointer = TrackMouseEvent(&track) != FALSE;
    }
    const POINT p = ClientPoint(lParam);
    FPeer.PointerOver({p.x, p.y});
}

// The system tells the pointer's moves to the innermost window under it, and WM_MOUSELEAVE when it
// moves on into a child window, so the windows around the one under the pointer never hear of it.
LRESULT NativeWindow::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_SETFOCUS: {
        const TFocusWay way = ComingWay;
        ComingWay = TFocusWay::fwOther;
        FPeer.FocusIn(way);
        break;
    }
    case WM_KILLFOCUS:
        FPeer.FocusOut();
        break;
    case WM_KEYDOWN:
        if (wParam == VK_TAB) {
            Tab(GetKeyState(VK_SHIFT) >= 0);
            return 0;
        }
        break;
    case WM_CHAR:
        if (wParam == L'\t')
            return 0; // Tab has moved the focus
        break;
    case WM_MOUSEMOVE:
        PointerMoved(lParam);
        break;
    case WM_MOUSELEAVE:
        FTrackingPointer = false;
        FPeer.PointerLeft();
        break;
    default:
        break;
    }
    return Default(msg, wParam, lParam);
}

NativeWindow* NativeOf(TNativeWindow* window) {
    return dynamic_cast<NativeWindow*>(window);
}

HWND ClientHwndOf(TNativeWindow* window) {
    NativeWindow* native = window ? NativeOf(&window->Client()) : nullptr;
    return native ? native->ClientHwnd() : nullptr;
}

// Tab may come round to the window that has the focus: the system sends no WM_SETFOCUS then, so
// the window is told itself.
void FocusBy(HWND hwnd, TFocusWay way) {
    if (GetFocus() == hwnd) {
        if (auto* native = dynamic_cast<NativeWindow*>(Window::Of(hwnd)); native && way != TFocusWay::fwOther)
            native->Peer().FocusIn(way);
        return;
    }
    ComingWay = way;
    ::SetFocus(hwnd);
    ComingWay = TFocusWay::fwOther;
}

TShiftState KeyShift() {
    TShiftState shift;
    if (GetKeyState(VK_SHIFT) < 0)
        shift.Include(TShiftKind::ssShift);
    if (GetKeyState(VK_CONTROL) < 0)
        shift.Include(TShiftKind::ssCtrl);
    if (GetKeyState(VK_MENU) < 0)
        shift.Include(TShiftKind::ssAlt);
    return shift;
}

TShiftState MouseShift(WPARAM wParam) {
    TShiftState shift;
    if (wParam & MK_SHIFT)
        shift.Include(TShiftKind::ssShift);
    if (wParam & MK_CONTROL)
        shift.Include(TShiftKind::ssCtrl);
    if (GetKeyState(VK_MENU) < 0)
        shift.Include(TShiftKind::ssAlt);
    if (wParam & MK_LBUTTON)
        shift.Include(TShiftKind::ssLeft);
    if (wParam & MK_RBUTTON)
        shift.Include(TShiftKind::ssRight);
    if (wParam & MK_MBUTTON)
        shift.Include(TShiftKind::ssMiddle);
    return shift;
}

} // namespace ui::win32

#include "ui/win32/FormWindow.h"

#include "ui/core/MenuItem.h"
#include "ui/win32/WideText.h"

#include <algorithm>

namespace ui::win32 {

namespace {

TRect RectOf(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}

bool IsMenuCommand(WPARAM wParam, LPARAM lParam) {
    return HIWORD(wParam) == 0 && lParam == 0;
}

} // namespace

FormWindow::FormWindow(TWindowPeer& peer) : Surface(peer) {
    EnsureWindow();
}

// The menu goes with its object, not with the window. The window itself goes in ~Window, where its
// messages no longer reach the form, which is going too.
FormWindow::~FormWindow() {
    if (Hwnd())
        ::SetMenu(Hwnd(), nullptr);
}

void FormWindow::EnsureWindow() {
    if (Hwnd())
        return;
    Create(ExStyle(), Style(), nullptr, FCaption.c_str());
    ApplyMenu();
    ApplyStyle();
    if (FHasPlace)
        SetOuterBounds(FPlaced, false);
}

HWND FormWindow::ClientHwnd() {
    EnsureWindow();
    return Hwnd();
}

void FormWindow::SetVisible(bool visible) {
    if (!visible) {
        if (Hwnd())
            ShowWindow(Hwnd(), SW_HIDE);
        return;
    }
    EnsureWindow();
    ShowWindow(Hwnd(), SW_SHOW);
}

void FormWindow::SetCaption(const std::string& caption) {
    FCaption = ToWide(caption);
    if (Hwnd())
        SetWindowTextW(Hwnd(), FCaption.c_str());
}

void FormWindow::SetStyle(TFormBorderStyle style, bool stayOnTop) {
    FBorder = style;
    FOnTop = stayOnTop;
    if (Hwnd())
        ApplyStyle();
}

DWORD FormWindow::Style() const {
    constexpr DWORD tool = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    DWORD style = WS_OVERLAPPEDWINDOW;
    switch (FBorder) {
    case TFormBorderStyle::bsNone:
        style = WS_POPUP;
        break;
    case TFormBorderStyle::bsSingle:
        style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
        break;
    case TFormBorderStyle::bsSizeable:
        break;
    case TFormBorderStyle::bsDialog:
        style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
        break;
    case TFormBorderStyle::bsToolWindow:
        style = tool;
        break;
    case TFormBorderStyle::bsSizeToolWin:
        style = tool | WS_THICKFRAME;
        break;
    }
    return style | WS_CLIPCHILDREN;
}

DWORD FormWindow::ExStyle() const {
    DWORD ex = FOnTop ? WS_EX_TOPMOST : 0;
    if (FBorder == TFormBorderStyle::bsDialog)
        ex |= WS_EX_DLGMODALFRAME;
    if (FBorder == TFormBorderStyle::bsToolWindow || FBorder == TFormBorderStyle::bsSizeToolWin)
        ex |= WS_EX_TOOLWINDOW;
    return ex;
}

// The state bits stay; the system works out the new frame around the window's place.
void FormWindow::ApplyStyle() {
    constexpr DWORD kept = WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE | WS_DISABLED;
    const auto old = static_cast<DWORD>(GetWindowLongPtrW(Hwnd(), GWL_STYLE));
    SetWindowLongPtrW(Hwnd(), GWL_STYLE, static_cast<LONG_PTR>((old & kept) | Style()));
    SetWindowLongPtrW(Hwnd(), GWL_EXSTYLE, static_cast<LONG_PTR>(ExStyle()));
    SetWindowPos(Hwnd(), FOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void FormWindow::SetMenu(TMenu* menu) {
    FMenu.Show(menu);
    if (Hwnd())
        ApplyMenu();
}

void FormWindow::ApplyMenu() {
    ::SetMenu(Hwnd(), FMenu.Empty() ? nullptr : FMenu.Handle());
    DrawMenuBar(Hwnd());
}

void FormWindow::MenuChanged(TMenuChange change, TMenuItem* item) {
    FMenu.Follow(change, item);
    if (Hwnd())
        DrawMenuBar(Hwnd());
}

// What the frame leaves of the window beside the client area; a bar of menus that wraps takes more
// than one line.
int FormWindow::MenuBarHeight() const {
    if (FMenu.Empty() || !Hwnd())
        return 0;
    MENUBARINFO bar = {};
    bar.cbSize = sizeof(bar);
    if (GetMenuBarInfo(Hwnd(), OBJID_MENU, 0, &bar) && bar.rcBar.bottom > bar.rcBar.top)
        return bar.rcBar.bottom - bar.rcBar.top;
    return GetSystemMetrics(SM_CYMENU);
}

TMargins FormWindow::FrameMargins() {
    RECT r = {0, 0, 0, 0};
    AdjustWindowRectEx(&r, Style(), FALSE, ExStyle());
    return {-r.left, -r.top, r.right, r.bottom};
}

TRect FormWindow::OuterBounds() {
    EnsureWindow();
    RECT r = {};
    GetWindowRect(Hwnd(), &r);
    return RectOf(r);
}

// A window that was never placed stands where the system puts new windows: it was made at
// CW_USEDEFAULT, so it keeps its place and takes the size. The system holds the window to its
// minimum size (WM_GETMINMAXINFO), and the form follows what came of it (FrameChange).
void FormWindow::SetOuterBounds(const TRect& outer, bool byManager) {
    EnsureWindow();
    FPlacing = true;
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (byManager ? SWP_NOMOVE : 0);
    SetWindowPos(Hwnd(), nullptr, outer.Left, outer.Top, std::max(1, outer.Width()),
                 std::max(1, outer.Height()), flags);
    FPlacing = false;
    FPlaced = OuterBounds();
    FHasPlace = true;
}

// The system's frame is the frame the window was placed by, so a normal window either stands as
// placed or was moved.
TFrameChange FormWindow::FrameChange() {
    if (State() != TWindowState::wsNormal)
        return TFrameChange::fcMoved;
    const TRect now = OuterBounds();
    if (FHasPlace && now == FPlaced)
        return TFrameChange::fcAsPlaced;
    FPlaced = now;
    FHasPlace = true;
    return TFrameChange::fcMoved;
}

void FormWindow::SetMinimumOuterSize(TPoint size) {
    FMinimumOuter = size;
}

TPoint FormWindow::ClientSize() const {
    RECT r = {};
    GetClientRect(Hwnd(), &r);
    return {r.right, r.bottom};
}

TWindowState FormWindow::State() const {
    if (Hwnd() && IsIconic(Hwnd()))
        return TWindowState::wsMinimized;
    if (Hwnd() && IsZoomed(Hwnd()))
        return TWindowState::wsMaximized;
    return TWindowState::wsNormal;
}

// A hidden window is shown in its normal place first, so that it goes back there.
void FormWindow::Show(TWindowState state) {
    EnsureWindow();
    if (!IsWindowVisible(Hwnd()))
        ShowWindow(Hwnd(), SW_SHOWNORMAL);
    switch (state) {
    case TWindowState::wsMaximized:
        ShowWindow(Hwnd(), SW_MAXIMIZE);
        break;
    case TWindowState::wsMinimized:
        ShowWindow(Hwnd(), SW_MINIMIZE);
        break;
    case TWindowState::wsNormal:
        // A window minimised from maximised is restored to maximised first.
        for (int step = 0; step < 2 && State() != TWindowState::wsNormal; ++step)
            ShowWindow(Hwnd(), SW_RESTORE);
        break;
    }
}

void FormWindow::Activate() {
    if (!IsVisible())
        return;
    BringWindowToTop(Hwnd());
    SetForegroundWindow(Hwnd());
}

bool FormWindow::IsActive() const {
    return Hwnd() && GetActiveWindow() == Hwnd();
}

// The menu stays with this object; the windows inside have gone before (the form destroys them).
void FormWindow::ReleaseWindow() {
    if (!Hwnd())
        return;
    ::SetMenu(Hwnd(), nullptr);
    Destroy();
    FFocus = nullptr;
}

// The window that had the focus when the window was deactivated gets it back, as the system's
// dialogs do; otherwise the system gives the window itself the focus.
bool FormWindow::Activated(WPARAM wParam) {
    const bool active = LOWORD(wParam) != WA_INACTIVE;
    if (!active) {
        HWND focus = GetFocus();
        if (focus && IsChild(Hwnd(), focus))
            FFocus = focus;
    }
    Peer().ActivationChanged(active);
    const bool minimised = HIWORD(wParam) != 0;
    if (!active || minimised || !FFocus || !IsChild(Hwnd(), FFocus))
        return false;
    FocusBy(FFocus, TFocusWay::fwOther);
    return true;
}

// Moves and resizes that the program did not make are the user's or the system's.
void FormWindow::PositionChanged(const WINDOWPOS& pos) {
    if (pos.flags & SWP_SHOWWINDOW)
        Peer().ShownChanged(true);
    if (pos.flags & SWP_HIDEWINDOW)
        Peer().ShownChanged(false);
    const bool placed = (pos.flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE);
    if (placed && !FPlacing && IsWindowVisible(Hwnd()))
        Peer().FrameChanged(FrameChange());
}

LRESULT FormWindow::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_CLOSE:
        Peer().CloseRequested(); // the form decides: hide, stay, or end the program
        return 0;
    case WM_ACTIVATE:
        if (Activated(wParam))
            return 0;
        break;
    case WM_FOCUSONACTIVATION:
        FFocus = reinterpret_cast<HWND>(wParam);
        return 0;
    case WM_COMMAND:
        if (IsMenuCommand(wParam, lParam) && FMenu.Command(LOWORD(wParam)))
            return 0;
        break;
    case WM_GETMINMAXINFO: {
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        info->ptMinTrackSize.x = std::max<LONG>(info->ptMinTrackSize.x, FMinimumOuter.X);
        info->ptMinTrackSize.y = std::max<LONG>(info->ptMinTrackSize.y, FMinimumOuter.Y);
        return 0;
    }
    case WM_WINDOWPOSCHANGED:
        PositionChanged(*reinterpret_cast<const WINDOWPOS*>(lParam));
        break;
    default:
        break;
    }
    return Surface::Handle(msg, wParam, lParam);
}

} // namespace ui::win32

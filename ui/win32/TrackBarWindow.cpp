#include "ui/win32/TrackBarWindow.h"

#include <commctrl.h>

namespace ui::win32 {

namespace {

constexpr DWORD LookStyles = TBS_VERT | TBS_HORZ | TBS_AUTOTICKS | TBS_BOTH | TBS_TOP | TBS_NOTICKS;

DWORD StyleOf(const TTrackBarLook& look) {
    const DWORD side = look.TickMarks == TTickMark::tmBoth      ? TBS_BOTH
                       : look.TickMarks == TTickMark::tmTopLeft ? TBS_TOP
                                                                : TBS_BOTTOM;
    return TBS_AUTOTICKS | side |
           (look.Orientation == TTrackBarOrientation::trVertical ? TBS_VERT : TBS_HORZ);
}

} // namespace

TrackBarWindow::TrackBarWindow(TWindowPeer& peer, HWND parent, std::function<void(int position)> moved)
    : ControlWindow(peer, parent, TRACKBAR_CLASSW, WS_TABSTOP | TBS_AUTOTICKS, true),
      FMoved(std::move(moved)) {}

// The control reads its style again as it changes. A vertical one has its Min at the top.
void TrackBarWindow::SetLook(const TTrackBarLook& look) {
    auto style = static_cast<DWORD>(GetWindowLongPtrW(Hwnd(), GWL_STYLE));
    style = (style & ~LookStyles) | StyleOf(look);
    SetWindowLongPtrW(Hwnd(), GWL_STYLE, static_cast<LONG_PTR>(style));
    SetWindowPos(Hwnd(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    SendMessageW(Hwnd(), TBM_SETLINESIZE, 0, look.LineSize);
    SendMessageW(Hwnd(), TBM_SETPAGESIZE, 0, look.PageSize);
    SendMessageW(Hwnd(), TBM_SETTICFREQ, static_cast<WPARAM>(look.Frequency), 0);
    InvalidateRect(Hwnd(), nullptr, TRUE);
}

void TrackBarWindow::SetRange(int min, int max, int position) {
    FPosition = position;
    SendMessageW(Hwnd(), TBM_SETRANGEMIN, FALSE, min);
    SendMessageW(Hwnd(), TBM_SETRANGEMAX, FALSE, max);
    SendMessageW(Hwnd(), TBM_SETPOS, TRUE, position);
}

// Every step of the user's (a key, a page, the thumb dragged) comes with the position it left;
// the end of a drag comes again with the same.
bool TrackBarWindow::Notified(UINT msg, WPARAM, LPARAM, LRESULT& result) {
    if (msg != WM_HSCROLL && msg != WM_VSCROLL)
        return false;
    const auto position = static_cast<int>(SendMessageW(Hwnd(), TBM_GETPOS, 0, 0));
    if (position != FPosition) {
        FPosition = position;
        FMoved(position);
    }
    result = 0;
    return true;
}

} // namespace ui::win32

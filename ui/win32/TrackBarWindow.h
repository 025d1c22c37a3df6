#pragma once
// A track bar (TRACKBAR_CLASS). The position the user moves it to comes as WM_HSCROLL or
// WM_VSCROLL to its parent, which hands it back; each new position is told once, and what the
// program sets is never told.

#include "ui/controls/ControlsBackend.h"
#include "ui/win32/ControlWindow.h"

#include <functional>

namespace ui::win32 {

class TrackBarWindow : public ControlWindow, public TTrackBarWindow {
public:
    TrackBarWindow(TWindowPeer& peer, HWND parent, std::function<void(int position)> moved);

    void SetLook(const TTrackBarLook& look) override;
    void SetRange(int min, int max, int position) override;

protected:
    bool Notified(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    std::function<void(int position)> FMoved;
    int FPosition = 0; // the last set or told
};

} // namespace ui::win32

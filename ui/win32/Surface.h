#pragma once
// The window that a control paints itself: each paint goes through the control's peer into pixels
// of the layer's, which are copied onto the window inside the area to be painted, and the mouse and
// the keys that the controls handle go to the peer.

#include "ui/win32/NativeWindow.h"

namespace ui::win32 {

class Surface : public NativeWindow {
public:
    // A child window of parent, or a top-level one where it is null.
    Surface(TWindowPeer& peer, HWND parent);

protected:
    // For a form's window, which makes its window itself.
    explicit Surface(TWindowPeer& peer);

    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    void Paint();
    void MouseInput(UINT msg, WPARAM wParam, LPARAM lParam);
    // Whether the control used the key.
    bool KeyDown(WPARAM key);
    void ToldShown();

    bool FShownTold = false; // WindowShown since the window was last hidden
};

} // namespace ui::win32

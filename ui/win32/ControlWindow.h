#pragma once
// The window of a standard control: a window of one of the system's classes (a button, an edit
// field, a track bar), subclassed, in the client window of its parent. What the system control
// tells its parent (WM_COMMAND, WM_NOTIFY, WM_HSCROLL, WM_VSCROLL, WM_CTLCOLOR*) the parent hands
// back to it (Reflection.h), so that each control hears its own notifications. Enter and
// Escape that the control does not use itself press its window's default or cancel button. The
// graphic children of the control (a label in a group box) are drawn over what the system painted.

#include "ui/win32/NativeWindow.h"
#include "ui/win32/Reflection.h"

#include <string>

namespace ui::win32 {

class ControlWindow : public NativeWindow {
public:
    // A child window of parent, or a top-level one where it is null; hidden until shown.
    ControlWindow(TWindowPeer& peer, HWND parent, const wchar_t* className, DWORD style, bool takesFocus);

    // The window's text, as WM_GETTEXT reads it.
    std::string Text() const;

protected:
    // Makes the system's window anew in the style, where it can change only so (a combo box's
    // edit field): the same parent, place, visibility, enabled state and font.
    void Remake(DWORD style);
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // A notification that the system control sent its parent, as the parent hands it back; false
    // leaves it to the parent's default handling.
    virtual bool Notified(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);
    // Whether the control uses Enter or Escape itself as it stands.
    virtual bool UsesKey(WPARAM key) const;
    void ApplyFont(const TFont& font) override;

private:
    // Draws the graphic children inside the rectangle that the system has just painted.
    void PaintGraphicChildren(const RECT& painted);

    const wchar_t* FClassName;
};

} // namespace ui::win32

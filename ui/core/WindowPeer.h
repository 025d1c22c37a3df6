#pragma once
// The control's side of its window: what the backend reports to a windowed control about the
// window it made for it, and asks of it. A control hands this side of itself to every window it
// makes, and the backend reaches the control through it alone. Each call bears the name of the
// control's own hook for it.

#include "ui/base/Region.h"
#include "ui/base/Types.h"
#include "ui/graphics/PixelBuffer.h"

#include <cstdint>

namespace ui {

// How the keyboard focus came to a window.
enum class TFocusWay { fwTab, fwBacktab, fwOther };

// How the frame of a form's window changed, as the backend tells it: the window stands where the
// program put it and only its frame is new, or it is on its way back from maximised (the program
// puts it where it stood); or the user or the window manager moved, resized or re-stated it, and
// the form's bounds follow it.
enum class TFrameChange { fcAsPlaced, fcMoved };

// The part of a window's dirty area where its graphic children are to be drawn over what the
// platform painted there.
struct TOverlayArea {
    TRect Area;          // client coordinates; empty when no graphic child is to be drawn
    bool Opaque = false; // one opaque child covers all of it, so nothing beneath shows
};

class TWindowPeer {
public:
    // Paints the region (client coordinates) of the control, then its graphic children, into
    // target, whose first pixel is the top-left corner of the region's bounds; no pixel outside
    // the region is touched.
    virtual void PaintWindow(TPixelBuffer& target, const TRegion& region) = 0;
    // For a window that the platform paints itself: where in area graphic children are to be
    // drawn, and the drawing of them in a region of that into a target whose first pixel is the
    // top-left corner of the region's bounds.
    virtual TOverlayArea GraphicChildrenArea(const TRect& area) const = 0;
    virtual void PaintGraphicChildren(TPixelBuffer& target, const TRegion& region) = 0;

    // The pointer is over the window at p (client coordinates), or has left the window.
    virtual void PointerOver(TPoint p) = 0;
    virtual void PointerLeft() = 0;
    // A mouse button message or WM_MOUSEMOVE at p (client coordinates).
    virtual void MouseInput(uint32_t msg, TShiftState shift, TPoint p) = 0;
    // The window, or a part of it, took the keyboard focus, and how; also when Tab comes round to
    // the window again. The window lost it.
    virtual void FocusIn(TFocusWay way) = 0;
    virtual void FocusOut() = 0;
    // A key pressed while the window has the focus; a control that uses it sets Key to 0.
    virtual void KeyDown(uint16_t& Key, TShiftState Shift) = 0;
    // Tab (forward) or Shift+Tab while the window has the focus: whether the control moved the
    // focus among parts of its own, rather than to the next window.
    virtual bool TabInside(bool forward) = 0;
    // A window that the control paints itself has been shown, with the window it is in.
    virtual void WindowShown() = 0;

    // Top-level windows only: the frame changed, the window manager activated or deactivated the
    // window, asked to close it, showed or hid it.
    virtual void FrameChanged(TFrameChange) {}
    virtual void ActivationChanged(bool) {}
    virtual void CloseRequested() {}
    virtual void ShownChanged(bool) {}

protected:
    ~TWindowPeer() = default;
};

} // namespace ui

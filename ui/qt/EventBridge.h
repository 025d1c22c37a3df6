#pragma once
// Turns Qt's events on a control's window into calls on the control's peer: painting, mouse
// input, and where the pointer is. Every entry runs under the exception guard.
//
// Painting goes straight into the pixels that Qt paints the widget into, where they are a 32-bit
// image (RGB32 or premultiplied ARGB32) at a whole device pixel ratio: the raster backing store of
// the window (xcb, offscreen, wayland-shm), or an image the widget is rendered into. The canvas
// draws once into a view of that memory under the dirty region's bounds, clipped to the region's
// rectangles, and touches no pixel outside them. Anything else (a pixmap that a grab renders
// into, a backing store of another format, or a fractional ratio, whose device edges Qt and the
// canvas may round apart) is painted into an off-screen buffer the size of the area and copied
// onto the widget by Qt, clipped to the region.

#include <QPoint>
#include <Qt>

class QPaintDevice;
class QWidget;
class QPaintEvent;
class QMouseEvent;
class QKeyEvent;
class QFocusEvent;

namespace ui {
class TWindowPeer;
}

namespace ui::qt {

// Ties the window made for a control to the control's peer; PeerOf finds the peer from the
// window or from any widget inside it.
void AttachPeer(QWidget* window, TWindowPeer* peer);
TWindowPeer* PeerOf(const QWidget* widget);
// Whether the widget is the window made for a control, not a part that Qt made inside one.
bool IsControlWindow(const QWidget* widget);

// Where Qt sends a widget's painting during its paint event: the device (the window's backing
// store, or what the widget is rendered into) and the offset by which a painter on the widget
// moves its points (a widget point p lands on the device at p - Offset). A widget reads it from
// its protected QWidget::redirected; no device outside a paint event.
struct PaintTarget {
    QPaintDevice* Device = nullptr;
    QPoint Offset;
};

// A window that the layer paints: the dirty area is painted into the target.
void PaintWindow(TWindowPeer* peer, QWidget* widget, QPaintEvent* event, const PaintTarget& target);
// A window that Qt has painted itself: the graphic children are drawn over it.
void PaintGraphicChildren(TWindowPeer* peer, QWidget* widget, QPaintEvent* event, const PaintTarget& target);
// Returns whether the layer took the event (it leaves the middle button to Qt).
bool MouseInput(TWindowPeer* peer, QMouseEvent* event);
// Returns whether the control used the key.
bool KeyDown(TWindowPeer* peer, QKeyEvent* event);
// The control's window, or a part of it, took the focus for the reason, or lost it. Qt's focus
// events reach here through one watch on the application (WatchFocus).
void FocusIn(TWindowPeer* peer, Qt::FocusReason reason);
void FocusOut(TWindowPeer* peer);
void WatchFocus();
// Returns whether the control moved the focus within itself.
bool TabInside(TWindowPeer* peer, bool forward);
// The pointer entered the widget, or moved over it, at pos; or left it.
void PointerOver(TWindowPeer* peer, QWidget* widget, QPoint pos);
void PointerLeft(TWindowPeer* peer);
// The window has been shown.
void WindowShown(TWindowPeer* peer);

} // namespace ui::qt

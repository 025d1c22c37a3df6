#pragma once
// Turns Qt's events on a control's window into calls on the control's peer: painting
// through an off-screen buffer the size of the area painted, mouse input, and where the
// pointer is. Every entry runs under the exception guard.

#include <QPoint>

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

// A window that the layer paints: the dirty area is painted into a buffer and copied to
// the window.
void PaintWindow(TWindowPeer* peer, QWidget* widget, QPaintEvent* event);
// A window that Qt has painted itself: the graphic children are drawn over it.
void PaintGraphicChildren(TWindowPeer* peer, QWidget* widget, QPaintEvent* event);
// Returns whether the layer took the event (it leaves the middle button to Qt).
bool MouseInput(TWindowPeer* peer, QMouseEvent* event);
// Returns whether the control used the key.
bool KeyInput(TWindowPeer* peer, QKeyEvent* event);
void FocusIn(TWindowPeer* peer, QFocusEvent* event);
void FocusOut(TWindowPeer* peer);
// Returns whether the control moved the focus within itself.
bool TabWithin(TWindowPeer* peer, bool forward);
// The pointer entered the widget, or moved over it, at pos; or left it.
void PointerOver(TWindowPeer* peer, QWidget* widget, QPoint pos);
void PointerLeft(TWindowPeer* peer);
// The window has been shown.
void WindowShown(TWindowPeer* peer);

} // namespace ui::qt

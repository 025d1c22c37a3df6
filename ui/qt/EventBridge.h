#pragma once
// Turns Qt's events on a control's window into the layer's messages: painting through the
// off-screen buffer, mouse input routed to graphic children, mouse enter and leave
// tracking, focus. Every entry catches exceptions and hands them to the application.

#include <QPoint>

class QWidget;
class QPaintEvent;
class QMouseEvent;
class QEvent;
class QEnterEvent;

namespace ui {
class TControl;
class TWinControl;
} // namespace ui

namespace ui::qt {

class EventBridge {
public:
    static void Paint(TWinControl* control, QWidget* widget, QPaintEvent* event);
    // Paints the graphic children over a window that Qt has painted itself.
    static void PaintOverlay(TWinControl* control, QWidget* widget, QPaintEvent* event);
    // Returns whether the event was handled by the layer.
    static bool Mouse(TWinControl* control, QMouseEvent* event);
    static void Enter(TWinControl* control, QPoint pos);
    static void Leave(TWinControl* control);

    // The control that the pointer is over, as last seen; changes send CM_MOUSELEAVE to the
    // old one, then CM_MOUSEENTER to the new one.
    static void SetMouseControl(TControl* control);
    static TControl* MouseControl();
};

// Runs an entry from Qt into the layer: any exception goes to the application's handler.
template <class F> void Guarded(F&& f);

} // namespace ui::qt

#include "ui/core/Application.h"

template <class F> void ui::qt::Guarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        ui::Application->HandleException(e);
    }
}

#include "ui/qt/EventBridge.h"

#include "ui/core/GraphicControl.h"
#include "ui/core/WinControl.h"
#include "ui/qt/QtConvert.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace ui::qt {

namespace {

TGuard<TControl> CurrentMouseControl;
TGuard<TControl> CaptureControl;

TShiftState ShiftOf(const QMouseEvent* event) {
    TShiftState shift;
    const auto mods = event->modifiers();
    if (mods & Qt::ShiftModifier)
        shift.Include(TShiftKind::ssShift);
    if (mods & Qt::ControlModifier)
        shift.Include(TShiftKind::ssCtrl);
    if (mods & Qt::AltModifier)
        shift.Include(TShiftKind::ssAlt);
    if (event->buttons() & Qt::LeftButton)
        shift.Include(TShiftKind::ssLeft);
    if (event->buttons() & Qt::RightButton)
        shift.Include(TShiftKind::ssRight);
    return shift;
}

uint32_t MessageOf(const QMouseEvent* event) {
    const bool left = event->button() == Qt::LeftButton;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
    case QEvent::MouseButtonDblClick:
        return left ? WM_LBUTTONDBLCLK : WM_RBUTTONDOWN;
    case QEvent::MouseButtonRelease:
        return left ? WM_LBUTTONUP : WM_RBUTTONUP;
    default:
        return WM_MOUSEMOVE;
    }
}

// The control that gets a mouse event at pos: the capturing control while a button is
// held, else the topmost graphic child there, else the windowed control itself.
TControl* TargetAt(TWinControl* control, QPoint pos, uint32_t msg) {
    const bool captured = msg == WM_LBUTTONUP || msg == WM_RBUTTONUP || msg == WM_MOUSEMOVE;
    if (captured && CaptureControl)
        return CaptureControl.Get();
    TControl* child = control->ControlAtPos({pos.x(), pos.y()});
    return child ? child : control;
}

TPoint LocalTo(const TWinControl* control, const TControl* target, QPoint pos) {
    if (target == control)
        return {pos.x(), pos.y()};
    // The target is a graphic child of some windowed control on this window's path.
    const TPoint origin = target->ClientToScreen({0, 0});
    const TPoint here = control->ClientToScreen({pos.x(), pos.y()});
    return {here.X - origin.X, here.Y - origin.Y};
}

} // namespace

void EventBridge::Paint(TWinControl* control, QWidget* widget, QPaintEvent* event) {
    Guarded([&] {
        QImage buffer(widget->size(), QImage::Format_RGB32);
        if (buffer.isNull())
            return;
        const QRect dirty = event->rect();
        const QRect before = widget->geometry();
        control->PaintBuffer(buffer, FromQRect(dirty));
        // A control that moved itself while painting is painted again at its new place;
        // what it drew for the old one is never shown.
        if (widget->geometry() != before)
            return;
        QPainter(widget).drawImage(dirty.topLeft(), buffer, dirty);
    });
}

void EventBridge::PaintOverlay(TWinControl* control, QWidget* widget, QPaintEvent* event) {
    Guarded([&] {
        if (control->ControlCount() == 0)
            return;
        QImage overlay(widget->size(), QImage::Format_ARGB32_Premultiplied);
        if (overlay.isNull())
            return;
        overlay.fill(Qt::transparent);
        control->PaintControls(overlay, FromQRect(event->rect()));
        QPainter(widget).drawImage(0, 0, overlay);
    });
}

bool EventBridge::Mouse(TWinControl* control, QMouseEvent* event) {
    bool handled = false;
    Guarded([&] {
        const uint32_t msg = MessageOf(event);
        if (event->button() == Qt::MiddleButton)
            return;
        const QPoint pos = event->position().toPoint();
        TControl* target = TargetAt(control, pos, msg);
        if (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK)
            CaptureControl = TGuard<TControl>(target);
        if (msg == WM_LBUTTONUP)
            CaptureControl = {};
        const TPoint local = LocalTo(control, target, pos);
        target->Perform(msg, static_cast<intptr_t>(ShiftOf(event).Bits()), MakeMousePos(local.X, local.Y));
        handled = true;
    });
    return handled;
}

void EventBridge::Enter(TWinControl* control, QPoint pos) {
    Guarded([&] {
        // Qt tells every window on the way in, outermost first; only the innermost one under
        // the pointer counts, so that the windows around it do not enter and leave at once.
        const QWidget* inner = control->ClientWidget()->childAt(pos);
        if (inner && TWinControl::FromWidget(inner) != control)
            return;
        TControl* child = control->ControlAtPos({pos.x(), pos.y()});
        SetMouseControl(child ? child : control);
    });
}

void EventBridge::Leave(TWinControl* control) {
    Guarded([&] {
        TControl* current = CurrentMouseControl.Get();
        if (current == control || (current && current->Parent() == control))
            SetMouseControl(nullptr);
    });
}

void EventBridge::SetMouseControl(TControl* control) {
    TControl* old = CurrentMouseControl.Get();
    if (old == control)
        return;
    TGuard<TControl> next(control);
    CurrentMouseControl = next;
    if (old)
        old->Perform(CM_MOUSELEAVE, 0, 0);
    if (next)
        next->Perform(CM_MOUSEENTER, 0, 0);
}

TControl* EventBridge::MouseControl() {
    return CurrentMouseControl.Get();
}

} // namespace ui::qt

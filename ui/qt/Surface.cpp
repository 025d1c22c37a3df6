#include "ui/qt/Surface.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace ui::qt {

Surface::Surface(TWindowPeer* peer, QWidget* parent) : QWidget(parent), FPeer(peer) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void Surface::paintEvent(QPaintEvent* event) {
    PaintTarget target;
    target.Device = redirected(&target.Offset);
    PaintWindow(FPeer, this, event, target);
}

void Surface::mousePressEvent(QMouseEvent* event) {
    if (!MouseInput(FPeer, event))
        QWidget::mousePressEvent(event);
}

void Surface::mouseReleaseEvent(QMouseEvent* event) {
    if (!MouseInput(FPeer, event))
        QWidget::mouseReleaseEvent(event);
}

void Surface::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!MouseInput(FPeer, event))
        QWidget::mouseDoubleClickEvent(event);
}

void Surface::mouseMoveEvent(QMouseEvent* event) {
    MouseInput(FPeer, event);
    PointerOver(FPeer, this, event->position().toPoint());
}

void Surface::enterEvent(QEnterEvent* event) {
    PointerOver(FPeer, this, event->position().toPoint());
}

void Surface::leaveEvent(QEvent*) {
    PointerLeft(FPeer);
}

void Surface::keyPressEvent(QKeyEvent* event) {
    if (!KeyDown(FPeer, event))
        QWidget::keyPressEvent(event);
}

// A window that holds several stops of its own (the circles of a board) moves among them first;
// past its last one the focus goes on, and where it comes round to the same window again, that
// window starts over as if tabbed into.
bool Surface::focusNextPrevChild(bool next) {
    if (!hasFocus())
        return QWidget::focusNextPrevChild(next);
    if (TabInside(FPeer, next))
        return true;
    const bool moved = QWidget::focusNextPrevChild(next);
    if (hasFocus())
        FocusIn(FPeer, next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return moved;
}

void Surface::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    WindowShown(FPeer);
}

} // namespace ui::qt

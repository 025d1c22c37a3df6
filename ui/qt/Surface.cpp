#include "ui/qt/Surface.h"

#include <QMouseEvent>

namespace ui::qt {

Surface::Surface(TWindowPeer* peer, QWidget* parent) : QWidget(parent), FPeer(peer) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void Surface::paintEvent(QPaintEvent* event) {
    PaintWindow(FPeer, this, event);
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

void Surface::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    WindowShown(FPeer);
}

} // namespace ui::qt

#include "ui/qt/Surface.h"

#include <QMouseEvent>

namespace ui::qt {

Surface::Surface(TWinControl* control, QWidget* parent) : QWidget(parent), FControl(control) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void Surface::paintEvent(QPaintEvent* event) {
    EventBridge::Paint(FControl, this, event);
}

void Surface::mousePressEvent(QMouseEvent* event) {
    if (!EventBridge::Mouse(FControl, event))
        QWidget::mousePressEvent(event);
}

void Surface::mouseReleaseEvent(QMouseEvent* event) {
    if (!EventBridge::Mouse(FControl, event))
        QWidget::mouseReleaseEvent(event);
}

void Surface::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!EventBridge::Mouse(FControl, event))
        QWidget::mouseDoubleClickEvent(event);
}

void Surface::mouseMoveEvent(QMouseEvent* event) {
    EventBridge::Mouse(FControl, event);
    EventBridge::Enter(FControl, event->position().toPoint());
}

void Surface::enterEvent(QEnterEvent* event) {
    EventBridge::Enter(FControl, event->position().toPoint());
}

void Surface::leaveEvent(QEvent*) {
    EventBridge::Leave(FControl);
}

} // namespace ui::qt

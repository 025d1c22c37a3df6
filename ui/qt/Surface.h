#pragma once
// The window of a control that paints itself.

#include "ui/qt/EventBridge.h"

#include <QMouseEvent>
#include <QWidget>

namespace ui::qt {

class Surface : public QWidget {
public:
    Surface(TWinControl* control, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TWinControl* FControl;
};

// A native Qt widget that stands for a control: Qt paints and handles it, and the layer
// adds graphic children, mouse tracking and the error guard.
template <class W> class Host : public W {
public:
    template <class... Args>
    Host(TWinControl* control, Args&&... args) : W(std::forward<Args>(args)...), FControl(control) {
        this->setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        W::paintEvent(event);
        EventBridge::PaintOverlay(FControl, this, event);
    }
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override {
        W::leaveEvent(event);
        EventBridge::Leave(FControl);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        W::mouseMoveEvent(event);
        EventBridge::Enter(FControl, event->position().toPoint());
    }

    TWinControl* FControl;
};

} // namespace ui::qt

#include <QEnterEvent>

template <class W> void ui::qt::Host<W>::enterEvent(QEnterEvent* event) {
    W::enterEvent(event);
    EventBridge::Enter(FControl, event->position().toPoint());
}

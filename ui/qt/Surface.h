#pragma once
// The windows of controls: one that the control paints itself, and a native Qt widget that
// stands for a control. Both report to the control's peer.

#include "ui/qt/EventBridge.h"

#include <QMouseEvent>
#include <QWidget>

namespace ui::qt {

class Surface : public QWidget {
public:
    Surface(TWindowPeer* peer, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* event) override;

private:
    TWindowPeer* FPeer;
};

// A native Qt widget that stands for a control: Qt paints and handles it, and the layer
// adds graphic children, pointer tracking and the error guard.
template <class W> class Host : public W {
public:
    template <class... Args>
    Host(TWindowPeer* peer, Args&&... args) : W(std::forward<Args>(args)...), FPeer(peer) {
        this->setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        W::paintEvent(event);
        PaintTarget target;
        target.Device = this->redirected(&target.Offset);
        PaintGraphicChildren(FPeer, this, event, target);
    }
    void enterEvent(QEnterEvent* event) override {
        W::enterEvent(event);
        PointerOver(FPeer, this, event->position().toPoint());
    }
    void leaveEvent(QEvent* event) override {
        W::leaveEvent(event);
        PointerLeft(FPeer);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        W::mouseMoveEvent(event);
        PointerOver(FPeer, this, event->position().toPoint());
    }

    TWindowPeer* FPeer;
};

} // namespace ui::qt

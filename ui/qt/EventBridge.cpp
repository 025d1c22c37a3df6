#include "ui/qt/EventBridge.h"

#include "ui/base/Messages.h"
#include "ui/qt/Guarded.h"
#include "ui/qt/PaintBuffer.h"
#include "ui/qt/QtConvert.h"
#include "ui/qt/WindowPeer.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace ui::qt {

namespace {

const char* const PeerProperty = "uiWindowPeer";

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

// Copies what was painted off screen, at origin, onto the widget, one rectangle of the dirty
// region at a time: clipped to a region of several rectangles, Qt blends span by span and hands
// the spans of a large area to worker threads, which costs more than the plain copy it makes of
// a rectangle.
void ShowPainted(QWidget* widget, const QRegion& region, const QImage& image, QPoint origin) {
    QPainter painter(widget);
    if (region.rectCount() == 1) {
        painter.drawImage(origin, image);
        return;
    }
    const QRect painted(origin, image.size());
    for (const QRect& rect : region) {
        const QRect part = rect & painted;
        if (part.isEmpty())
            continue;
        painter.setClipRect(part);
        painter.drawImage(part.topLeft(), image, part.translated(-origin));
    }
}

} // namespace

void AttachPeer(QWidget* window, TWindowPeer* peer) {
    window->setProperty(PeerProperty, QVariant::fromValue(static_cast<void*>(peer)));
}

TWindowPeer* PeerOf(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        const QVariant v = widget->property(PeerProperty);
        if (v.isValid())
            return static_cast<TWindowPeer*>(v.value<void*>());
    }
    return nullptr;
}

void PaintWindow(TWindowPeer* peer, QWidget* widget, QPaintEvent* event) {
    Guarded([&] {
        const QRect dirty = event->rect();
        PaintBuffer buffer(dirty.size(), QImage::Format_RGB32);
        if (buffer.Image().isNull())
            return;
        const QRect before = widget->geometry();
        peer->PaintWindow(buffer.Image(), FromQRect(dirty));
        // A control that moved itself while painting is painted again at its new place;
        // what it drew for the old one is never shown.
        if (widget->geometry() != before)
            return;
        ShowPainted(widget, event->region(), buffer.Image(), dirty.topLeft());
    });
}

void PaintGraphicChildren(TWindowPeer* peer, QWidget* widget, QPaintEvent* event) {
    Guarded([&] {
        const TOverlayArea overlay = peer->GraphicChildrenArea(FromQRect(event->rect()));
        if (overlay.Area.IsEmpty())
            return;
        const QRect area = ToQRect(overlay.Area);
        PaintBuffer layer(area.size(),
                          overlay.Opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        if (layer.Image().isNull())
            return;
        if (!overlay.Opaque)
            layer.Image().fill(Qt::transparent);
        peer->PaintGraphicChildren(layer.Image(), overlay.Area);
        ShowPainted(widget, event->region(), layer.Image(), area.topLeft());
    });
}

bool MouseInput(TWindowPeer* peer, QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton)
        return false;
    Guarded([&] {
        const QPoint pos = event->position().toPoint();
        peer->MouseInput(MessageOf(event), ShiftOf(event), {pos.x(), pos.y()});
    });
    return true;
}

void PointerOver(TWindowPeer* peer, QWidget* widget, QPoint pos) {
    Guarded([&] {
        // Qt tells every window on the way in, outermost first; only the innermost one under
        // the pointer counts, so that the windows around it do not enter and leave at once.
        const QWidget* inner = widget->childAt(pos);
        if (inner && PeerOf(inner) != peer)
            return;
        peer->PointerOver({pos.x(), pos.y()});
    });
}

void PointerLeft(TWindowPeer* peer) {
    Guarded([&] { peer->PointerLeft(); });
}

void WindowShown(TWindowPeer* peer) {
    Guarded([&] { peer->WindowShown(); });
}

} // namespace ui::qt

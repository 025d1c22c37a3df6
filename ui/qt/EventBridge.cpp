#include "ui/qt/EventBridge.h"

#include "ui/base/Messages.h"
#include "ui/graphics/Canvas.h"
#include "ui/qt/Guarded.h"
#include "ui/qt/PaintBuffer.h"
#include "ui/qt/QtConvert.h"
#include "ui/qt/WindowPeer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace ui::qt {

namespace {

const char* const PeerProperty = "uiWindowPeer";

TShiftState ShiftOf(const QInputEvent* event) {
    TShiftState shift;
    const auto mods = event->modifiers();
    if (mods & Qt::ShiftModifier)
        shift.Include(TShiftKind::ssShift);
    if (mods & Qt::ControlModifier)
        shift.Include(TShiftKind::ssCtrl);
    if (mods & Qt::AltModifier)
        shift.Include(TShiftKind::ssAlt);
    const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
    if (mouse && mouse->buttons() & Qt::LeftButton)
        shift.Include(TShiftKind::ssLeft);
    if (mouse && mouse->buttons() & Qt::RightButton)
        shift.Include(TShiftKind::ssRight);
    return shift;
}

// The keys the controls handle; 0 for the others.
uint16_t VirtualKeyOf(int key) {
    switch (key) {
    case Qt::Key_Tab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    default:
        return 0;
    }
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

// The device pixels that a logical rectangle of the widget covers at the ratio: its edges go
// where the canvas puts them.
QRect DeviceRect(const QRect& logical, qreal ratio) {
    return ToQRect(DevicePixelRect(FromQRect(logical), ratio));
}

// An off-screen image of the area at the widget's device pixel ratio.
QImage& PrepareBuffer(PaintBuffer& buffer, qreal ratio) {
    buffer.Image().setDevicePixelRatio(ratio);
    return buffer.Image();
}

// Up to this many rectangles the dirty region is copied a rectangle at a time; see ShowPainted.
constexpr int MaxCopiedRectangles = 16;

// Copies what was painted off screen, whose first pixel is the device pixel origin, onto the
// widget, one rectangle of the dirty region at a time: clipped to a region of several
// rectangles, Qt blends span by span and hands the spans of a large area to worker threads,
// which costs more than the plain copy it makes of a rectangle. But each rectangle's clip is cut
// out of the whole region, so a region of many rectangles (a window around hundreds of child
// windows) goes in at once, clipped by Qt. Above ratio 1 the painter works in device pixels, with
// the image taken as pixels, so that the copy stays a plain one.
void ShowPainted(QWidget* widget, const QRegion& region, QImage& image, QPoint origin) {
    const qreal ratio = image.devicePixelRatio();
    QPainter painter(widget);
    if (ratio != 1) {
        image.setDevicePixelRatio(1);
        painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    }
    if (region.rectCount() == 1 || region.rectCount() > MaxCopiedRectangles) {
        painter.drawImage(origin, image);
        return;
    }
    const QRect painted(origin, image.size());
    for (const QRect& rect : region) {
        const QRect part = DeviceRect(rect, ratio) & painted;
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

bool IsControlWindow(const QWidget* widget) {
    return widget->property(PeerProperty).isValid();
}

void PaintWindow(TWindowPeer* peer, QWidget* widget, QPaintEvent* event) {
    Guarded([&] {
        const QRect dirty = event->rect();
        const qreal ratio = widget->devicePixelRatio();
        const QRect device = DeviceRect(dirty, ratio);
        PaintBuffer buffer(device.size(), QImage::Format_RGB32);
        if (buffer.Image().isNull())
            return;
        const QRect before = widget->geometry();
        peer->PaintWindow(PrepareBuffer(buffer, ratio), FromQRect(dirty));
        // A control that moved itself while painting is painted again at its new place;
        // what it drew for the old one is never shown.
        if (widget->geometry() != before)
            return;
        ShowPainted(widget, event->region(), buffer.Image(), device.topLeft());
    });
}

void PaintGraphicChildren(TWindowPeer* peer, QWidget* widget, QPaintEvent* event) {
    Guarded([&] {
        const TOverlayArea overlay = peer->GraphicChildrenArea(FromQRect(event->rect()));
        if (overlay.Area.IsEmpty())
            return;
        const qreal ratio = widget->devicePixelRatio();
        const QRect device = DeviceRect(ToQRect(overlay.Area), ratio);
        PaintBuffer layer(device.size(),
                          overlay.Opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
        if (layer.Image().isNull())
            return;
        if (!overlay.Opaque)
            layer.Image().fill(Qt::transparent);
        peer->PaintGraphicChildren(PrepareBuffer(layer, ratio), overlay.Area);
        ShowPainted(widget, event->region(), layer.Image(), device.topLeft());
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

bool KeyInput(TWindowPeer* peer, QKeyEvent* event) {
    const uint16_t key = VirtualKeyOf(event->key());
    bool used = false;
    if (key)
        Guarded([&] { used = peer->KeyInput(key, ShiftOf(event)); });
    return used;
}

void FocusIn(TWindowPeer* peer, QFocusEvent* event) {
    const TFocusWay way = event->reason() == Qt::TabFocusReason       ? TFocusWay::fwTab
                          : event->reason() == Qt::BacktabFocusReason ? TFocusWay::fwBacktab
                                                                      : TFocusWay::fwOther;
    Guarded([&] { peer->FocusIn(way); });
}

void FocusOut(TWindowPeer* peer) {
    Guarded([&] { peer->FocusOut(); });
}

bool TabWithin(TWindowPeer* peer, bool forward) {
    bool within = false;
    Guarded([&] { within = peer->TabWithin(forward); });
    return within;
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

#include "ui/qt/EventBridge.h"

#include "ui/base/Messages.h"
#include "ui/core/WindowPeer.h"
#include "ui/graphics/Canvas.h"
#include "ui/qt/Guarded.h"
#include "ui/qt/QtConvert.h"
#include "ui/qt/WidgetTies.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <cmath>

namespace ui::qt {

namespace {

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

// Up to this many rectangles a region painted off screen is copied onto the widget a rectangle
// at a time; a region of more (a window around hundreds of child windows) is copied at once, and
// Qt clips the copy.
constexpr int MaxCopiedRectangles = 16;

// The image that the widget's painting goes to, where the canvas can draw straight into it: a
// 32-bit one (the raster backing store of the window, or an image the widget is rendered into) at
// the widget's device pixel ratio, a whole one, so that every logical edge of the widget falls on
// the same device pixel whether counted from the widget or from the image. Null for any other
// target, such as a backing store that a platform keeps at the logical size whatever the ratio.
QImage* DirectTarget(const QWidget* widget, const PaintTarget& target) {
    if (!target.Device || target.Device->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(target.Device);
    const qreal ratio = image->devicePixelRatio();
    const bool wholeWidgetRatio =
        ratio == widget->devicePixelRatio() && ratio >= 1 && ratio == std::floor(ratio);
    const bool format =
        image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32_Premultiplied;
    return wholeWidgetRatio && format && !image->isNull() ? image : nullptr;
}

// Runs paint once for the region, inside the image, with a view of the image's pixels under the
// region's bounds: an image that shares the target's memory and whose first pixel is the bounds'
// top-left corner. The canvas touches no pixel outside the region, so the child windows and
// siblings that Qt has left out of it keep what they show, and however many rectangles the
// region has, every control paints once.
template <class Paint> void PaintInto(QImage& image, QPoint offset, const QRegion& region, Paint paint) {
    const int ratio = static_cast<int>(image.devicePixelRatio());
    const QRect inside(offset, QSize(image.width() / ratio, image.height() / ratio));
    const TRegion clip = FromQRegion(region).Within(FromQRect(inside));
    if (clip.IsEmpty())
        return;
    uchar* const bits = image.bits(); // first, as it may detach the image from a copy
    if (!bits)
        return; // the copy could not be had
    const QRect device = DeviceRect(ToQRect(clip.Bounds()).translated(-offset), ratio);
    TPixelBuffer view = TPixelBuffer::View(bits + device.top() * image.bytesPerLine() + device.left() * 4,
                                           device.width(), device.height(), image.bytesPerLine(), ratio);
    paint(view, clip);
}

// The image's pixels, for the canvas to draw into.
TPixelBuffer ViewOf(QImage& image) {
    return TPixelBuffer::View(image.bits(), image.width(), image.height(), image.bytesPerLine(),
                              image.devicePixelRatio());
}

// An off-screen image of the area at the widget's device pixel ratio; null when the memory
// could not be had.
QImage Buffer(const QRect& device, QImage::Format format, qreal ratio) {
    QImage buffer(device.size(), format);
    buffer.setDevicePixelRatio(ratio);
    return buffer;
}

// Copies what was painted off screen, whose first pixel is the device pixel origin, onto the
// widget, one rectangle of the dirty region at a time: clipped to a region of several
// rectangles, Qt blends span by span and hands the spans of a large area to worker threads,
// which costs more than the plain copy it makes of a rectangle. Above ratio 1 the painter works
// in device pixels, with the image taken as pixels, so that the copy stays a plain one.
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
    TiesOf(window).Window = peer;
}

TWindowPeer* PeerOf(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (const WidgetTies* ties = FindTies(widget); ties && ties->Window)
            return ties->Window;
    return nullptr;
}

bool IsControlWindow(const QWidget* widget) {
    const WidgetTies* ties = FindTies(widget);
    return ties && ties->Window;
}

void PaintWindow(TWindowPeer* peer, QWidget* widget, QPaintEvent* event, const PaintTarget& target) {
    Guarded([&] {
        if (QImage* image = DirectTarget(widget, target)) {
            PaintInto(*image, target.Offset, event->region(),
                      [&](TPixelBuffer& view, const TRegion& region) { peer->PaintWindow(view, region); });
            return;
        }
        const QRect before = widget->geometry();
        const QRect dirty = event->rect();
        const qreal ratio = widget->devicePixelRatio();
        const QRect device = DeviceRect(dirty, ratio);
        QImage buffer = Buffer(device, QImage::Format_RGB32, ratio);
        if (buffer.isNull())
            return;
        TPixelBuffer pixels = ViewOf(buffer);
        peer->PaintWindow(pixels, TRegion(FromQRect(dirty)));
        // What a control that moved itself while painting drew at its old place is never shown:
        // the move has marked its old place and its new one, and both are painted again.
        if (widget->geometry() == before)
            ShowPainted(widget, event->region(), buffer, device.topLeft());
    });
}

// Drawn straight into the target, the graphic children land on what Qt painted there and leave
// the rest as it is; through a layer, one that is not covered by an opaque child starts clear and
// is blended over it.
void PaintGraphicChildren(TWindowPeer* peer, QWidget* widget, QPaintEvent* event, const PaintTarget& target) {
    Guarded([&] {
        const TOverlayArea overlay = peer->GraphicChildrenArea(FromQRect(event->rect()));
        if (overlay.Area.IsEmpty())
            return;
        const QRect area = ToQRect(overlay.Area);
        if (QImage* image = DirectTarget(widget, target)) {
            PaintInto(
                *image, target.Offset, event->region() & area,
                [&](TPixelBuffer& view, const TRegion& region) { peer->PaintGraphicChildren(view, region); });
            return;
        }
        const qreal ratio = widget->devicePixelRatio();
        const QRect device = DeviceRect(area, ratio);
        QImage layer = Buffer(
            device, overlay.Opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied, ratio);
        if (layer.isNull())
            return;
        if (!overlay.Opaque)
            layer.fill(Qt::transparent);
        TPixelBuffer pixels = ViewOf(layer);
        peer->PaintGraphicChildren(pixels, TRegion(overlay.Area));
        ShowPainted(widget, event->region(), layer, device.topLeft());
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

bool KeyDown(TWindowPeer* peer, QKeyEvent* event) {
    uint16_t key = VirtualKeyOf(event->key());
    if (!key)
        return false;
    Guarded([&] { peer->KeyDown(key, ShiftOf(event)); });
    return key == 0;
}

void FocusIn(TWindowPeer* peer, Qt::FocusReason reason) {
    const TFocusWay way = reason == Qt::TabFocusReason       ? TFocusWay::fwTab
                          : reason == Qt::BacktabFocusReason ? TFocusWay::fwBacktab
                                                             : TFocusWay::fwOther;
    Guarded([&] { peer->FocusIn(way); });
}

void FocusOut(TWindowPeer* peer) {
    Guarded([&] { peer->FocusOut(); });
}

namespace {

// Qt sends the focus events to the widget that takes or loses the focus: a control's window, or a
// part of one (the edit field of a combo box), which speaks for the control around it.
class FocusWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* object, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::FocusIn || type == QEvent::FocusOut) && object->isWidgetType()) {
            if (TWindowPeer* peer = PeerOf(static_cast<QWidget*>(object))) {
                if (type == QEvent::FocusIn)
                    FocusIn(peer, static_cast<QFocusEvent*>(event)->reason());
                else
                    FocusOut(peer);
            }
        }
        return false;
    }
};

} // namespace

void WatchFocus() {
    qApp->installEventFilter(new FocusWatch(qApp));
}

bool TabInside(TWindowPeer* peer, bool forward) {
    bool inside = false;
    Guarded([&] { inside = peer->TabInside(forward); });
    return inside;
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

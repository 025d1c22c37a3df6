/*
 * Shows a maximised window whose white client area holds a photograph as a child widget, and lets
 * the caller ask for a part of either to be repainted. The constructor picks and decodes the
 * image, builds the widgets, shows the window and places the photograph once the window's frame is
 * known. The two invalidating methods just queue an update; the drawing happens when Qt next
 * handles events.
 */
#include "bench/bare/BareBoardWindow.h"

#include "bench/bare/BareFont.h"
#include "bench/bare/BareMenuWindow.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <stdexcept>

namespace ui::testing {

namespace {

// Paints every pixel it is asked for, so nothing beneath it is painted first.
class WhiteArea : public QWidget {
public:
    WhiteArea() { setAttribute(Qt::WA_OpaquePaintEvent); }

protected:
    void paintEvent(QPaintEvent* event) override { QPainter(this).fillRect(event->rect(), Qt::white); }
};

// Draws the part of the kept image that is to be painted; the image's pixels of it at its ratio.
class Photo : public QWidget {
public:
    Photo(QImage image, QWidget* parent) : QWidget(parent), FImage(std::move(image)) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(FImage.deviceIndependentSize().toSize());
    }

protected:
    // The target is in logical pixels and the source in image pixels. At ratio 2 a part at (10,
    // 20) of 30 x 40 is drawn from (20, 40), 60 x 80.
    void paintEvent(QPaintEvent* event) override {
        const QRectF part(event->rect());
        const qreal ratio = FImage.devicePixelRatio();
        QPainter(this).drawImage(part, FImage, QRectF(part.topLeft() * ratio, part.size() * ratio));
    }

private:
    QImage FImage;
};

} // namespace

// Window owns the other two through Qt's parent links, so they are not deleted here.
struct TBareBoardWindow::Widgets {
    QWidget Window;
    WhiteArea* Client = new WhiteArea;
    Photo* Board = nullptr;
};

TBareBoardWindow::TBareBoardWindow(std::span<const unsigned char> jpeg,
                                   std::span<const unsigned char> sharpJpeg)
    : FWidgets(std::make_unique<Widgets>()) {
    const bool sharp = !sharpJpeg.empty() && QGuiApplication::primaryScreen()->devicePixelRatio() > 1;
    const std::span<const unsigned char> chosen = sharp ? sharpJpeg : jpeg;
    QImage image;
    if (!image.loadFromData(chosen.data(), static_cast<int>(chosen.size()), "JPEG"))
        throw std::runtime_error("The photograph is not a JPEG image");
    // Ratio 2 lets the double rendering take up the plain one's logical size: 1600 x 1200 pixels
    // become 800 x 600. It stays 2 on a screen at 1.5.
    image.setDevicePixelRatio(sharp ? 2 : 1);
    const QSize size = image.deviceIndependentSize().toSize();
    QWidget& window = FWidgets->Window;
    window.setFont(BareFont("MS Sans Serif", 11, false));
    SetUpBareMainWindow(window, FWidgets->Client);
    // Converted once here, so that repaints need no conversion. The widget is made before the
    // window is shown because a child added later would stay hidden until shown itself.
    FWidgets->Board = new Photo(image.convertToFormat(QImage::Format_RGB32), FWidgets->Client);
    window.showMaximized();
    (void)QTest::qWaitForWindowExposed(&window);
    QApplication::processEvents();
    // Centred in the window's outer size, as Settings centres its photograph.
    const QSize frame = window.frameGeometry().size();
    FWidgets->Board->move((frame.width() - size.width()) / 2, (frame.height() - size.height()) / 2);
    QApplication::processEvents();
}

TBareBoardWindow::~TBareBoardWindow() = default;

void TBareBoardWindow::InvalidateRect(const TRect& r) {
    FWidgets->Client->update(r.Left, r.Top, r.Width(), r.Height());
}

void TBareBoardWindow::InvalidatePhotoRect(const TRect& r) {
    FWidgets->Board->update(r.Left, r.Top, r.Width(), r.Height());
}

} // namespace ui::testing

/*
 * Loads a photograph when the client widget is made and draws it centred at each paint, telling a
 * subclass about the first one. A file that cannot be read throws from the constructor, before any
 * window is shown.
 */
#include "bench/bare/BareMainWindow.h"

#include "bench/bare/BareMenuWindow.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <stdexcept>
#include <string>
#include <utility>

namespace ui::testing {

void ShowBareMainWindow(QWidget& window, QWidget* client) {
    SetUpBareMainWindow(window, client);
    window.showMaximized();
}

// On a screen above 100 %, the photograph rendered at twice the resolution, as Settings draws it.
BarePhotoClient::BarePhotoClient() {
    const bool sharp = QGuiApplication::primaryScreen()->devicePixelRatio() > 1;
    const char* const path = sharp ? MX_BOARD_SHARP_JPG : MX_BOARD_JPG;
    if (!FPhoto.load(QString::fromUtf8(path)))
        throw std::runtime_error(std::string("The photograph ") + path + " cannot be read");
    FPhoto = FPhoto.convertToFormat(QImage::Format_RGB32);
    FPhoto.setDevicePixelRatio(sharp ? 2 : 1);
}

void BarePhotoClient::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QSize size = FPhoto.deviceIndependentSize().toSize();
    painter.drawImage((width() - size.width()) / 2, (height() - size.height()) / 2, FPhoto);
    painter.end();
    // The painter has ended, so the drawing is done when the subclass hears of it. The flag is set
    // before the call, so a nested paint cannot repeat it.
    if (!std::exchange(FPainted, true))
        FirstPainted();
}

} // namespace ui::testing

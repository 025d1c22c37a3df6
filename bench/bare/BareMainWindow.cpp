#include "bench/bare/BareMainWindow.h"

#include "bench/bare/BareMenuWindow.h"

#include <QPainter>
#include <QWidget>
#include <stdexcept>
#include <utility>

namespace ui::testing {

void ShowBareMainWindow(QWidget& window, QWidget* client) {
    SetUpBareMainWindow(window, client);
    window.showMaximized();
}

BarePhotoClient::BarePhotoClient() : FPhoto(QStringLiteral(MX_BOARD_JPG)) {
    if (FPhoto.isNull())
        throw std::runtime_error("The photograph " MX_BOARD_JPG " cannot be read");
    FPhoto = FPhoto.convertToFormat(QImage::Format_RGB32);
}

void BarePhotoClient::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage((width() - FPhoto.width()) / 2, (height() - FPhoto.height()) / 2, FPhoto);
    painter.end();
    if (!std::exchange(FPainted, true))
        FirstPainted();
}

} // namespace ui::testing

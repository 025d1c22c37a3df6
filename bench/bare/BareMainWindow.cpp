#include "bench/bare/BareMainWindow.h"

#include <QMenuBar>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>
#include <stdexcept>
#include <utility>

namespace ui::testing {

void ShowBareMainWindow(QWidget& window, QWidget* client) {
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QMenuBar(&window);
    bar->addMenu("&File")->addAction("&Exit");
    QMenu* help = bar->addMenu("&Help");
    help->addAction("H&ow to use this program");
    help->addAction("&Technical Support");
    layout->setMenuBar(bar);
    layout->addWidget(client);
    window.setWindowTitle("Setup");
    window.resize(873, 737);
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

#include "bench/bare/BarePhotoLabelWindow.h"

#include "bench/bare/BareFont.h"
#include "bench/bare/BareMenuWindow.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <QWindow>
#include <stdexcept>

namespace ui::testing {

struct TBarePhotoLabelWindow::Widgets {
    QWidget Window;
    QLabel* Photo = new QLabel;
};

TBarePhotoLabelWindow::TBarePhotoLabelWindow() : FWidgets(std::make_unique<Widgets>()) {
    QLabel* photo = FWidgets->Photo;
    photo->setAlignment(Qt::AlignCenter);
    // A photograph larger than the screen is cut, as Settings' board is, rather than making
    // the window as large as the photograph.
    photo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    photo->setAutoFillBackground(true);
    QPalette white = photo->palette();
    white.setColor(QPalette::Window, Qt::white);
    photo->setPalette(white);
    FWidgets->Window.setFont(BareFont("MS Sans Serif", 11, false));
    SetUpBareMainWindow(FWidgets->Window, photo);
}

TBarePhotoLabelWindow::~TBarePhotoLabelWindow() = default;

void TBarePhotoLabelWindow::Open(const std::string& path) {
    // Qt refuses pictures beyond 128 MB unless told otherwise; the layer takes them up to
    // 8192 x 8192 pixels, 256 MB.
    QImageReader::setAllocationLimit(256);
    QImageReader reader(QString::fromStdString(path));
    QImage image = reader.read();
    if (image.isNull())
        throw std::runtime_error(path + ": " + reader.errorString().toStdString());
    FWidgets->Photo->setPixmap(QPixmap::fromImage(std::move(image)));
    FWidgets->Window.showMaximized();
}

bool TBarePhotoLabelWindow::Exposed() const {
    const QWindow* window = FWidgets->Window.windowHandle();
    return window && window->isExposed();
}

} // namespace ui::testing

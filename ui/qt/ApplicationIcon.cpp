#include "ui/qt/ApplicationIcon.h"

#include "ui/base/Exception.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace ui::qt {

namespace {

// From a menu's icon to a launcher's: an icon rendered at each size stays sharp at each, where
// one rendered once would be scaled.
constexpr int IconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QPixmap Rendered(QSvgRenderer& renderer, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return QPixmap::fromImage(image);
}

} // namespace

QIcon IconFromSvg(std::span<const unsigned char> svg) {
    QSvgRenderer renderer(QByteArray::fromRawData(reinterpret_cast<const char*>(svg.data()),
                                                  static_cast<qsizetype>(svg.size())));
    if (!renderer.isValid())
        throw EInvalidGraphic("The icon is not a valid SVG picture");
    QIcon icon;
    for (const int size : IconSizes)
        icon.addPixmap(Rendered(renderer, size));
    return icon;
}

} // namespace ui::qt

/*
 * Wraps the layer's pixel buffers as Qt images that share their memory, and copies Qt images back
 * into buffers.
 */
#include "ui/qt/PixelView.h"

#include <cstring>

namespace ui::qt {

QImage ImageOf(TPixelBuffer& pixels) {
    if (pixels.IsNull())
        return {};
    return QImage(pixels.Bits(), pixels.Width(), pixels.Height(), pixels.Stride(), QImage::Format_RGB32);
}

const QImage ImageOf(const TPixelBuffer& pixels) {
    if (pixels.IsNull())
        return {};
    return QImage(pixels.Bits(), pixels.Width(), pixels.Height(), pixels.Stride(), QImage::Format_RGB32);
}

TPixelBuffer PixelsOf(const QImage& image) {
    // Makes each pixel four bytes, as the copy below assumes; rows go one by one because the two
    // strides may differ.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    TPixelBuffer pixels(rgb.width(), rgb.height(), rgb.devicePixelRatio());
    for (int y = 0; y < pixels.Height(); ++y)
        std::memcpy(pixels.Row(y), rgb.constScanLine(y), static_cast<size_t>(pixels.Width()) * 4);
    return pixels;
}

} // namespace ui::qt

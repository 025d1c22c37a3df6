#pragma once
// The layer's pixels as Qt's image, and back. Internal to the layer.

#include "ui/graphics/PixelBuffer.h"

#include <QImage>

namespace ui::qt {

// An image over the pixels, without a copy; it lives no longer than they do. Its device pixel
// ratio is 1: a painter on it draws in device pixels.
QImage ImageOf(TPixelBuffer& pixels);
// A read-only one, for drawing from.
const QImage ImageOf(const TPixelBuffer& pixels);
// A buffer of its own with the image's pixels, at the image's ratio.
TPixelBuffer PixelsOf(const QImage& image);

} // namespace ui::qt

#include "ui/graphics/JpegDecoder.h"

#include "ui/base/Exception.h"
#include "ui/graphics/GraphicsBackend.h"

#include <string>

namespace ui {

namespace {

// A JPEG file starts with the start-of-image marker; the platform's decoder would take any format
// it knows.
bool StartsAsJpeg(std::span<const unsigned char> data) {
    return data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

} // namespace

TPixelBuffer DecodeJpeg(std::span<const unsigned char> data) {
    if (!StartsAsJpeg(data))
        throw EInvalidGraphic("JPEG error: not a JPEG file (no start of image)");
    try {
        return GraphicsBackend().DecodePicture(data);
    } catch (const EInvalidGraphic& e) {
        throw EInvalidGraphic("JPEG error: " + e.Message());
    }
}

} // namespace ui

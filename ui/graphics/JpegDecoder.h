#pragma once
// Decoding of JPEG files: with libjpeg, or on Windows with the platform's imaging component
// through the backend (the one file of the two that the platform's build compiles).

#include "ui/graphics/PixelBuffer.h"

#include <span>

namespace ui {

// The pixels of the picture; throws EInvalidGraphic ("JPEG error: ...") for data that is not a
// whole JPEG picture, a picture beyond MaxPictureSide or one that memory cannot hold.
TPixelBuffer DecodeJpeg(std::span<const unsigned char> data);

} // namespace ui

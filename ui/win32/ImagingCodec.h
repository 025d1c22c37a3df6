#pragma once
// Picture files read and written with the Windows Imaging Component. Internal to the backend.

#include "ui/graphics/PixelBuffer.h"

#include <span>
#include <vector>

namespace ui::win32 {

// The first frame of a picture in any format the component reads; throws EInvalidGraphic,
// naming the size for a picture beyond MaxPictureSide.
TPixelBuffer DecodeWithImaging(std::span<const unsigned char> data);

// The pixels as a PNG file's bytes, at the resolution (dots per inch) a viewer or printer gives
// them; throws Exception when the component cannot encode them.
std::vector<unsigned char> EncodePng(const TPixelBuffer& pixels, double dpi = 96);

} // namespace ui::win32

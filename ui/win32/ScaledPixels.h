#pragma once
// A picture drawn at another size, pixel by pixel: smooth (each pixel the bilinear blend of the
// four picture pixels around its centre) or with square pixels (the picture pixel under its
// centre). Done here rather than by StretchBlt, whose halftone mode differs between Windows
// versions and Wine, so that a picture looks the same everywhere. Internal to the backend.

#include "ui/base/Region.h"
#include "ui/graphics/PixelBuffer.h"

namespace ui::win32 {

// The picture onto area (device pixels of the target), scaled to fill it, inside clip only.
void DrawScaledPixels(TPixelBuffer& target, const TRegion& clip, const TRect& area,
                      const TPixelBuffer& picture, bool smooth);

} // namespace ui::win32

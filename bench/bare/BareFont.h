#pragma once
// The fonts of the bare Qt programs: what the layer asks Qt for when a form names a font
// (a pixel height, no smoothing, no shaping), so that both sides of a benchmark lay out and
// draw the same glyphs.

#include <QFont>

namespace ui::testing {

QFont BareFont(const char* family, int pixelSize, bool bold);

} // namespace ui::testing

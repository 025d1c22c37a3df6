#pragma once
// The translucent ring of a highlight, computed once per image from the photograph beneath.

#include "ui/graphics/Bitmap.h"
#include "ui/graphics/Colors.h"

namespace setupctrls {

// Shades the ellipse inscribed in the image, whose last column is MaxX and last row MaxY:
// inside 77 % of the half-axes a wash of Color at 0.16 × Strength; beyond, a ring whose
// opacity rises from 0.16 to 1 at 87.5 % and falls to 0 at the edge, times Strength. With
// WhiteCore the ring's centre line fades to white and the rest of the ring is twice as
// opaque. Every intermediate value is a single-precision float and each channel is rounded
// to the nearest integer, halves to even; the fourth byte of a pixel keeps its value (it is
// 0 where the core turned the pixel white). Pixels outside the ellipse keep their colour,
// and an image less than 2 pixels wide or high is left as it is.
void ShadeEllipse(ui::TBitmap& image, int MaxX, int MaxY, float Strength, ui::TColor Color, bool WhiteCore);

} // namespace setupctrls

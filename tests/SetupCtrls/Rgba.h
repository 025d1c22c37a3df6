#pragma once
// A pixel of a 32-bit image as the highlight tests compare it: red, green, blue and the fourth byte.

#include "ui/graphics/Bitmap.h"

#include <ostream>

struct Rgba {
    int Red, Green, Blue, Fourth;
    bool operator==(const Rgba&) const = default;
};

// The device pixel (x, y) of the image.
inline Rgba At(const ui::TBitmap& image, int x, int y) {
    const uint8_t* p = image.ScanLine(y) + 4 * x;
    return {p[2], p[1], p[0], p[3]};
}

inline void PrintTo(const Rgba& c, std::ostream* os) {
    *os << "(" << c.Red << ", " << c.Green << ", " << c.Blue << ", " << c.Fourth << ")";
}

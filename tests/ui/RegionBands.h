#pragma once
// A region with holes, in bands as a window system gives them, and what a region holds of a
// rectangle counted from its parts: for the region's own tests and for those of its conversions.

#include "ui/base/Region.h"

#include <vector>

namespace ui::testing {

// A grid of 4 x 3 holes in a 40 x 30 area, in bands as a window system gives them: the rows
// above, between and below the holes are whole bands; the rows beside them are bands of five
// rectangles. Pixels (x, y) with 2 <= x mod 10 < 8 and 3 <= y mod 10 < 7 are the holes.
std::vector<TRect> BandsAroundHoles();
bool InHole(int x, int y);

// The pixels of r that the region holds, counted from its parts, and whether any of them
// lies in a hole.
struct TCount {
    int Pixels = 0;
    bool InAHole = false;
};

TCount CountParts(const TRegion& region, const TRect& r);

} // namespace ui::testing

/*
 * Lays out rows of ten pixels and measures a region's parts pixel by pixel with the same modular
 * rule that describes the holes, so the result does not rest on the region's own search.
 */
#include "RegionBands.h"

namespace ui::testing {

std::vector<TRect> BandsAroundHoles() {
    std::vector<TRect> rects;
    for (int row = 0; row < 3; ++row) {
        const int top = row * 10;
        rects.push_back(Rect(0, top, 40, top + 3));
        // Column 0 starts at 0 instead of -2; column 1 runs from 8 to 12.
        for (int col = 0; col < 4; ++col)
            rects.push_back(Rect(col == 0 ? 0 : col * 10 - 2, top + 3, col * 10 + 2, top + 7));
        rects.push_back(Rect(38, top + 3, 40, top + 7));
        rects.push_back(Rect(0, top + 7, 40, top + 10));
    }
    return rects;
}

bool InHole(int x, int y) {
    return x % 10 >= 2 && x % 10 < 8 && y % 10 >= 3 && y % 10 < 7;
}

TCount CountParts(const TRegion& region, const TRect& r) {
    TCount count;
    region.ForEachPart(r, [&](const TRect& part) {
        count.Pixels += part.Width() * part.Height();
        // A part that strays outside r sets the flag too.
        for (int y = part.Top; y < part.Bottom; ++y)
            for (int x = part.Left; x < part.Right; ++x)
                count.InAHole = count.InAHole || InHole(x, y) || !r.Contains({x, y});
    });
    return count;
}

} // namespace ui::testing

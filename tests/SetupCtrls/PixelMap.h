#pragma once
// A picture as plain colour values, so that tests can compare what a control painted with
// what it should have painted, and print the two side by side when they differ.

#include "SetupCtrls/Options/OptionTypes.h"
#include "ui/core/Control.h"
#include "ui/graphics/Bitmap.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

class TPixelMap {
public:
    TPixelMap(int width, int height, ui::TColor fill);
    // The area r of the bitmap.
    TPixelMap(const ui::TBitmap& bitmap, const ui::TRect& r);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    ui::TColor At(int x, int y) const { return FPixels[static_cast<size_t>(y * FWidth + x)]; }

    // The horizontal drawing as it shows on screen when its top faces orientation.
    TPixelMap Turned(setupctrls::TOrientationType orientation) const;
    // The smallest box that holds every pixel of the colour inside area.
    ui::TRect BoundsOf(ui::TColor color, const ui::TRect& area) const;
    // One character per pixel, a line per row, by the legend ('?' for other colours).
    std::string Art(const std::map<ui::TColor, char>& legend) const;

private:
    int FWidth;
    int FHeight;
    std::vector<ui::TColor> FPixels;
};

// What the parent of the control shows at the control's place, painted afresh, in device pixels.
TPixelMap Shoot(ui::TControl& control);

namespace ui {
void PrintTo(const TRect& r, std::ostream* os);
}

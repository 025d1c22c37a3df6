#pragma once
// The drawing a jumper should make, put together from the boxes of a reference figure rather
// than from the jumper's own arithmetic: the test draws the same shapes at the listed
// places and compares pixel by pixel.

#include "PixelMap.h"

#include <map>
#include <string>
#include <vector>

struct TJumperFigure {
    int Width = 0; // of the horizontal frame
    int Height = 0;
    ui::TRect Base{}; // empty when a cap hides it
    int Corner = 0;
    ui::TRect Cap{}; // empty without a cap
    std::vector<ui::TRect> Pins{};
    ui::TColor BaseOutline = ui::clBlack;
    ui::TColor CapOutline = ui::clBlack;
    ui::TColor Background = ui::clBtnFace;

    // The horizontal drawing, in the jumpers' default colours, in device pixels of the ratio.
    TPixelMap Draw(double ratio = 1) const;
    // The characters that Art uses for this figure's colours.
    std::map<ui::TColor, char> Legend() const;
    // Checks that a jumper's picture on screen, in device pixels of the ratio, is this drawing
    // turned by orientation, and that each pin covers exactly the device pixels of its box.
    void ExpectShownIn(const TPixelMap& shot, setupctrls::TOrientationType orientation,
                       double ratio = 1) const;
};

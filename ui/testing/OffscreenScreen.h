#pragma once
// The screens of Qt's off-screen platform, for programs that measure how painting scales with
// the size of a maximised window or the device pixel ratio, and for tests that paint at a ratio.

#include <vector>

namespace ui::testing {

struct TOffscreenScreen {
    int Width = 0, Height = 0; // logical pixels
    double Ratio = 1;          // device pixels to a logical pixel
};

// Makes the off-screen platform offer these screens, side by side from left to right, the first
// the primary one; call it before the application object starts.
void UseOffscreenScreens(const std::vector<TOffscreenScreen>& screens);
void UseOffscreenScreen(int width, int height, double ratio = 1);
// A screen of the logical size at the ratio as a desktop scaled by it gives one: its device pixels,
// with Qt scaling the windows by the ratio, so that their buffers on screen hold device pixels (the
// platform's own ratio of a screen leaves them at the logical size).
void UseScaledOffscreenScreen(int width, int height, double ratio);

} // namespace ui::testing

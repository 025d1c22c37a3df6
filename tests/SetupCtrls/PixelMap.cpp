/*
 * Keeps a picture as one row-major vector of colour values and gives the tests what they do with
 * it: turn it, find the box of a colour, print it as text. Shoot makes such a map from a grab of a
 * control's parent. A fill, a searched colour and a legend key pass through ColorToRGB first, so
 * that a symbolic colour matches the plain values of the pixels.
 */
#include "PixelMap.h"

#include "ui/core/WinControl.h"
#include "ui/testing/UiTest.h"

#include <algorithm>

TPixelMap::TPixelMap(int width, int height, ui::TColor fill)
    : FWidth(width), FHeight(height), FPixels(static_cast<size_t>(width * height), ui::ColorToRGB(fill)) {}

TPixelMap::TPixelMap(const ui::TBitmap& bitmap, const ui::TRect& r)
    : TPixelMap(r.Width(), r.Height(), ui::clBlack) {
    for (int y = 0; y < FHeight; ++y)
        for (int x = 0; x < FWidth; ++x)
            FPixels[static_cast<size_t>(y * FWidth + x)] =
                ui::testing::PixelAt(bitmap, r.Left + x, r.Top + y);
}

TPixelMap TPixelMap::Turned(setupctrls::TOrientationType orientation) const {
    using enum setupctrls::TOrientationType;
    const bool vertical = orientation == otLeft || orientation == otRight;
    // A quarter turn swaps the sides: a 34 x 18 drawing gives an 18 x 34 map.
    TPixelMap out(vertical ? FHeight : FWidth, vertical ? FWidth : FHeight, ui::clBlack);
    const int W = FWidth, H = FHeight;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // otDown is a half turn, otLeft a quarter turn counter-clockwise, otRight clockwise.
            const ui::TPoint to = orientation == otDown    ? ui::TPoint{W - 1 - x, H - 1 - y}
                                  : orientation == otLeft  ? ui::TPoint{y, W - 1 - x}
                                  : orientation == otRight ? ui::TPoint{H - 1 - y, x}
                                                           : ui::TPoint{x, y};
            // Each source pixel has its own target, so nothing of the black fill remains. With W =
            // 34 and otLeft, the top right pixel (33, 0) lands at (0, 0).
            out.FPixels[static_cast<size_t>(to.Y * out.FWidth + to.X)] = At(x, y);
        }
    return out;
}

ui::TRect TPixelMap::BoundsOf(ui::TColor color, const ui::TRect& area) const {
    color = ui::ColorToRGB(color);
    // Starts inside out, so the first match sets all four edges; without a match the box stays
    // empty.
    ui::TRect found{FWidth, FHeight, 0, 0};
    for (int y = std::max(0, area.Top); y < std::min(FHeight, area.Bottom); ++y)
        for (int x = std::max(0, area.Left); x < std::min(FWidth, area.Right); ++x)
            if (At(x, y) == color)
                found = {std::min(found.Left, x), std::min(found.Top, y), std::max(found.Right, x + 1),
                         std::max(found.Bottom, y + 1)};
    return found.IsEmpty() ? ui::TRect{} : found;
}

std::string TPixelMap::Art(const std::map<ui::TColor, char>& legend) const {
    std::map<ui::TColor, char> resolved;
    for (const auto& [color, ch] : legend)
        resolved[ui::ColorToRGB(color)] = ch;
    // The leading line break puts the first row on a line of its own in a failure message.
    std::string art = "\n";
    for (int y = 0; y < FHeight; ++y) {
        for (int x = 0; x < FWidth; ++x) {
            const auto it = resolved.find(At(x, y));
            art += it == resolved.end() ? '?' : it->second;
        }
        art += '\n';
    }
    return art;
}

TPixelMap Shoot(ui::TControl& control) {
    const auto bitmap = ui::testing::Grab(control.Parent());
    return TPixelMap(*bitmap, ui::DevicePixelRect(control.BoundsRect(), bitmap->PixelRatio()));
}

namespace ui {
void PrintTo(const TRect& r, std::ostream* os) {
    *os << "(" << r.Left << ", " << r.Top << ")-(" << r.Right << ", " << r.Bottom << ")";
}
} // namespace ui

#include "SetupCtrls/BoardView/HighlightShading.h"

#include <cmath>
#include <cstdint>

namespace setupctrls {

namespace {

// Inside this squared distance (0.77²) the ellipse only gets a light wash.
constexpr float WashLimit = 0.5929f;
constexpr float WashOpacity = 0.16f;
// The ring is most opaque on this normalised distance from the centre.
constexpr float RingCentre = 0.875f;

uint8_t Blend(float base, float colour, float a) {
    const float value = base * (1.0f - a) + colour * a;
    return static_cast<uint8_t>(std::nearbyint(value)); // the default rounding: halves to even
}

// The opacity at squared distance d2 (< 1), and whether the white core takes the pixel.
float Opacity(float d2, bool whiteCore, bool& white) {
    white = false;
    if (d2 < WashLimit)
        return WashOpacity;
    float a = 1.0f - 8.0f * std::fabs(std::sqrt(d2) - RingCentre);
    if (whiteCore) {
        a = 2.0f * a;
        if (a > 1.0f) {
            white = true;
            a = 2.0f - a;
        }
    }
    return a;
}

} // namespace

void ShadeEllipse(ui::TBitmap& image, int MaxX, int MaxY, float Strength, ui::TColor Color, bool WhiteCore) {
    if (MaxX < 1 || MaxY < 1)
        return;
    const float sx = 2.0f / static_cast<float>(MaxX);
    const float sy = 2.0f / static_cast<float>(MaxY);
    const float red = static_cast<float>(Color & 0xFF);
    const float green = static_cast<float>((Color >> 8) & 0xFF);
    const float blue = static_cast<float>((Color >> 16) & 0xFF);
    for (int y = 0; y <= MaxY; ++y) {
        uint8_t* row = image.ScanLine(y);
        const float fy = static_cast<float>(y) * sy - 1.0f;
        for (int x = 0; x <= MaxX; ++x) {
            const float fx = static_cast<float>(x) * sx - 1.0f;
            const float d2 = fx * fx + fy * fy;
            if (d2 >= 1.0f)
                continue;
            uint8_t* p = row + 4 * x;
            bool white = false;
            const float a = Opacity(d2, WhiteCore, white) * Strength;
            if (white) {
                p[0] = p[1] = p[2] = 255;
                p[3] = 0;
            }
            p[0] = Blend(p[0], blue, a);
            p[1] = Blend(p[1], green, a);
            p[2] = Blend(p[2], red, a);
        }
    }
}

} // namespace setupctrls

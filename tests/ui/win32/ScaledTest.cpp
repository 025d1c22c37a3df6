// Pictures drawn at another size: they fill their area, smoothly or with square pixels, and
// nothing outside the clip changes.

#include "Ink.h"
#include "ui/graphics/GraphicsBackend.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using namespace ui;
using namespace wintest;

// What the target holds before: a value no drawing leaves, as the layer's pixels are opaque.
constexpr uint32_t Grey = 0x00808080;

TPixelBuffer Picture(std::initializer_list<std::initializer_list<TColor>> rows) {
    TPixelBuffer picture(static_cast<int>(rows.begin()->size()), static_cast<int>(rows.size()));
    int y = 0;
    for (const auto& row : rows) {
        int x = 0;
        for (const TColor colour : row)
            picture.Pixels(y)[x++] = ToPixel(colour);
        ++y;
    }
    return picture;
}

TEST(DrawScaledTest, SquarePixelsFillTheAreaQuarterByQuarter) {
    const TPixelBuffer picture = Picture({{clRed, clLime}, {clBlue, clWhite}});
    TPixelBuffer target = PaperOf(60, 60, 1, Grey);
    const TRect area = Rect(10, 10, 50, 50);
    GraphicsBackend().DrawScaled(target, TRegion(Rect(0, 0, 60, 60)), area, picture, false);
    EXPECT_EQ(InkBounds(target, Grey), area);
    const struct {
        TRect Quarter;
        TColor Colour;
    } quarters[] = {{Rect(10, 10, 30, 30), clRed},
                    {Rect(30, 10, 50, 30), clLime},
                    {Rect(10, 30, 30, 50), clBlue},
                    {Rect(30, 30, 50, 50), clWhite}};
    for (const auto& q : quarters)
        for (int y = q.Quarter.Top; y < q.Quarter.Bottom; ++y)
            for (int x = q.Quarter.Left; x < q.Quarter.Right; ++x)
                ASSERT_EQ(target.Pixels(y)[x], ToPixel(q.Colour)) << x << ", " << y;
}

// A black and a white pixel side by side, drawn 100 pixels wide: smoothly, a ramp of greys
// between them; with square pixels, black and white only.
TEST(DrawScaledTest, SmoothBlendsBetweenPixelsAndSquareDoesNot) {
    const TPixelBuffer picture = Picture({{clBlack, clWhite}});
    for (const bool smooth : {true, false}) {
        SCOPED_TRACE(smooth ? "smooth" : "square");
        TPixelBuffer target = PaperOf(100, 4, 1, Grey);
        GraphicsBackend().DrawScaled(target, TRegion(Rect(0, 0, 100, 4)), Rect(0, 0, 100, 4), picture,
                                     smooth);
        std::set<uint32_t> colours;
        for (int x = 0; x < 100; ++x)
            colours.insert(target.Pixels(2)[x]);
        EXPECT_EQ(target.Pixels(2)[0], ToPixel(clBlack));
        EXPECT_EQ(target.Pixels(2)[99], ToPixel(clWhite));
        if (smooth) {
            EXPECT_GT(colours.size(), 10u);
            EXPECT_LT(target.Pixels(2)[40] & 0xFF, target.Pixels(2)[60] & 0xFF) << "darker towards the black";
        } else {
            EXPECT_EQ(colours, (std::set<uint32_t>{ToPixel(clBlack), ToPixel(clWhite)}));
        }
    }
}

TEST(DrawScaledTest, OnlyTheClipChanges) {
    const TPixelBuffer picture = Picture({{clRed, clLime}, {clBlue, clWhite}});
    const TRegion clip(std::vector<TRect>{Rect(0, 0, 25, 60), Rect(40, 30, 60, 60)});
    TPixelBuffer target = PaperOf(60, 60, 1, Grey);
    // Reaching beyond the target on every side: it draws what falls inside only.
    GraphicsBackend().DrawScaled(target, clip, Rect(-20, -20, 80, 80), picture, true);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
            const bool inClip = x < 25 || (x >= 40 && y >= 30);
            ASSERT_EQ(target.Pixels(y)[x] != Grey, inClip) << x << ", " << y;
        }
}

} // namespace

// A canvas clipped to a region of several rectangles draws inside them exactly what it draws
// without the region, and touches no pixel between them: there a window that this paint leaves
// out keeps what it shows.

#include "ui/graphics/Canvas.h"
#include "ui/qt/PixelView.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace ui;

constexpr int Width = 40, Height = 24; // logical
const QColor Untouched(0, 255, 0);

// Two windows' worth of holes: the rectangles around a hole in the middle of the top half and
// the whole bottom half but for a strip on its left.
const std::vector<TRect> AroundHoles{Rect(0, 0, 40, 4), Rect(0, 4, 12, 10), Rect(28, 4, 40, 10),
                                     Rect(0, 10, 40, 12), Rect(6, 12, 40, 24)};

bool InRegion(int x, int y, double ratio) {
    for (const TRect& r : AroundHoles)
        if (DevicePixelRect(r, ratio).Contains({x, y}))
            return true;
    return false;
}

QImage DrawClipped(double ratio, const TRegion& clip, const std::function<void(TCanvas&)>& draw) {
    TPixelBuffer pixels(static_cast<int>(Width * ratio), static_cast<int>(Height * ratio), ratio);
    pixels.Fill(Untouched.rgb());
    TCanvas canvas;
    canvas.Bind(&pixels, {0, 0}, {2, 1}, clip);
    canvas.Pen()->SetColor(clRed);
    canvas.Brush()->SetColor(clBlue);
    canvas.Font()->SetColor(clBlack);
    draw(canvas);
    canvas.Unbind();
    return qt::ImageOf(pixels).copy();
}

TPixelBuffer Picture(int width, int height, double ratio) {
    TPixelBuffer picture(static_cast<int>(width * ratio), static_cast<int>(height * ratio), ratio);
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            picture.Pixels(y)[x] = QColor(x * 5 % 256, y * 9 % 256, 128).rgb();
    return picture;
}

struct ClipCase {
    const char* Name;
    std::function<void(TCanvas&)> Draw;
};

class CanvasClipTest : public ::testing::TestWithParam<std::tuple<ClipCase, double>> {};

TEST_P(CanvasClipTest, DrawsInsideTheRegionAsWithoutItAndNothingBetween) {
    const auto& [c, ratio] = GetParam();
    const QImage whole = DrawClipped(ratio, TRegion(Rect(0, 0, Width, Height)), c.Draw);
    const QImage clipped = DrawClipped(ratio, TRegion(AroundHoles), c.Draw);
    int drawnInside = 0, drawnInHoles = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) {
            const bool drawn = whole.pixelColor(x, y) != Untouched;
            if (InRegion(x, y, ratio)) {
                drawnInside += drawn;
                ASSERT_EQ(clipped.pixelColor(x, y), whole.pixelColor(x, y)) << x << "," << y;
            } else {
                drawnInHoles += drawn;
                ASSERT_EQ(clipped.pixelColor(x, y), Untouched) << x << "," << y;
            }
        }
    EXPECT_GT(drawnInside, 0) << "the drawing reaches the region";
    EXPECT_GT(drawnInHoles, 0) << "the drawing crosses the holes";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Drawings, CanvasClipTest, ::testing::Combine(::testing::Values(
    ClipCase{"FillRect", [](TCanvas& c) { c.FillRect(Rect(-2, -1, 38, 23)); }},
    ClipCase{"Ellipse", [](TCanvas& c) { c.Ellipse(0, 0, 34, 20); }},
    ClipCase{"RoundRect", [](TCanvas& c) { c.RoundRect(4, 2, 30, 18, 8, 8); }},
    ClipCase{"Lines", [](TCanvas& c) {
        c.MoveTo(-2, -1);
        c.LineTo(36, 22);
        c.MoveTo(0, 8);
        c.LineTo(36, 8);
    }},
    ClipCase{"Pixels", [](TCanvas& c) {
        for (int x = 0; x < 36; ++x)
            c.SetPixel(x, 5, clPurple);
    }},
    ClipCase{"Text", [](TCanvas& c) {
        c.TextOut(0, 3, "WWWWWWWW");
        c.TextInRect(Rect(0, 10, 36, 22), "MMMMMMMM", TAlignment::taLeftJustify, TTextLayout::tlTop, false);
    }},
    ClipCase{"PictureCopied", [](TCanvas& c) {
        c.DrawPixels(Rect(0, 0, 30, 20), Picture(30, 20, c.PixelRatio()));
    }},
    ClipCase{"PictureScaled", [](TCanvas& c) { c.DrawPixels(Rect(0, 0, 36, 22), Picture(9, 7, 1)); }}),
    ::testing::Values(1.0, 2.0)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).Name) + (std::get<1>(info.param) == 1 ? "" : "At2");
    });
// clang-format on

// Read back, a pixel between the rectangles is no part of this paint.
TEST(CanvasClipRead, APixelOutsideTheRegionReadsAsNone) {
    TPixelBuffer pixels(Width, Height);
    pixels.Fill(0xFFFFFFFF);
    TCanvas canvas;
    canvas.Bind(&pixels, {0, 0}, {0, 0}, TRegion(AroundHoles));
    EXPECT_EQ(canvas.Pixel(1, 1), clWhite);
    EXPECT_EQ(canvas.Pixel(20, 6), clNone) << "in the hole";
    EXPECT_EQ(canvas.Pixel(2, 20), clNone) << "in the strip";
    EXPECT_EQ(canvas.ClipRect(), Rect(0, 0, Width, Height)) << "the bounds";
}

} // namespace

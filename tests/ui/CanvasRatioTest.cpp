// The canvas at a device pixel ratio above 1: coordinates stay logical, the drawing is made of
// device pixels. Edges land on floor(v x ratio + 1/2), a 1-pixel pen is round(ratio) device
// pixels deep, shapes are as fine as the device, and pictures keep their logical size.

#include "CanvasPicture.h"
#include "ui/base/Exception.h"
#include "ui/graphics/Bitmap.h"
#include "ui/graphics/Canvas.h"
#include "ui/graphics/Colors.h"
#include "ui/testing/Appearance.h"
#include "ui/testing/UiTest.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace ui;
using namespace canvastest;
namespace uit = ui::testing;

// The edge is floor(v x ratio + 1/2), so halves go up on both sides of zero: 1 at 1.5 gives
// floor(2.0) = 2, while -1 at 1.5 gives floor(-1.0) = -1, where rounding away from zero would give
// -2. No half is involved in 3 at 1.25: floor(4.25) = 4.
TEST(DevicePixelEdge, RoundsHalvesUpOnEitherSideOfZero) {
    struct Case {
        int Logical;
        double Ratio;
        int Device;
    };
    for (const Case c : {Case{5, 1, 5}, Case{-3, 1, -3}, Case{3, 2, 6}, Case{-3, 2, -6}, Case{1, 1.5, 2},
                         Case{3, 1.5, 5}, Case{-1, 1.5, -1}, Case{2, 1.25, 3}, Case{3, 1.25, 4}})
        EXPECT_EQ(DevicePixelEdge(c.Logical, c.Ratio), c.Device) << c.Logical << " at " << c.Ratio;
}

// The pixel size follows the same rounding as an edge: 7 x 5 at 1.5 gives floor(11.0) = 11 by
// floor(8.0) = 8, and at 1.25 floor(9.25) = 9 by floor(6.75) = 6.
TEST(BitmapAtRatio, HoldsTheDevicePixelsOfItsLogicalSize) {
    struct Case {
        double Ratio;
        int PixelWidth, PixelHeight;
    };
    for (const Case c : {Case{1, 7, 5}, Case{2, 14, 10}, Case{1.5, 11, 8}, Case{1.25, 9, 6}}) {
        TBitmap bitmap;
        bitmap.SetSize(7, 5);
        // The ratio changes after the size is set, the reverse of the order in DrawAt, so the
        // logical size must survive the change while the pixel size grows.
        bitmap.SetPixelRatio(c.Ratio);
        EXPECT_EQ(bitmap.Width(), 7) << c.Ratio;
        EXPECT_EQ(bitmap.Height(), 5) << c.Ratio;
        EXPECT_EQ(bitmap.PixelWidth(), c.PixelWidth) << c.Ratio;
        EXPECT_EQ(bitmap.PixelHeight(), c.PixelHeight) << c.Ratio;
        EXPECT_EQ(bitmap.Canvas()->PixelRatio(), c.Ratio);
        // ScanLine counts device rows, not logical ones: at ratio 2 the last valid row is 9, and
        // row 10 throws although the logical height is 5.
        EXPECT_NO_THROW(bitmap.ScanLine(c.PixelHeight - 1));
        EXPECT_THROW(bitmap.ScanLine(c.PixelHeight), EListError);
    }
}

// One drawing with the device pixels it must leave. Expected has to be as large as the logical
// size times the ratio, rounded as an edge: 7 x 6 at 1.5 needs 9 rows of 11 characters.
struct RatioCase {
    const char* Name;
    double Ratio;
    int Width, Height; // logical
    std::function<void(TCanvas&)> Paint;
    Picture Expected; // device pixels
};

class CanvasAtRatio : public ::testing::TestWithParam<RatioCase> {};

TEST_P(CanvasAtRatio, DrawsDevicePixels) {
    const RatioCase& c = GetParam();
    // Rows reads device pixels, so a pen of the wrong depth or an edge off by a single device
    // pixel shows up in the comparison.
    EXPECT_EQ(Rows(*DrawAt(c.Ratio, c.Width, c.Height, c.Paint)), c.Expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rule, CanvasAtRatio, ::testing::Values(
    RatioCase{"RectangleAt2HasAPenTwoPixelsDeep", 2, 6, 5, [](TCanvas& c) { c.Rectangle(1, 1, 5, 4); },
              {"............",
               "............",
               "..PPPPPPPP..",
               "..PPPPPPPP..",
               "..PPBBBBPP..",
               "..PPBBBBPP..",
               "..PPPPPPPP..",
               "..PPPPPPPP..",
               "............",
               "............"}},
    RatioCase{"RectangleAt1Point5RoundsItsEdgesAndPen", 1.5, 7, 6, [](TCanvas& c) { c.Rectangle(1, 1, 6, 5); },
              {"...........",
               "...........",
               "..PPPPPPP..",
               "..PPPPPPP..",
               "..PPBBBPP..",
               "..PPBBBPP..",
               "..PPPPPPP..",
               "..PPPPPPP..",
               "..........."}},
    RatioCase{"LineAt2IsTwoPixelsAcrossAndLeavesOutTheEnd", 2, 5, 3, [](TCanvas& c) {
                  // The line covers logical pixels 1 to 3 and leaves out 4, which makes device
                  // columns 2 to 7. The pen is two device rows deep, rows 2 and 3.
                  c.MoveTo(1, 1);
                  c.LineTo(4, 1);
              },
              {"..........",
               "..........",
               "..PPPPPP..",
               "..PPPPPP..",
               "..........",
               ".........."}},
    RatioCase{"SetPixelAt2FillsTheWholeLogicalPixel", 2, 3, 2, [](TCanvas& c) { c.SetPixel(1, 0, PenColor); },
              {"..PP..",
               "..PP..",
               "......",
               "......"}},
    RatioCase{"FillRectAt1Point5SharesEdgesWithItsNeighbour", 1.5, 4, 1, [](TCanvas& c) {
                  // At 1.5 the shared edge x = 1 lands on device column 2 and x = 3 on column 5.
                  // The first fill takes columns 0 and 1, the second columns 2 to 4, with neither
                  // a gap nor an overlap between them.
                  c.FillRect(Rect(0, 0, 1, 1));
                  c.Brush()->SetColor(PenColor);
                  c.FillRect(Rect(1, 0, 3, 1));
              },
              {"BBPPP.",
               "BBPPP."}}),
    [](const auto& info) { return std::string(info.param.Name); });
// clang-format on

// A shape at ratio 2 is the shape of the doubled box at ratio 1 with a doubled pen: drawn anew
// at the finer grid, not enlarged.
struct ShapeCase {
    const char* Name;
    // Paint must multiply coordinates and corner sizes alike by the scale, or the doubled drawing
    // is no longer the same shape. It leaves the pen width to the test.
    std::function<void(TCanvas&, int scale)> Paint; // scale multiplies every length
};

class ShapeAtRatio2 : public ::testing::TestWithParam<ShapeCase> {};

// All three pictures are 40 x 28 device pixels, so they can be compared row by row. The first must
// equal the shape drawn at double size and differ from the small shape blown up.
TEST_P(ShapeAtRatio2, IsTheShapeOfTheDoubledBoxNotAnEnlargedOne) {
    const auto atRatio2 = DrawAt(2, 20, 14, [&](TCanvas& c) { GetParam().Paint(c, 1); });
    const auto doubledAt1 = DrawAt(1, 40, 28, [&](TCanvas& c) {
        // The scale passed to Paint does not reach the pen, so its width is doubled here to match
        // the two device pixels that a 1-pixel pen covers at ratio 2.
        c.Pen()->SetWidth(2);
        GetParam().Paint(c, 2);
    });
    const auto enlarged = uit::Enlarged(*DrawAt(1, 20, 14, [&](TCanvas& c) { GetParam().Paint(c, 1); }), 2);
    EXPECT_EQ(Rows(*atRatio2), Rows(*doubledAt1));
    EXPECT_NE(Rows(*atRatio2), Rows(*enlarged));
    EXPECT_TRUE(uit::HasFinerDetailThanDoubled(*atRatio2));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeAtRatio2,
                         ::testing::Values(ShapeCase{"Ellipse",
                                                     [](TCanvas& c, int s) {
                                                         c.Ellipse(1 * s, 1 * s, 18 * s, 13 * s);
                                                     }},
                                           ShapeCase{"PinWithoutPen",
                                                     [](TCanvas& c, int s) {
                                                         // With no outline the brush alone has to show the
                                                         // finer curve, on a circle of 6 logical or 12 device
                                                         // pixels. The pen width set for the doubled drawing
                                                         // has no effect here.
                                                         c.Pen()->SetStyle(TPenStyle::psClear);
                                                         c.Ellipse(3 * s, 3 * s, 9 * s, 9 * s);
                                                     }},
                                           ShapeCase{"RoundRect",
                                                     [](TCanvas& c, int s) {
                                                         c.RoundRect(1 * s, 1 * s, 19 * s, 12 * s, 6 * s,
                                                                     6 * s);
                                                     }}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The filled logical pixel (1, 1) covers device pixels 2 and 3 in both directions. Logical x = 2
// starts at device column 4, just past the fill, and so reads as background.
TEST(CanvasAtRatio2, ReadsALogicalPixelFromItsTopLeftDevicePixel) {
    const auto bitmap = DrawAt(2, 3, 3, [](TCanvas& c) { c.FillRect(Rect(1, 1, 2, 2)); });
    EXPECT_EQ(bitmap->Canvas()->Pixel(1, 1), BrushColor);
    EXPECT_EQ(bitmap->Canvas()->Pixel(2, 1), Background);
    EXPECT_EQ(bitmap->Canvas()->ClipRect(), Rect(0, 0, 3, 3)) << "the clip stays logical";
}

// A picture made for the ratio is copied pixel for pixel; one of ratio 1 at its own logical size
// is scaled smoothly, as a photograph without a sharper rendering is.
TEST(CanvasAtRatio2, KeepsAPictureAtItsLogicalSize) {
    // An ellipse gives the picture detail finer than a logical pixel, which a copy by way of ratio
    // 1 would lose. Drawn at logical (1, 1), it starts at device (2, 2), hence the offset of 2 in
    // the comparison.
    const auto sharp = DrawAt(2, 4, 2, [](TCanvas& c) { c.Ellipse(0, 0, 4, 2); });
    const auto copied = DrawAt(2, 6, 4, [&](TCanvas& c) { c.Draw(1, 1, *sharp); });
    for (int y = 0; y < sharp->PixelHeight(); ++y)
        for (int x = 0; x < sharp->PixelWidth(); ++x)
            ASSERT_EQ(uit::PixelAt(*copied, x + 2, y + 2), uit::PixelAt(*sharp, x, y)) << x << "," << y;

    // Two pixels, brush then background, are stretched over four device columns. The outer columns
    // 0 and 3 must keep the pure colours, while column 1, beside the edge, must be a mixture.
    const auto halves = DrawAt(1, 2, 1, [](TCanvas& c) { c.FillRect(Rect(0, 0, 1, 1)); });
    const auto scaled = DrawAt(2, 2, 1, [&](TCanvas& c) { c.Draw(0, 0, *halves); });
    EXPECT_EQ(uit::PixelAt(*scaled, 0, 0), BrushColor);
    EXPECT_EQ(uit::PixelAt(*scaled, 3, 0), Background);
    // Only a colour different from both ends is required, not an exact blend, so the test does not
    // depend on the weights of the scaling.
    const TColor between = uit::PixelAt(*scaled, 1, 0);
    EXPECT_TRUE(between != BrushColor && between != Background) << "the edge is not blended: " << between;
}

TEST(CanvasAtRatio2, TextIsDrawnAtTheDeviceResolution) {
    auto text = [](double ratio) {
        return DrawAt(ratio, 40, 20, [](TCanvas& c) {
            // A clear brush keeps the text from filling the box behind it, so just the glyphs
            // differ from the background.
            c.Brush()->SetStyle(TBrushStyle::bsClear);
            c.Font()->SetName("DejaVu Sans");
            c.Font()->SetColor(PenColor);
            c.TextOut(2, 2, "Rg");
        });
    };
    const auto pictures = uit::AtRatio2AndEnlarged("text", text);
    // 20 logical rows at ratio 2 make 40 device rows. This confirms the size before the detail of
    // the glyphs is judged.
    EXPECT_EQ(Rows(*pictures.Sharp).size(), 40u);
    EXPECT_TRUE(uit::HasFinerDetailThanDoubled(*pictures.Sharp));
    EXPECT_NE(Rows(*pictures.Sharp), Rows(*pictures.Enlarged));
}

// "MS Sans Serif" has bitmaps only. Drawn scaled, as at ratio 2, Qt would lose every glyph it
// draws; the leak check of the sanitizer build reports that when the test process ends.
TEST(CanvasAtRatio2, TextInAFaceOfBitmapsOnlyIsDrawnAgainAndAgain) {
    // Each round draws on a new bitmap and sets the font afresh, so a glyph lost per drawing would
    // add up over the rounds.
    for (int i = 0; i < 20; ++i) {
        const auto bitmap = DrawAt(2, 60, 20, [](TCanvas& c) {
            c.Brush()->SetStyle(TBrushStyle::bsClear);
            c.Font()->SetName("MS Sans Serif");
            c.Font()->SetColor(PenColor);
            c.TextOut(2, 2, "Rag 0x7E21");
        });
        const Picture rows = Rows(*bitmap);
        // One pixel of the pure pen colour is enough. The test asks that the text appears at all
        // and leaves the shape of the glyphs open.
        ASSERT_TRUE(
            std::ranges::any_of(rows, [](const std::string& row) { return row.find('P') != row.npos; }));
    }
}

} // namespace

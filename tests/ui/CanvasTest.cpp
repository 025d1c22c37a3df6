// The canvas draws exactly: bounding boxes exclude the right and bottom edges, a 1-pixel pen
// draws inside the box, nothing is anti-aliased. Pictures are compared pixel by pixel.

#include "ui/graphics/Canvas.h"
#include "CanvasPicture.h"
#include "ui/base/Exception.h"
#include "ui/graphics/Bitmap.h"
#include "ui/graphics/Colors.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace ui;
using namespace canvastest;

// Draws on a bitmap filled with the background and returns it as read back through the canvas.
Picture Draw(int width, int height, const std::function<void(TCanvas&)>& draw) {
    // At ratio 1 logical and device pixels coincide, so one character stands for each coordinate.
    // Reading goes through Canvas()->Pixel, not through Rows, and so covers the canvas's own
    // reading as well.
    const auto bitmap = DrawAt(1, width, height, draw);
    Picture rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x)
            row += Letter(bitmap->Canvas()->Pixel(x, y));
        rows.push_back(row);
    }
    return rows;
}

// The picture is drawn on a bitmap of the expected picture's size.
struct PictureCase {
    // One drawing and the picture it must give. Expected needs at least one row, and its rows must
    // be equally long, because the bitmap's size is taken from it.
    const char* Name;
    std::function<void(TCanvas&)> Paint;
    Picture Expected;
};

class CanvasPictureTest : public ::testing::TestWithParam<PictureCase> {};

TEST_P(CanvasPictureTest, DrawsExactly) {
    const Picture& expected = GetParam().Expected;
    // The width comes from the first row and the height from the number of rows. To give a case
    // more room, add background characters to its picture.
    EXPECT_EQ(Draw(static_cast<int>(expected[0].size()), static_cast<int>(expected.size()), GetParam().Paint),
              expected);
}

// Each picture is laid out row by row.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Shapes, CanvasPictureTest, ::testing::Values(
    PictureCase{"RectanglePenInsideTheBox", [](TCanvas& c) { c.Rectangle(1, 1, 6, 5); },
                {"........",
                 ".PPPPP..",
                 ".PBBBP..",
                 ".PBBBP..",
                 ".PPPPP..",
                 "........"}},
    PictureCase{"RectangleWithoutPenFillsTheExactBox", [](TCanvas& c) {
                    // Without a pen the brush takes over the pixels where the outline would be:
                    // columns 1 to 5 and rows 1 to 4, still leaving out the right edge 6 and the
                    // bottom edge 5.
                    c.Pen()->SetStyle(TPenStyle::psClear);
                    c.Rectangle(1, 1, 6, 5);
                },
                {"........",
                 ".BBBBB..",
                 ".BBBBB..",
                 ".BBBBB..",
                 ".BBBBB..",
                 "........"}},
    PictureCase{"RectangleWithClearBrushLeavesTheInside", [](TCanvas& c) {
                    // The outline stays and the inside keeps the background that was there before.
                    // This case also goes through the overload that takes a TRect.
                    c.Brush()->SetStyle(TBrushStyle::bsClear);
                    c.Rectangle(Rect(1, 1, 6, 5));
                },
                {"........",
                 ".PPPPP..",
                 ".P...P..",
                 ".P...P..",
                 ".PPPPP..",
                 "........"}},
    PictureCase{"FillRectFillsTheExactBox", [](TCanvas& c) { c.FillRect(Rect(2, 1, 5, 3)); },
                {"......",
                 "..BBB.",
                 "..BBB.",
                 "......"}},
    PictureCase{"CircleInsideItsBox", [](TCanvas& c) { c.Ellipse(1, 1, 7, 7); },
                {"........",
                 "..PPPP..",
                 ".PPBBPP.",
                 ".PBBBBP.",
                 ".PBBBBP.",
                 ".PPBBPP.",
                 "..PPPP..",
                 "........"}},
    PictureCase{"RoundRectCutsTheCorners", [](TCanvas& c) { c.RoundRect(0, 0, 8, 6, 4, 4); },
                {".PPPPPP.",
                 "PBBBBBBP",
                 "PBBBBBBP",
                 "PBBBBBBP",
                 "PBBBBBBP",
                 ".PPPPPP."}},
    PictureCase{"ShapeClippedAtTheEdge", [](TCanvas& c) { c.Rectangle(-2, -2, 3, 3); },
                {"BBP..",
                 "BBP..",
                 "PPP..",
                 ".....",
                 "....."}},
    PictureCase{"EmptyBoxDrawsNothing", [](TCanvas& c) {
                    // The first box has no width (left = right = 2), the second no height (top =
                    // bottom = 1). Neither may leave even a line of pen.
                    c.Rectangle(2, 1, 2, 3);
                    c.Ellipse(0, 1, 4, 1);
                },
                {"....",
                 "....",
                 "...."}},
    PictureCase{"LineToLeavesOutTheEndPoint", [](TCanvas& c) {
                    // From x = 1 to x = 6 the line draws columns 1 to 5.
                    c.MoveTo(1, 1);
                    c.LineTo(6, 1);
                },
                {".......",
                 ".PPPPP.",
                 "......."}},
    PictureCase{"LineToBackwards", [](TCanvas& c) {
                    // The point left out is the one the line runs to, not the rightmost: going
                    // from 5 to 1 draws columns 5, 4, 3 and 2.
                    c.MoveTo(5, 1);
                    c.LineTo(1, 1);
                },
                {".......",
                 "..PPPP.",
                 "......."}},
    PictureCase{"DiagonalLine", [](TCanvas& c) {
                    // The rule holds on a slant too: (0, 0) to (3, 3) are drawn and (4, 4) is not.
                    c.MoveTo(0, 0);
                    c.LineTo(4, 4);
                },
                {"P....",
                 ".P...",
                 "..P..",
                 "...P.",
                 "....."}},
    PictureCase{"LinesContinueFromTheEndPoint", [](TCanvas& c) {
                    // The first line stops at column 4, and the second starts at (5, 1) and draws
                    // the corner itself. Leaving out end points thus makes joined lines meet with
                    // no gap, but the last point, (5, 4), stays empty.
                    c.MoveTo(1, 1);
                    c.LineTo(5, 1);
                    c.LineTo(5, 4);
                },
                {".......",
                 ".PPPPP.",
                 ".....P.",
                 ".....P.",
                 "......."}},
    PictureCase{"PictureAtItsOwnSizeClippedAtTheEdge", [](TCanvas& c) {
                    // Drawn at x = -1, the picture loses its first column, and its columns 1 and 2
                    // land on 0 and 1. The pen-coloured pixel at (2, 1) therefore appears at (1,
                    // 3), which shows that the picture is shifted, not squeezed.
                    TBitmap picture;
                    picture.SetSize(3, 2);
                    picture.Canvas()->Brush()->SetColor(BrushColor);
                    picture.Canvas()->FillRect(Rect(0, 0, 3, 2));
                    picture.Canvas()->SetPixel(2, 1, PenColor);
                    c.Draw(-1, 2, picture);
                },
                {".....",
                 ".....",
                 "BB...",
                 "BP..."}},
    PictureCase{"ClearPenDrawsNoLineButMoves", [](TCanvas& c) {
                    // The line with the clear pen leaves no pixels but still moves the position to
                    // (3, 1), so the solid line after it draws columns 3 to 5 and not 1 to 5.
                    c.MoveTo(1, 1);
                    c.Pen()->SetStyle(TPenStyle::psClear);
                    c.LineTo(3, 1);
                    c.Pen()->SetStyle(TPenStyle::psSolid);
                    c.LineTo(6, 1);
                },
                {".......",
                 "...PPP.",
                 "......."}}),
    [](const auto& info) { return std::string(info.param.Name); });
// clang-format on

// Ellipses and rounded rectangles of any box: inside the box, touching all four edges,
// symmetric, and with an outline that closes round the fill.
struct ShapeCase {
    // Width and Height are those of the box alone; the test adds the margin round it. Both odd and
    // even sizes matter, since an odd box has a middle column or row and an even one has none.
    const char* Name;
    int Width, Height;
    bool Round; // RoundRect with corners of half the box, else Ellipse
};

class CanvasShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// Checks properties in place of a stored picture, so a new box needs only its size. The margin
// catches pixels drawn outside the box and lets the neighbour check look one pixel past an edge
// without leaving the picture.
TEST_P(CanvasShapeTest, FitsItsBoxSymmetricallyWithAClosedOutline) {
    const ShapeCase& s = GetParam();
    constexpr int margin = 2;
    const Picture p = Draw(s.Width + 2 * margin, s.Height + 2 * margin, [&](TCanvas& c) {
        if (s.Round)
            c.RoundRect(margin, margin, margin + s.Width, margin + s.Height, s.Width / 2, s.Height / 2);
        else
            c.Ellipse(margin, margin, margin + s.Width, margin + s.Height);
    });
    // Takes coordinates relative to the box, so (0, 0) is its top left corner. They may run from
    // -margin to the size plus margin - 1; anything beyond indexes outside the picture.
    auto at = [&](int x, int y) {
        return p[static_cast<size_t>(y + margin)][static_cast<size_t>(x + margin)];
    };
    bool top = false, bottom = false, left = false, right = false;
    for (int y = -margin; y < s.Height + margin; ++y)
        for (int x = -margin; x < s.Width + margin; ++x) {
            const char c = at(x, y);
            const bool inBox = x >= 0 && y >= 0 && x < s.Width && y < s.Height;
            ASSERT_TRUE(inBox || c == '.') << "drawn outside the box at " << x << "," << y;
            if (!inBox)
                continue;
            // A '?' is a colour that is neither pen, brush nor background, such as a blended edge
            // pixel would have.
            ASSERT_NE(c, '?');
            // The mirror of column x is Width - 1 - x: in a box 12 wide, 0 pairs with 11; in one
            // 13 wide, column 6 is its own mirror.
            ASSERT_EQ(c, at(s.Width - 1 - x, y)) << "not symmetric left to right at " << x << "," << y;
            ASSERT_EQ(c, at(x, s.Height - 1 - y)) << "not symmetric top to bottom at " << x << "," << y;
            if (c == 'B') {
                // Looks at the four direct neighbours and not the diagonal ones, so an outline
                // that steps diagonally still counts as closed.
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    ASSERT_NE(at(x + dx, y + dy), '.')
                        << "the fill reaches the background at " << x << "," << y;
                }
            }
            if (c != '.') {
                // An edge counts as touched once any pen or brush pixel lies on it, so the shape
                // may not be smaller than its box.
                top |= y == 0;
                bottom |= y == s.Height - 1;
                left |= x == 0;
                right |= x == s.Width - 1;
            }
        }
    EXPECT_TRUE(top && bottom && left && right) << "does not touch every edge of its box";
    // Testing one corner is enough, because the symmetry checked above carries the result to the
    // other three.
    EXPECT_EQ(at(0, 0), '.') << "the corner is not cut";
    EXPECT_EQ(at(s.Width / 2, s.Height / 2), 'B');
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, CanvasShapeTest,
    ::testing::Values(ShapeCase{"EvenCircle", 12, 12, false}, ShapeCase{"OddCircle", 13, 13, false},
                      ShapeCase{"HighlightCircle", 41, 41, false}, ShapeCase{"WideEllipse", 24, 10, false},
                      ShapeCase{"TallEllipse", 9, 21, false}, ShapeCase{"FlatEllipse", 40, 8, false},
                      ShapeCase{"RoundRect", 30, 16, true}, ShapeCase{"OddRoundRect", 21, 15, true}),
    [](const auto& info) { return std::string(info.param.Name); });

// A row holds four bytes for each pixel, so bytes 4 to 7 are the pixel at x = 1. RGB(10, 20, 30)
// is stored as 30, 20, 10 and then 255.
TEST(BitmapTest, RowsHoldBlueGreenRedAndAFullFourthByte) {
    TBitmap bitmap;
    bitmap.SetSize(3, 2);
    bitmap.Canvas()->Brush()->SetColor(clBtnFace);
    bitmap.Canvas()->FillRect(Rect(0, 0, 3, 2));
    bitmap.Canvas()->SetPixel(1, 1, RGB(10, 20, 30));
    const uint8_t* row = bitmap.ScanLine(1);
    EXPECT_EQ(std::vector<int>(row + 4, row + 8), (std::vector<int>{30, 20, 10, 255}));
    // A system colour is drawn as the colour it stands for.
    const TColor face = ColorToRGB(clBtnFace);
    // The pixel at x = 0 still has the fill colour. ColorToRGB gives the actual colour whose parts
    // the bytes must match.
    EXPECT_EQ(std::vector<int>(row, row + 4),
              (std::vector<int>{GetBValue(face), GetGValue(face), GetRValue(face), 255}));
    EXPECT_EQ(bitmap.Canvas()->Pixel(1, 1), RGB(10, 20, 30));
}

// Goes the other way from the test above: bytes written through the row pointer must be what the
// canvas reads, with no call in between to pass them on.
TEST(BitmapTest, WritingARowShowsOnTheCanvas) {
    TBitmap bitmap;
    bitmap.SetSize(4, 4);
    uint8_t* row = bitmap.ScanLine(2);
    const uint8_t pixel[4] = {0x40, 0x80, 0xC0, 0xFF};
    // Pixel 3 starts at byte 12. The bytes are blue 0x40, green 0x80 and red 0xC0, so the canvas
    // must read RGB(0xC0, 0x80, 0x40).
    std::copy(pixel, pixel + 4, row + 3 * 4);
    EXPECT_EQ(bitmap.Canvas()->Pixel(3, 2), RGB(0xC0, 0x80, 0x40));
    // With a height of 4 the valid rows are 0 to 3; the row equal to the height already throws.
    EXPECT_THROW(bitmap.ScanLine(4), EListError);
}

} // namespace

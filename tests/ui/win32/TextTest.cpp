// Text through GDI: measured as a label measures its caption, drawn into the layer's pixels
// where the mapping puts it, never outside the clip.

#include "Ink.h"
#include "ui/graphics/GraphicsBackend.h"
#include "ui/graphics/GraphicsObjects.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace ui;
using namespace wintest;

struct TextTest : ::testing::Test {
    // A negative height follows GDI's convention: it asks for the characters' height without the
    // internal leading. A line is therefore at least 11 high, which the height test relies on.
    TextTest() {
        Font.SetName("Tahoma");
        Font.SetHeight(-11);
    }
    // A mapping that clips nothing inside the buffer. The offsets and the clip are in the buffer's
    // own pixels, not in the units that the ratio multiplies.
    TDeviceMapping Whole(const TPixelBuffer& buffer, double offsetX = 0, double offsetY = 0) const {
        return {buffer.Ratio(), offsetX, offsetY, TRegion(Rect(0, 0, buffer.Width(), buffer.Height()))};
    }
    TGraphicsBackend& Graphics = GraphicsBackend();
    TFont Font;
};

TEST_F(TextTest, LongerTextIsWiderAndALargerFontTaller) {
    const int shortWidth = Graphics.TextWidth(Font, "MX"),
              longWidth = Graphics.TextWidth(Font, "MX-4820 card");
    EXPECT_GT(shortWidth, 0);
    EXPECT_GT(longWidth, shortWidth);
    const int height = Graphics.TextHeight(Font);
    EXPECT_GE(height, 11);
    // Assign copies the settings, so doubling the size here leaves the fixture's font as it was.
    TFont large;
    large.Assign(Font);
    large.SetHeight(-22);
    // Doubling the font need not double the metrics exactly, since they are rounded to whole
    // pixels. If the small line were 13 high, the large one would need at least 23. The width
    // below has more room still: one and a half times is enough.
    EXPECT_GE(Graphics.TextHeight(large), 2 * height - 3);
    EXPECT_GT(Graphics.TextWidth(large, "MX-4820 card"), longWidth * 3 / 2);
}

TEST_F(TextTest, AMeasureLeavesTheAcceleratorMarkOutAndWrapsIntoLines) {
    const auto measure = Graphics.NewTextMeasure(Font);
    const int line = Graphics.TextHeight(Font);
    // A single & marks the accelerator and takes no width, while && shows as one &. Each marked
    // text must measure like its shown form.
    const struct {
        const char* Text;
        const char* Shown; // what the user sees, measured as plain text
    } marks[] = {{"&Output range", "Output range"}, {"Gain && offset", "Gain & offset"}, {"", ""}};
    for (const auto& mark : marks) {
        SCOPED_TRACE(mark.Text);
        const TPoint extent = measure->Extent(mark.Text, 0);
        EXPECT_EQ(extent.X, Graphics.TextWidth(Font, mark.Shown));
        EXPECT_EQ(extent.Y, line) << "one line, even without text";
    }
    // A width of 0 means no wrapping, so this is the length of the whole text on one line.
    const std::string text = "The card samples eight channels at up to one hundred kilohertz";
    const int wide = measure->Extent(text, 0).X;
    // Lines limited to a third of the full width cannot hold the text in fewer than three. The
    // extent gives the width used, not the limit: with 10 pixels to spare it is still the plain
    // width.
    const TPoint wrapped = measure->Extent(text, wide / 3);
    EXPECT_LE(wrapped.X, wide / 3);
    EXPECT_GE(wrapped.Y, 3 * line);
    EXPECT_EQ(measure->Extent(text, wide + 10), (TPoint{wide, line})) << "room enough for one line";
}

TEST_F(TextTest, TextOutLandsAtThePointWithinItsExtent) {
    TPixelBuffer page = PaperOf(200, 40);
    const std::string text = "Channel 7";
    Graphics.TextOut(page, Whole(page), Font, clBlack, clNone, {20, 10}, text);
    const TRect extent = Rect(20, 10, 20 + Graphics.TextWidth(Font, text), 10 + Graphics.TextHeight(Font));
    const TRect ink = InkBounds(page);
    ASSERT_FALSE(ink.IsEmpty());
    // The intersection equals the ink only if the ink lies wholly within the extent. The next two
    // checks allow a few pixels at the sides, as glyphs need not fill their cells.
    EXPECT_EQ(IntersectRect(ink, extent), ink) << "ink outside the text's extent";
    EXPECT_LT(ink.Left, extent.Left + 3);
    EXPECT_GT(ink.Right, extent.Right - 4);
    // Setting the alpha bits changes nothing only if they were all set already. GDI's text output
    // does not keep alpha in 32-bit pixels, so this does not come by itself.
    EXPECT_EQ(page.Pixels(ink.Top)[ink.Left] | 0xFF000000u, page.Pixels(ink.Top)[ink.Left]) << "opaque";
}

TEST_F(TextTest, TextOutPaintsItsBackgroundUnlessNone) {
    TPixelBuffer page = PaperOf(200, 40);
    Graphics.TextOut(page, Whole(page), Font, clBlack, clYellow, {20, 10}, "Gain");
    const int width = Graphics.TextWidth(Font, "Gain"), height = Graphics.TextHeight(Font);
    // With a background the whole cell counts as ink, so the bounds must match exactly, without
    // the tolerance that bare glyphs need. The last pixel is one inside the exclusive right and
    // bottom edges.
    EXPECT_EQ(InkBounds(page), Rect(20, 10, 20 + width, 10 + height));
    EXPECT_EQ(page.Pixels(10)[20], ToPixel(clYellow)) << "the cell's corner";
    EXPECT_EQ(page.Pixels(10 + height - 1)[20 + width - 1], ToPixel(clYellow));
}

// The ratio applies before the offset: x = 10 at ratio 2 with offset 3 lands at 23, and y = 5 at
// 10. The tolerances are there because glyphs at twice the size are not exact enlargements.
TEST_F(TextTest, AtRatioTwoTextIsTwiceTheSizeAtTheMappedPoint) {
    TPixelBuffer single = PaperOf(200, 40), twice = PaperOf(400, 80, 2);
    const std::string text = "Offset 12 mV";
    Graphics.TextOut(single, Whole(single), Font, clBlack, clNone, {10, 5}, text);
    Graphics.TextOut(twice, Whole(twice, 3, 0), Font, clBlack, clNone, {10, 5}, text);
    const TRect small = InkBounds(single), large = InkBounds(twice);
    ASSERT_FALSE(small.IsEmpty());
    ASSERT_FALSE(large.IsEmpty());
    EXPECT_NEAR(large.Width(), 2 * small.Width(), small.Width() / 5);
    EXPECT_NEAR(large.Height(), 2 * small.Height(), 4);
    EXPECT_NEAR(large.Left, 2 * small.Left + 3, 3);
    EXPECT_NEAR(large.Top, 2 * small.Top, 3);
}

TEST_F(TextTest, NothingIsDrawnOutsideTheClip) {
    const std::string text = "Input range 10 V";
    // The clip is a full-width band with a narrower one below it. The first text starts at y = 4
    // and crosses the edge at 14; the second box starts at 16, where only x from 30 to 59 may
    // change. The silver background fills the gaps between glyphs, so a leak there would show too.
    const TRect band1 = Rect(0, 0, 200, 14), band2 = Rect(30, 14, 60, 40);
    const TRegion clip(std::vector<TRect>{band1, band2});
    TPixelBuffer page = PaperOf(200, 40), outside = PaperOf(200, 40);
    Graphics.TextOut(page, {1, 0, 0, clip}, Font, clBlack, clSilver, {5, 4}, text);
    Graphics.TextInRect(page, {1, 0, 0, clip}, Font, clBlack, {Rect(0, 16, 200, 40)}, text);
    int inked = 0, outsideClip = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x)
            if (page.Pixels(y)[x] != Paper)
                ++(clip.Meets(Rect(x, y, x + 1, y + 1)) ? inked : outsideClip);
    EXPECT_GT(inked, 0);
    EXPECT_EQ(outsideClip, 0);
    Graphics.TextOut(outside, {1, 0, 0, TRegion(Rect(150, 0, 200, 40))}, Font, clBlack, clSilver, {5, 4},
                     "MX");
    EXPECT_TRUE(InkBounds(outside).IsEmpty()) << "text wholly outside the clip leaves the buffer alone";
}

// Where the ink of a caption lies in its box, for each alignment and layout.
struct PlaceCase {
    const char* Name;
    TAlignment Alignment;
    TTextLayout Layout;
    bool WordWrap;
};

class TextInRectTest : public TextTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(TextInRectTest, TheCaptionLiesInItsBoxAsAligned) {
    const PlaceCase& c = GetParam();
    // The box leaves 20 pixels free at the sides and 10 above and below, so ink that strays out of
    // it still lands on the page and is found.
    const TRect box = Rect(20, 10, 180, 90);
    TPixelBuffer page = PaperOf(200, 100);
    const std::string text = c.WordWrap ? "Sample rate and the filter of every channel" : "Sample &rate";
    Graphics.TextInRect(page, Whole(page), Font, clBlack, {box, c.Alignment, c.Layout, c.WordWrap}, text);
    const TRect ink = InkBounds(page);
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_FALSE(InkOutside(page, box));
    const int line = Graphics.TextHeight(Font);
    switch (c.Alignment) {
    case TAlignment::taLeftJustify:
        EXPECT_LT(ink.Left, box.Left + 3);
        break;
    case TAlignment::taRightJustify:
        EXPECT_GT(ink.Right, box.Right - 3);
        break;
    case TAlignment::taCenter:
        // The sum of both edges is twice the centre. The box gives 200, so a tolerance of 6 lets
        // the ink's centre be 3 pixels off.
        EXPECT_NEAR(ink.Left + ink.Right, box.Left + box.Right, 6);
        break;
    }
    switch (c.Layout) {
    case TTextLayout::tlTop:
        // Half a line is allowed because the ink starts at the glyphs' tops, below the top of the
        // line.
        EXPECT_LT(ink.Top, box.Top + line / 2);
        break;
    case TTextLayout::tlBottom:
        EXPECT_GT(ink.Bottom, box.Bottom - line / 2);
        break;
    case TTextLayout::tlCenter:
        EXPECT_NEAR(ink.Top + ink.Bottom, box.Top + box.Bottom, line / 2);
        break;
    }
    if (c.WordWrap)
        EXPECT_GT(ink.Height(), line) << "more than one line";
    else
        EXPECT_LE(ink.Height(), line);
}

// The last argument makes each name part of the test's name, so names must be unique and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Places, TextInRectTest,
    ::testing::Values(PlaceCase{"LeftTop", TAlignment::taLeftJustify, TTextLayout::tlTop, false},
                      PlaceCase{"CentreCentre", TAlignment::taCenter, TTextLayout::tlCenter, false},
                      PlaceCase{"RightBottom", TAlignment::taRightJustify, TTextLayout::tlBottom, false},
                      PlaceCase{"WrappedLeftTop", TAlignment::taLeftJustify, TTextLayout::tlTop, true},
                      PlaceCase{"WrappedCentreCentre", TAlignment::taCenter, TTextLayout::tlCenter, true},
                      PlaceCase{"WrappedRightBottom", TAlignment::taRightJustify, TTextLayout::tlBottom,
                                true}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace

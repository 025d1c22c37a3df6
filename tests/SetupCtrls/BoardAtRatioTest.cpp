// The board view on screens above 100 %: the photograph of the ratio is drawn, a highlight
// shades the device pixels beneath it with the same formula as at 1x, and the drawn jumpers
// are drawn anew at the device resolution rather than enlarged.

#include "BoardStage.h"
#include "JumperKinds.h"
#include "NamedRow.h"
#include "Rgba.h"

#include "ui/testing/Appearance.h"
#include "ui/testing/UiTest.h"

#include <gtest/gtest.h>

using namespace setupctrls;
using namespace ui;
namespace uit = ui::testing;

namespace {

// The sharp photograph's one colour: red 0, green 0, blue 100.
constexpr TColor SharpColor = 0x640000;

struct TRatioRow : TNamedRow {
    double Ratio;
    TColor Shown;
};

class PhotographByRatio : public ::testing::TestWithParam<TRatioRow> {};

TEST_P(PhotographByRatio, IsTheOneThatFitsTheRatio) {
    TBoardStage stage;
    stage.AddSharpPhoto(SharpColor);
    stage.Show(GetParam().Ratio);
    const auto shot = uit::Grab(stage.Board);
    EXPECT_EQ(shot->PixelRatio(), GetParam().Ratio);
    EXPECT_EQ(
        uit::PixelAt(*shot, DevicePixelEdge(150, GetParam().Ratio), DevicePixelEdge(100, GetParam().Ratio)),
        GetParam().Shown);
    EXPECT_EQ(stage.Board->Width(), 300) << "the board keeps the photograph's logical size";
}

INSTANTIATE_TEST_SUITE_P(Screens, PhotographByRatio,
                         ::testing::Values(TRatioRow{"At1TheOwnPhotograph", 1, PhotoColor},
                                           TRatioRow{"At2TheSharpOne", 2, SharpColor},
                                           TRatioRow{"At1Point5TheSharpOneScaledDown", 1.5, SharpColor}),
                         RowName);

struct TShadeCase {
    const char* Name;
    int X, Y; // device pixels of the 130 x 130 images
    Rgba Normal, Active, Hover;
};

// A 65 x 65 yellow circle at ratio 2 over the photograph: 130 x 130 device pixels, shaded with
// MaxX = MaxY = 129. The values come from an independent single-precision model of the formula.
TEST(HighlightAtRatio2, ShadesTheDevicePixelsBeneathWithTheSameFormula) {
    const Rgba photo{0, 100, 0, 255};
    const TShadeCase cases[] = {
        {"centre: an 8 % wash", 64, 64, {20, 112, 0, 255}, {41, 125, 0, 255}, {31, 119, 0, 255}},
        {"on the ring's centre line", 8, 64, {126, 177, 0, 255}, {255, 255, 251, 0}, {190, 215, 0, 255}},
        {"first column inside: finer than a logical pixel",
         1,
         64,
         {16, 110, 0, 255},
         {63, 138, 0, 255},
         {24, 114, 0, 255}},
        {"left edge's middle (fx = -1)", 0, 64, photo, photo, photo},
        {"top left corner", 0, 0, photo, photo, photo},
        {"bottom right corner", 129, 129, photo, photo, photo},
    };
    TBoardStage stage;
    const auto* circle = stage.Add("Round", "&Round", Bounds(10, 10, 65, 65));
    stage.Show(2);
    for (const TBitmap* image : {&circle->NormalImage(), &circle->ActiveImage(), &circle->HoverImage()}) {
        EXPECT_EQ(image->PixelWidth(), 130);
        EXPECT_EQ(image->PixelHeight(), 130);
        EXPECT_EQ(image->Width(), 65) << "the images keep the circle's logical size";
    }
    for (const TShadeCase& c : cases) {
        EXPECT_EQ(At(circle->NormalImage(), c.X, c.Y), c.Normal) << c.Name;
        EXPECT_EQ(At(circle->ActiveImage(), c.X, c.Y), c.Active) << c.Name;
        EXPECT_EQ(At(circle->HoverImage(), c.X, c.Y), c.Hover) << c.Name;
    }
    const auto shot = uit::Grab(stage.Board);
    EXPECT_EQ(uit::PixelAt(*shot, 20 + 1, 20 + 64), RGB(16, 110, 0)) << "the board shows the device pixels";
}

TEST(HighlightAtRatio2, ShadesTheSharpPhotographWhereTheBoardDrawsIt) {
    TBoardStage stage;
    stage.AddSharpPhoto(SharpColor);
    const auto* circle = stage.Add("Round", "&Round", Bounds(10, 10, 65, 65));
    stage.Show(2);
    EXPECT_EQ(At(circle->NormalImage(), 64, 64), (Rgba{20, 20, 92, 255}));
    EXPECT_EQ(At(circle->NormalImage(), 8, 64), (Rgba{126, 126, 50, 255}));
    EXPECT_EQ(At(circle->NormalImage(), 0, 0), (Rgba{0, 0, 100, 255}));
}

TEST(HighlightAtRatio2, IsSharperThanTheCircleAtRatio1Enlarged) {
    auto circle = [](double ratio) {
        TBoardStage stage;
        stage.Add("Round", "&Round", Bounds(10, 10, 65, 65));
        stage.Show(ratio);
        return uit::Crop(*uit::Grab(stage.Board), DevicePixelRect(Bounds(10, 10, 65, 65), ratio));
    };
    const auto pictures = uit::AtRatio2AndEnlarged("circle", circle);
    ASSERT_EQ(pictures.Sharp->PixelWidth(), pictures.Enlarged->PixelWidth());
    EXPECT_TRUE(uit::HasFinerDetailThanDoubled(*pictures.Sharp));
}

// What the drawn jumper shows at ratio 2 is the reference figure drawn at ratio 2 (the figure
// tests of each kind check every orientation); here: it is not the jumper at ratio 1 enlarged.
TEST(JumperAtRatio2, IsSharperThanTheJumperAtRatio1Enlarged) {
    auto jumper = [](double ratio) {
        TStageForm form;
        auto* host = form.AddHost<TPanel>(clBtnFace);
        auto* two = PlaceJumper<TTwoJumper>(host, 34, 17);
        two->SetClosed(true);
        form.ShowOnScreen(ratio);
        return uit::Crop(*uit::Grab(host), DevicePixelRect(two->BoundsRect(), ratio));
    };
    const auto pictures = uit::AtRatio2AndEnlarged("jumper", jumper);
    const TBitmap& sharp = *pictures.Sharp;
    ASSERT_EQ(sharp.PixelWidth(), pictures.Enlarged->PixelWidth());
    EXPECT_TRUE(uit::HasFinerDetailThanDoubled(sharp));
    const TPixelMap pixels(sharp, Rect(0, 0, sharp.PixelWidth(), sharp.PixelHeight()));
    // The cap's outline: one logical pixel, two device pixels deep, then the cap.
    EXPECT_EQ(pixels.At(0, 10), clBlack);
    EXPECT_EQ(pixels.At(1, 10), clBlack);
    EXPECT_EQ(pixels.At(2, 10), clMaroon);
}

} // namespace

// Windows on screens of device pixel ratio 2 and 1.5: the layer paints their buffers at the
// device resolution and puts them on screen pixel for pixel, while every coordinate of the
// controls stays logical; edges fall on the same device pixels whichever paint draws them.

#include "ui/controls/Label.h"
#include "ui/core/Form.h"
#include "ui/graphics/Canvas.h"
#include "ui/testing/Appearance.h"
#include "ui/testing/UiTest.h"

#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

using namespace ui;
namespace uit = ui::testing;

// A form with two blocks of colour side by side that share the edge at x = 33, and a label below
// them; all three painted into the form's buffer.
struct TRatioStage {
    explicit TRatioStage(double ratio) {
        Form->SetBounds(0, 0, 200, 120);
        Form->SetColor(clWhite);
        Left = AddBlock(0, clNavy);
        Right = AddBlock(33, clYellow);
        Caption = new TLabel(Form.get());
        Caption->SetParent(Form.get());
        Caption->SetBounds(5, 70, 100, 20);
        Caption->Font()->SetName("DejaVu Sans");
        Caption->Font()->SetHeight(-13);
        Caption->SetCaption("Rag 0x7E21");
        if (ratio == 1)
            uit::ShowAndWait(Form.get());
        else
            uit::ShowAtRatio(Form.get(), ratio);
    }
    TLabel* AddBlock(int left, TColor color) {
        auto* block = new TLabel(Form.get());
        block->SetParent(Form.get());
        block->SetAutoSize(false);
        block->SetBounds(left, 10, 33, 50);
        block->SetColor(color);
        return block;
    }
    // The device pixels of the label's area.
    std::unique_ptr<TBitmap> LabelPixels() {
        const auto shot = uit::Grab(Form.get());
        return uit::Crop(*shot, DevicePixelRect(Caption->BoundsRect(), shot->PixelRatio()));
    }
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TLabel* Left;
    TLabel* Right;
    TLabel* Caption;
};

class PaintAtRatio : public ::testing::TestWithParam<double> {};

TEST_P(PaintAtRatio, KeepsLogicalGeometryAndPaintsEveryDevicePixel) {
    const double ratio = GetParam();
    TRatioStage stage(ratio);
    EXPECT_EQ(stage.Form->Width(), 200) << "the form keeps its logical size";
    EXPECT_EQ(stage.Right->BoundsRect(), Bounds(33, 10, 33, 50));
    const auto shot = uit::Grab(stage.Form.get());
    EXPECT_EQ(shot->PixelRatio(), ratio);
    EXPECT_EQ(shot->PixelWidth(), DevicePixelEdge(stage.Form->ClientWidth(), ratio));
    // Along a row through both blocks: navy up to the shared edge's device pixel, yellow from it.
    const int y = DevicePixelEdge(30, ratio), edge = DevicePixelEdge(33, ratio),
              end = DevicePixelEdge(66, ratio);
    for (int x = 0; x < end; ++x)
        ASSERT_EQ(uit::PixelAt(*shot, x, y), x < edge ? clNavy : clYellow) << "at device pixel " << x;
    EXPECT_EQ(uit::PixelAt(*shot, end, y), clWhite);
}

TEST_P(PaintAtRatio, APartialRepaintPutsEdgesOnTheSamePixels) {
    TRatioStage stage(GetParam());
    const auto whole = uit::Grab(stage.Form.get());
    // Repainted alone, the right block starts where the first paint put it, though that paint
    // has a buffer of its own area only.
    stage.Right->SetColor(clRed);
    stage.Right->Repaint();
    stage.Right->SetColor(clYellow);
    stage.Form->InvalidateRect(Bounds(31, 20, 5, 5));
    stage.Form->Update();
    const auto after = uit::Grab(stage.Form.get());
    for (int y = 0; y < whole->PixelHeight(); ++y)
        for (int x = 0; x < whole->PixelWidth(); ++x)
            ASSERT_EQ(uit::PixelAt(*after, x, y), uit::PixelAt(*whole, x, y)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Ratios, PaintAtRatio, ::testing::Values(2.0, 1.5),
                         [](const auto& info) { return info.param == 2 ? "Two" : "OneAndAHalf"; });

// A label at ratio 2 draws its text at the device resolution: finer than its text at ratio 1
// enlarged, and still only in its two colours, with no blended edge.
TEST(LabelAtRatio2, IsSharperThanTheLabelAtRatio1Enlarged) {
    const auto pictures = uit::AtRatio2AndEnlarged("label", [](double ratio) {
        TRatioStage stage(ratio);
        return stage.LabelPixels();
    });
    const TBitmap& sharp = *pictures.Sharp;
    ASSERT_EQ(sharp.PixelWidth(), pictures.Enlarged->PixelWidth());
    EXPECT_TRUE(uit::HasFinerDetailThanDoubled(sharp));
    std::set<TColor> colours;
    for (int y = 0; y < sharp.PixelHeight(); ++y)
        for (int x = 0; x < sharp.PixelWidth(); ++x)
            colours.insert(uit::PixelAt(sharp, x, y));
    EXPECT_EQ(colours, (std::set<TColor>{clWhite, ColorToRGB(clWindowText, TColorScheme::Classic)}));
}

} // namespace

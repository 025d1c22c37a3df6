// What the board's window paints anew while the pointer moves over the photograph: nothing
// as long as it stays off the circles, and only the rectangle of the circle it enters or
// leaves, counted in pixels as the window paints them.

#include "CountingRepaints.h"
#include "SetupCtrls/BoardView/BoardHighlight.h"
#include "SetupCtrls/BoardView/BoardImage.h"
#include "ui/core/Form.h"
#include "ui/graphics/Bitmap.h"
#include "ui/graphics/Picture.h"
#include "ui/testing/UiTest.h"

#include <gtest/gtest.h>

using namespace setupctrls;
using namespace ui;
namespace uit = ui::testing;

namespace {

// A 300 × 200 photograph of one colour on a board filling a 400 × 300 form, with a circle and
// an ellipse on it.
class HighlightRepaintTest : public ::testing::Test {
protected:
    void SetUp() override {
        Form->SetBounds(0, 0, 400, 300);
        Board->SetParent(Form.get());
        Board->SetCenterOnForm(false);
        auto photo = std::make_unique<TBitmap>();
        photo->SetSize(300, 200);
        photo->Canvas()->Brush()->SetColor(0x006400);
        photo->Canvas()->FillRect(Rect(0, 0, 300, 200));
        TPicture picture;
        picture.SetGraphic(std::move(photo));
        Board->SetPicture(picture);
        for (TBoardHighlight* h : {Circle, Ellipse}) {
            h->SetParent(Board);
            h->SetCreatePopup(false);
        }
        Circle->SetBounds(20, 20, 65, 65);
        Ellipse->SetBounds(150, 60, 61, 38);
        uit::ShowAndWait(Form.get());
        ASSERT_TRUE(uit::WaitUntil([&] { return Circle->Prepared() && Ellipse->Prepared(); }));
        uit::MoveMouse(Board, OffCircles[0]);
        Form->Painted.clear();
        Board->Painted.clear();
    }

    // Points on the photograph outside both circles.
    static constexpr TPoint OffCircles[] = {{260, 20}, {100, 150}, {250, 180}, {10, 190}};

    std::unique_ptr<TRecordingPaints<TForm>> Form = std::make_unique<TRecordingPaints<TForm>>(nullptr);
    TRecordingPaints<TBoardImage>* Board = new TRecordingPaints<TBoardImage>(Form.get());
    TBoardHighlight* Circle = new TBoardHighlight(Form.get());
    TBoardHighlight* Ellipse = new TBoardHighlight(Form.get());
};

} // namespace

TEST_F(HighlightRepaintTest, MovingOverThePhotographOutsideEveryCirclePaintsNothing) {
    for (const TPoint p : OffCircles)
        uit::MoveMouse(Board, p);
    EXPECT_EQ(Board->PaintedPixels(), 0);
    EXPECT_EQ(Form->PaintedPixels(), 0);
}

TEST_F(HighlightRepaintTest, EnteringOrLeavingACirclePaintsItsRectangleOnly) {
    struct Move {
        const char* Name;
        TPoint To;
        TBoardHighlight* Repainted;
    };
    const Move moves[] = {
        {"into the circle", {52, 52}, Circle},       {"out of the circle", {100, 150}, Circle},
        {"into the ellipse", {180, 79}, Ellipse},    {"within the ellipse", {170, 75}, nullptr},
        {"out of the ellipse", {250, 180}, Ellipse},
    };
    for (const Move& move : moves) {
        Board->Painted.clear();
        uit::MoveMouse(Board, move.To);
        const int expected = move.Repainted ? move.Repainted->Width() * move.Repainted->Height() : 0;
        EXPECT_EQ(Board->PaintedPixels(), expected) << move.Name;
        for (const TRect& r : Board->Painted)
            EXPECT_EQ(r, move.Repainted ? move.Repainted->BoundsRect() : TRect{}) << move.Name;
        EXPECT_EQ(Form->PaintedPixels(), 0) << move.Name;
    }
}

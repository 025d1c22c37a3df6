// TLabel: with AutoSize it takes the size of its caption (a right-aligned one keeps its right
// edge, a wrapped one its width); its parent paints it, over its colour unless it is
// transparent, in whichever window it stands.

#include "TwoWindows.h"

#include "ui/controls/Label.h"

#include <string>

namespace {

using namespace ui;
namespace uit = ui::testing;

class LabelTest : public TwoWindowsTest {};

TEST_F(LabelTest, AutoSizeTakesTheSizeOfTheCaption) {
    auto* label = Make<TLabel>();
    label->SetCaption("Short");
    const TRect shortBounds = label->BoundsRect();
    label->SetCaption("A much longer caption");
    EXPECT_GT(label->Width(), shortBounds.Width());
    EXPECT_EQ(label->Height(), shortBounds.Height());
    EXPECT_EQ(label->Left(), shortBounds.Left);
    label->SetCaption("");
    EXPECT_EQ(label->Height(), shortBounds.Height()) << "an empty caption keeps the height of a line";
}

TEST_F(LabelTest, ARightAlignedLabelKeepsItsRightEdge) {
    auto* label = Make<TLabel>(100, 10);
    label->SetAlignment(TAlignment::taRightJustify);
    label->SetCaption("Short");
    const int right = label->Left() + label->Width();
    label->SetCaption("A much longer caption");
    EXPECT_EQ(label->Left() + label->Width(), right);
    EXPECT_LT(label->Left(), 100);
}

TEST_F(LabelTest, AWrappedLabelKeepsItsWidthAndGrowsDown) {
    auto* label = Make<TLabel>();
    label->SetCaption("One");
    const int lineHeight = label->Height();
    label->SetWordWrap(true);
    label->SetWidth(60);
    label->SetCaption("Several words that cannot stand on one line of sixty pixels");
    EXPECT_EQ(label->Width(), 60);
    EXPECT_GE(label->Height(), 3 * lineHeight);
}

// The label's corner lies beyond its text, so it shows what is painted behind the text.
TEST_F(LabelTest, IsPaintedOverItsColourUnlessTransparentInWhicheverWindowItStands) {
    Holder->SetColor(clAqua);
    auto* label = Make<TLabel>(20, 20);
    label->SetParentColor(false);
    label->SetColor(clYellow);
    label->SetCaption("Label");
    label->SetParent(Holder);
    MoveHolderToPopup();

    auto cornerColour = [&] {
        return uit::PixelAt(*uit::Grab(Holder), label->Left() + label->Width() - 1,
                            label->Top() + label->Height() - 1);
    };
    EXPECT_TRUE(uit::WaitUntil([&] { return cornerColour() == ColorToRGB(clYellow); }));
    label->SetTransparent(true);
    EXPECT_TRUE(uit::WaitUntil([&] { return cornerColour() == ColorToRGB(clAqua); }));
}

} // namespace

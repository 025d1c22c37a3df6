// The three-pin jumper's own behaviour: its figures with the cap in each position, the side
// the cap sits on, its clicks through the positions and its state rules. What it shares with
// the two-pin jumper is tested for both in JumperBaseTest.cpp.

#include "CountingRepaints.h"
#include "JumperKinds.h"

#include "ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace setupctrls;
using enum TOrientationType;
using enum TJumperState;
using ui::Rect;

namespace {

// Three pins of 8 x 8 with their centres at x = 16, 35 and 54: the middle one sits at half of 70,
// and 12 pixels stay free at either end. From top to bottom they run from 6 to 14, leaving 6 of
// the 20 on both sides.
const std::vector<ui::TRect> Pins70x20{Rect(12, 6, 20, 14), Rect(31, 6, 39, 14), Rect(50, 6, 58, 14)};

// An empty cap stands for the open jumper. The outline colours are not set here and keep the
// defaults of TJumperFigure, which is what Borderless changes.
TJumperFigure Figure70x20(ui::TRect cap = {}) {
    return {
        .Width = 70, .Height = 20, .Base = Rect(1, 1, 69, 19), .Corner = 10, .Cap = cap, .Pins = Pins70x20};
}

// The two caps are not mirror images: this one is 27 wide and the right one 28, where a mirrored
// left cap would run from 16 to 43. In the 70 x 20 figures both are 45 wide.
const ui::TRect LeftCap43x18 = Rect(0, 0, 27, 18);
const ui::TRect RightCap43x18 = Rect(15, 0, 43, 18);

// Without a border only the base loses its black line; the cap keeps it.
TJumperFigure Borderless(TJumperFigure figure) {
    // The figure comes by value, so the caller's own stays as it is. CapOutline is left alone on
    // purpose, unlike in the two-pin jumper's tests.
    figure.BaseOutline = ui::clGray;
    return figure;
}

// GoogleTest makes a new fixture for each test and each row, so no control or recorded call
// carries over.
class ThreeJumperTest : public ::testing::Test {
protected:
    std::unique_ptr<TStageForm> Form = std::make_unique<TStageForm>();
};

using TFigureCase = TFigureRow<TThreeJumper>;

// Adds nothing; it gives the shared figure test a suite name of its own to instantiate.
class ThreeJumperFigureTest : public TJumperFigureTest<TThreeJumper> {};

TEST_P(ThreeJumperFigureTest, PaintsTheReferenceFigureTurnedByOrientation) {
    ExpectPaintsTheFigure();
}

// Figures are given upright, and the orientation of the row turns them: "Left18x43Left" names the
// 43 x 18 figure, which appears as 18 x 43 on screen. The border style is written only where it
// differs from the usual one.
INSTANTIATE_TEST_SUITE_P(
    ReferenceFigures, ThreeJumperFigureTest,
    ::testing::Values(TFigureCase{"Open43x18", Figure43x18(), jsOpen, otUp},
                      TFigureCase{"Left43x18", Figure43x18(LeftCap43x18), jsLeft, otUp},
                      TFigureCase{"Right43x18", Figure43x18(RightCap43x18), jsRight, otUp},
                      TFigureCase{"Left43x18Down", Figure43x18(LeftCap43x18), jsLeft, otDown},
                      TFigureCase{"Left18x43Left", Figure43x18(LeftCap43x18), jsLeft, otLeft},
                      TFigureCase{"Right18x43Right", Figure43x18(RightCap43x18), jsRight, otRight},
                      TFigureCase{"Open70x20PinsRoundHalfToEven", Figure70x20(), jsOpen, otUp},
                      TFigureCase{"Left70x20", Figure70x20(Rect(0, 0, 45, 20)), jsLeft, otUp},
                      TFigureCase{"Right70x20", Figure70x20(Rect(25, 0, 70, 20)), jsRight, otUp},
                      TFigureCase{"WithoutBorderCapKeepsBlackOutline", Borderless(Figure43x18(LeftCap43x18)),
                                  jsLeft, otUp, ui::TBorderStyle::bsNone}),
    RowName);

// State is named from the jumper's own point of view, CoveredEnd from the viewer's; the two agree
// only while the jumper points up.
struct TCapSideCase : TNamedRow {
    TOrientationType Orientation;
    TJumperState State;
    std::string CoveredEnd; // the end of the row of pins under the cap, on screen
};

// Which end of the on-screen row of pins the cap reaches: the cap colour shows two pixels
// in from the edge, in the outer third of the jumper's length.
std::string CoveredEnd(const TPixelMap& shot) {
    // The longer side tells the axis, so the orientation need not be passed in and the answer
    // rests on the pixels alone.
    const bool vertical = shot.Height() > shot.Width();
    const int length = vertical ? shot.Height() : shot.Width();
    auto capAt = [&](int along) {
        const ui::TColor c = vertical ? shot.At(2, along) : shot.At(along, 2);
        // The pixel holds a plain RGB value, so the named colour is resolved to one before they
        // are compared.
        return c == ui::ColorToRGB(ui::clMaroon);
    };
    // For a length of 43 the samples lie at 7 and 35. The left cap, 0 to 27, covers only the first
    // and the right cap, 15 to 43, only the second. Nearer the middle, from 15 to 27, both caps
    // would show and the sides could not be told apart.
    const bool start = capAt(length / 6), end = capAt(length - 1 - length / 6);
    // No row expects "both"; it is there so that a cap painted over the full length fails with a
    // readable value.
    if (start == end)
        return start ? "both" : "none";
    return vertical ? (start ? "top" : "bottom") : (start ? "left" : "right");
}

class ThreeJumperCapSideTest : public ThreeJumperTest, public ::testing::WithParamInterface<TCapSideCase> {};

TEST_P(ThreeJumperCapSideTest, CapSitsWhereTheOrientationTurnsIt) {
    const TCapSideCase& c = GetParam();
    auto* host = Form->AddHost<ui::TPanel>(ui::clBtnFace);
    auto* jumper = PlaceJumper<TThreeJumper>(host, 43, 18, c.Orientation);
    jumper->SetJumperState(c.State);
    Form->ShowOnScreen();

    EXPECT_EQ(CoveredEnd(Shoot(*jumper)), c.CoveredEnd);
}

// otLeft turns the figure a quarter anticlockwise, so its left end comes to the bottom; otRight
// turns it clockwise, which brings the left end to the top. otDown is half a turn and swaps left
// and right.
INSTANTIATE_TEST_SUITE_P(Orientations, ThreeJumperCapSideTest,
                         ::testing::Values(TCapSideCase{"UpLeft", otUp, jsLeft, "left"},
                                           TCapSideCase{"UpRight", otUp, jsRight, "right"},
                                           TCapSideCase{"DownLeft", otDown, jsLeft, "right"},
                                           TCapSideCase{"DownRight", otDown, jsRight, "left"},
                                           TCapSideCase{"LeftLeft", otLeft, jsLeft, "bottom"},
                                           TCapSideCase{"LeftRight", otLeft, jsRight, "top"},
                                           TCapSideCase{"RightLeft", otRight, jsLeft, "top"},
                                           TCapSideCase{"RightRight", otRight, jsRight, "bottom"},
                                           TCapSideCase{"Open", otUp, jsOpen, "none"}),
                         RowName);

// SeenByOnClick also sets the number of clicks: one for each state listed.
struct TCycleCase : TNamedRow {
    bool AllowOpen;
    std::vector<TJumperState> SeenByOnClick;
};

class ThreeJumperCycleTest : public ThreeJumperTest, public ::testing::WithParamInterface<TCycleCase> {};

TEST_P(ThreeJumperCycleTest, ClicksStepTheCapBeforeOnClickFires) {
    auto* host = Form->AddHost<ui::TPanel>(ui::clBtnFace);
    auto* jumper = PlaceJumper<TThreeJumper>(host, 43, 18);
    // Forbidding open moves a new jumper from jsOpen to jsLeft before the first click. That is why
    // the row without open starts with jsRight, and the row with open with jsLeft.
    jumper->SetAllowOpen(GetParam().AllowOpen);
    std::vector<TJumperState> seen;
    jumper->OnClick = [&](ui::TObject* sender) {
        // Reads the state during the event: if the cap moved only after OnClick, the list would
        // lag one step behind. The cast is sound because only this jumper has the handler.
        seen.push_back(static_cast<TThreeJumper*>(sender)->JumperState());
    };
    Form->ShowOnScreen();

    for (size_t i = 0; i < GetParam().SeenByOnClick.size(); ++i)
        ui::testing::Click(jumper);

    EXPECT_EQ(seen, GetParam().SeenByOnClick);
}

INSTANTIATE_TEST_SUITE_P(Cycles, ThreeJumperCycleTest,
                         ::testing::Values(TCycleCase{"WithOpen", true, {jsLeft, jsRight, jsOpen, jsLeft}},
                                           TCycleCase{
                                               "WithoutOpen", false, {jsRight, jsLeft, jsRight, jsLeft}}),
                         RowName);

// Prepare brings the jumper to its starting state uncounted; Repaints covers Act alone.
struct TStateRuleCase : TNamedRow {
    std::function<void(TThreeJumper&)> Prepare;
    std::function<void(TThreeJumper&)> Act;
    TJumperState Expected;
    int Repaints;
};

class ThreeJumperStateRuleTest : public ::testing::TestWithParam<TStateRuleCase> {};

TEST_P(ThreeJumperStateRuleTest, SettersFollowAllowOpen) {
    TCountingRepaints<TThreeJumper> jumper(nullptr);
    GetParam().Prepare(jumper);
    // Preparing may repaint as well: ForbidOpen on a new jumper accounts for two, which must not
    // count towards Act.
    jumper.Repaints = 0;
    GetParam().Act(jumper);
    EXPECT_EQ(jumper.JumperState(), GetParam().Expected);
    EXPECT_EQ(jumper.Repaints, GetParam().Repaints);
}

auto NoPreparation = [](TThreeJumper&) {
};
auto ForbidOpen = [](TThreeJumper& j) {
    j.SetAllowOpen(false);
};

// A changed state costs one repaint and a changed AllowOpen another. Forbidding open on an open
// jumper changes both, hence 2; on a jumper at jsRight only AllowOpen changes, hence 1. Allowing
// open again does not bring back the open state that was lost.
INSTANTIATE_TEST_SUITE_P(
    Rules, ThreeJumperStateRuleTest,
    ::testing::Values(TStateRuleCase{"SameStateDoesNotRepaint", NoPreparation,
                                     [](TThreeJumper& j) { j.SetJumperState(jsOpen); }, jsOpen, 0},
                      TStateRuleCase{"NewStateRepaints", NoPreparation,
                                     [](TThreeJumper& j) { j.SetJumperState(jsRight); }, jsRight, 1},
                      TStateRuleCase{"OpenIsIgnoredWhileNotAllowed", ForbidOpen,
                                     [](TThreeJumper& j) { j.SetJumperState(jsOpen); }, jsLeft, 0},
                      TStateRuleCase{"ForbiddingOpenMovesOpenToLeft", NoPreparation, ForbidOpen, jsLeft, 2},
                      TStateRuleCase{"ForbiddingOpenKeepsRight",
                                     [](TThreeJumper& j) { j.SetJumperState(jsRight); }, ForbidOpen, jsRight,
                                     1},
                      TStateRuleCase{"SameAllowOpenDoesNotRepaint", ForbidOpen, ForbidOpen, jsLeft, 0},
                      TStateRuleCase{"AllowingOpenAgainKeepsTheState", ForbidOpen,
                                     [](TThreeJumper& j) { j.SetAllowOpen(true); }, jsLeft, 1}),
    RowName);

struct TStoredCase : TNamedRow {
    std::string Properties;
    TJumperState Expected;
};

class ThreeJumperStoredTest : public ThreeJumperTest, public ::testing::WithParamInterface<TStoredCase> {};

TEST_P(ThreeJumperStoredTest, StoredStateSurvivesAllowOpen) {
    // The properties go into the text as they stand, so a row with two of them separates them by a
    // line break of its own.
    Form->Read("Stage: TStageForm {\n    Jumper1: TThreeJumper {\n" + GetParam().Properties + "\n    }\n}\n");
    auto* jumper = Form->FindRequired<TThreeJumper>("Jumper1");

    EXPECT_EQ(jumper->JumperState(), GetParam().Expected);
    EXPECT_FALSE(jumper->AllowOpen());
}

// The row with AllowOpen alone falls from the initial jsOpen to jsLeft. The jsRight row shows that
// forbidding open replaces only the open state and not one that was stored.
INSTANTIATE_TEST_SUITE_P(
    StoredForms, ThreeJumperStoredTest,
    ::testing::Values(TStoredCase{"LeftAndNoOpen", "JumperState = jsLeft\nAllowOpen = False", jsLeft},
                      TStoredCase{"OnlyNoOpen", "AllowOpen = False", jsLeft},
                      TStoredCase{"RightAndNoOpen", "JumperState = jsRight\nAllowOpen = False", jsRight}),
    RowName);

} // namespace

#include "CountingRepaints.h"
#include "JumperFigure.h"
#include "JumperPlacement.h"
#include "StageForm.h"

#include "SetupCtrls/Options/ThreeJumper.h"
#include "ui/core/Exception.h"
#include "ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace setupctrls;
using enum TOrientationType;
using enum TJumperState;
using ui::Rect;

namespace {

const std::vector<ui::TRect> Pins43x18{Rect(7, 6, 13, 12), Rect(18, 6, 24, 12), Rect(30, 6, 36, 12)};
const std::vector<ui::TRect> Pins70x20{Rect(12, 6, 20, 14), Rect(31, 6, 39, 14), Rect(50, 6, 58, 14)};

TJumperFigure Figure43x18(ui::TRect cap = {}) {
    return {
        .Width = 43, .Height = 18, .Base = Rect(1, 1, 42, 17), .Corner = 9, .Cap = cap, .Pins = Pins43x18};
}

TJumperFigure Figure70x20(ui::TRect cap = {}) {
    return {
        .Width = 70, .Height = 20, .Base = Rect(1, 1, 69, 19), .Corner = 10, .Cap = cap, .Pins = Pins70x20};
}

const ui::TRect LeftCap43x18 = Rect(0, 0, 27, 18);
const ui::TRect RightCap43x18 = Rect(15, 0, 43, 18);

// Without a border only the base loses its black line; the cap keeps it.
TJumperFigure Borderless(TJumperFigure figure) {
    figure.BaseOutline = ui::clGray;
    return figure;
}

class ThreeJumperTest : public ::testing::Test {
protected:
    std::unique_ptr<TStageForm> Form = std::make_unique<TStageForm>();
};

TEST_F(ThreeJumperTest, NewJumperIsOpenUpright43x18AndMayBeOpened) {
    auto* host = Form->AddHost<ui::TPanel>(ui::clAqua);
    auto* jumper = new TThreeJumper(Form.get());
    jumper->SetParent(host);
    Form->ShowOnScreen();

    EXPECT_EQ(jumper->Width(), 43);
    EXPECT_EQ(jumper->Height(), 18);
    EXPECT_EQ(jumper->JumperState(), jsOpen);
    EXPECT_TRUE(jumper->AllowOpen());
    EXPECT_EQ(jumper->Orientation(), otUp);
    EXPECT_TRUE(jumper->ControlStyle().Contains(ui::TControlStyleKind::csReplicatable));
    const TJumperFigure figure = Figure43x18();
    EXPECT_EQ(Shoot(*jumper).Art(figure.Legend()), figure.Draw().Art(figure.Legend()));
}

struct TFigureCase {
    std::string Name;
    TJumperFigure Figure;
    TJumperState State;
    TOrientationType Orientation;
    ui::TBorderStyle Border = ui::TBorderStyle::bsSingle;
};
// Rows print as their names.
void PrintTo(const TFigureCase& row, std::ostream* os) {
    *os << row.Name;
}

class ThreeJumperFigureTest : public ThreeJumperTest, public ::testing::WithParamInterface<TFigureCase> {};

TEST_P(ThreeJumperFigureTest, PaintsTheReferenceFigureTurnedByOrientation) {
    const TFigureCase& c = GetParam();
    auto* host = Form->AddHost<ui::TPanel>(ui::clAqua);
    auto* jumper = PlaceJumper<TThreeJumper>(host, c.Figure.Width, c.Figure.Height, c.Orientation);
    jumper->SetJumperState(c.State);
    jumper->SetBorderStyle(c.Border);
    Form->ShowOnScreen();
    c.Figure.ExpectShownIn(Shoot(*jumper), c.Orientation);
}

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
    [](const auto& info) { return info.param.Name; });

struct TCapSideCase {
    std::string Name;
    TOrientationType Orientation;
    TJumperState State;
    std::string CoveredEnd; // the end of the row of pins under the cap, on screen
};
void PrintTo(const TCapSideCase& row, std::ostream* os) {
    *os << row.Name;
}

// Which end of the on-screen row of pins the cap reaches: the cap colour shows two pixels
// in from the edge, in the outer third of the jumper's length.
std::string CoveredEnd(const TPixelMap& shot) {
    const bool vertical = shot.Height() > shot.Width();
    const int length = vertical ? shot.Height() : shot.Width();
    auto capAt = [&](int along) {
        const ui::TColor c = vertical ? shot.At(2, along) : shot.At(along, 2);
        return c == ui::ColorToRGB(ui::clMaroon);
    };
    const bool start = capAt(length / 6), end = capAt(length - 1 - length / 6);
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
                         [](const auto& info) { return info.param.Name; });

struct TCycleCase {
    std::string Name;
    bool AllowOpen;
    std::vector<TJumperState> SeenByOnClick;
};
void PrintTo(const TCycleCase& row, std::ostream* os) {
    *os << row.Name;
}

class ThreeJumperCycleTest : public ThreeJumperTest, public ::testing::WithParamInterface<TCycleCase> {};

TEST_P(ThreeJumperCycleTest, ClicksStepTheCapBeforeOnClickFires) {
    auto* host = Form->AddHost<ui::TPanel>(ui::clBtnFace);
    auto* jumper = PlaceJumper<TThreeJumper>(host, 43, 18);
    jumper->SetAllowOpen(GetParam().AllowOpen);
    std::vector<TJumperState> seen;
    jumper->OnClick = [&](ui::TObject* sender) {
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
                         [](const auto& info) { return info.param.Name; });

struct TStateRuleCase {
    std::string Name;
    std::function<void(TThreeJumper&)> Prepare;
    std::function<void(TThreeJumper&)> Act;
    TJumperState Expected;
    int Repaints;
};
void PrintTo(const TStateRuleCase& row, std::ostream* os) {
    *os << row.Name;
}

class ThreeJumperStateRuleTest : public ::testing::TestWithParam<TStateRuleCase> {};

TEST_P(ThreeJumperStateRuleTest, SettersFollowAllowOpen) {
    TCountingRepaints<TThreeJumper> jumper(nullptr);
    GetParam().Prepare(jumper);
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
    [](const auto& info) { return info.param.Name; });

struct TStoredCase {
    std::string Name;
    std::string Properties;
    TJumperState Expected;
};
void PrintTo(const TStoredCase& row, std::ostream* os) {
    *os << row.Name;
}

class ThreeJumperStoredTest : public ThreeJumperTest, public ::testing::WithParamInterface<TStoredCase> {};

TEST_P(ThreeJumperStoredTest, StoredStateSurvivesAllowOpen) {
    Form->Read("Stage: TStageForm {\n    Jumper1: TThreeJumper {\n" + GetParam().Properties + "\n    }\n}\n");
    auto* jumper = Form->FindRequired<TThreeJumper>("Jumper1");

    EXPECT_EQ(jumper->JumperState(), GetParam().Expected);
    EXPECT_FALSE(jumper->AllowOpen());
}

INSTANTIATE_TEST_SUITE_P(
    StoredForms, ThreeJumperStoredTest,
    ::testing::Values(TStoredCase{"LeftAndNoOpen", "JumperState = jsLeft\nAllowOpen = False", jsLeft},
                      TStoredCase{"OnlyNoOpen", "AllowOpen = False", jsLeft},
                      TStoredCase{"RightAndNoOpen", "JumperState = jsRight\nAllowOpen = False", jsRight}),
    [](const auto& info) { return info.param.Name; });

TEST_F(ThreeJumperTest, StoredFormSetsTheSharedLookOfTheJumpers) {
    Form->Read(R"(Stage: TStageForm {
    Jumper1: TThreeJumper {
        BaseColor = clBlue
        PinColor = clLime
        JumperColor = clNavy
        Orientation = otRight
        BorderStyle = bsNone
    }
})");
    auto* jumper = Form->FindRequired<TThreeJumper>("Jumper1");

    EXPECT_EQ(jumper->BaseColor(), ui::clBlue);
    EXPECT_EQ(jumper->PinColor(), ui::clLime);
    EXPECT_EQ(jumper->JumperColor(), ui::clNavy);
    EXPECT_EQ(jumper->Orientation(), otRight);
    EXPECT_EQ(jumper->BorderStyle(), ui::TBorderStyle::bsNone);
}

TEST_F(ThreeJumperTest, StoredFormCannotCreateTheSharedBase) {
    EXPECT_THROW(Form->Read("Stage: TStageForm {\n    Jumper1: TJumperBase {\n    }\n}\n"), ui::EReadError);
}

} // namespace

// The two-pin jumper's own behaviour: its figures open and closed, its clicks, its Closed
// setter, its turns and its stored properties. What it shares with the three-pin jumper is
// tested for both in JumperBaseTest.cpp.

#include "CountingRepaints.h"
#include "JumperKinds.h"

#include "ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace setupctrls;
using enum TOrientationType;
using ui::Rect;

namespace {

// The cap fills the whole 34 x 17, so no base is given. The pins are 6 x 6 and lie evenly: 8
// pixels are free to the left of the first, and 34 - 26 = 8 to the right of the second.
const TJumperFigure Closed34x17{
    .Width = 34, .Height = 17, .Cap = Rect(0, 0, 34, 17), .Pins = {Rect(8, 5, 14, 11), Rect(20, 5, 26, 11)}};
// The base lies one pixel inside the 60 x 18, and its corner of 9 is half the height. The pins are
// 8 x 8 with 14 pixels free at either end.
const TJumperFigure Open60x18{.Width = 60,
                              .Height = 18,
                              .Base = Rect(1, 1, 59, 17),
                              .Corner = 9,
                              .Pins = {Rect(14, 5, 22, 13), Rect(38, 5, 46, 13)}};

// Without a border the outlines take the fill colours.
TJumperFigure Borderless(TJumperFigure figure) {
    // Both outlines are changed so that one function serves both states: the open row below checks
    // the grey one, the closed row the maroon one.
    figure.BaseOutline = ui::clGray;
    figure.CapOutline = ui::clMaroon;
    return figure;
}

class TwoJumperTest : public ::testing::Test {
protected:
    std::unique_ptr<TStageForm> Form = std::make_unique<TStageForm>();
};

using TFigureCase = TFigureRow<TTwoJumper>;

class TwoJumperFigureTest : public TJumperFigureTest<TTwoJumper> {};

TEST_P(TwoJumperFigureTest, PaintsTheReferenceFigureTurnedByOrientation) {
    ExpectPaintsTheFigure();
}

// The bool is the Closed state. Figures are given upright and turned by the row's orientation, so
// one reference serves all four directions.
INSTANTIATE_TEST_SUITE_P(
    ReferenceFigures, TwoJumperFigureTest,
    ::testing::Values(TFigureCase{"Open34x18Up", Open34x18, false, otUp},
                      TFigureCase{"Open34x18Down", Open34x18, false, otDown},
                      TFigureCase{"Open34x18Left", Open34x18, false, otLeft},
                      TFigureCase{"Open34x18Right", Open34x18, false, otRight},
                      TFigureCase{"Open34x17Up", Open34x17, false, otUp},
                      TFigureCase{"Open34x17Left", Open34x17, false, otLeft},
                      TFigureCase{"Closed34x17Up", Closed34x17, true, otUp},
                      TFigureCase{"Closed34x17Down", Closed34x17, true, otDown},
                      TFigureCase{"Closed34x17Left", Closed34x17, true, otLeft},
                      TFigureCase{"Closed34x17Right", Closed34x17, true, otRight},
                      TFigureCase{"Open60x18PinsRoundHalfToEven", Open60x18, false, otUp},
                      TFigureCase{"OpenWithoutBorderHasGreyOutline", Borderless(Open34x18), false, otUp,
                                  ui::TBorderStyle::bsNone},
                      TFigureCase{"ClosedWithoutBorderHasMaroonOutline", Borderless(Closed34x17), true, otUp,
                                  ui::TBorderStyle::bsNone}),
    RowName);

TEST_F(TwoJumperTest, EachClickInvertsClosedBeforeOnClickFires) {
    auto* host = Form->AddHost<ui::TPanel>(ui::clBtnFace);
    auto* jumper = PlaceJumper<TTwoJumper>(host, 34, 17);
    std::vector<bool> seen;
    jumper->OnClick = [&](ui::TObject* sender) {
        // The value is taken during the event, so the list shows whether Closed had already
        // changed when OnClick fired.
        seen.push_back(static_cast<TTwoJumper*>(sender)->Closed());
    };
    Form->ShowOnScreen();

    ui::testing::Click(jumper);
    ui::testing::Click(jumper);

    // The second click has to undo the first, which shows that a click inverts Closed and does not
    // merely set it.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(jumper->Closed());
}

TEST_F(TwoJumperTest, ClosedJumperShowsItsCapAfterAClick) {
    auto* host = Form->AddHost<ui::TPanel>(ui::clBtnFace);
    auto* jumper = PlaceJumper<TTwoJumper>(host, 34, 17);
    Form->ShowOnScreen();

    ui::testing::Click(jumper);

    const auto legend = Closed34x17.Legend();
    // In the figure rows the state is part of the row; here the cap appears through a click on a
    // jumper already on screen, so this also covers the repaint. Both pictures go through the same
    // legend, which makes their texts comparable.
    EXPECT_EQ(Shoot(*jumper).Art(legend), Closed34x17.Draw().Art(legend));
}

TEST(TwoJumperSetter, ClosedRepaintsOnlyOnAChange) {
    TCountingRepaints<TTwoJumper> jumper(nullptr);
    // A new jumper is open, so this sets the value it already has and must not repaint.
    jumper.SetClosed(false);
    EXPECT_EQ(jumper.Repaints, 0);
    jumper.SetClosed(true);
    EXPECT_EQ(jumper.Repaints, 1);
    EXPECT_TRUE(jumper.Closed());
}

// The expected size is the one on screen after the turn, not the upright one.
struct TTurnCase : TNamedRow {
    TOrientationType From;
    TOrientationType To;
    int ExpectedWidth;
    int ExpectedHeight;
};

class TwoJumperTurnTest : public TwoJumperTest, public ::testing::WithParamInterface<TTurnCase> {};

// The turn happens on a jumper already on screen: it takes the turned size at once, and a
// paint changes nothing of it.
TEST_P(TwoJumperTurnTest, ExchangesWidthAndHeightOnlyAcrossAxes) {
    const TTurnCase& c = GetParam();
    auto* host = Form->AddHost<ui::TPanel>(ui::clBtnFace);
    // PlaceJumper takes the upright size: the rows that start at otLeft stand 18 x 34 on screen
    // before the turn.
    auto* jumper = PlaceJumper<TTwoJumper>(host, 34, 18, c.From);
    Form->ShowOnScreen();
    // The picture is thrown away; what counts is that the jumper has been painted once, since one
    // not painted yet would keep its size when turned.
    Shoot(*jumper);

    jumper->SetOrientation(c.To);
    EXPECT_EQ(jumper->Width(), c.ExpectedWidth);
    EXPECT_EQ(jumper->Height(), c.ExpectedHeight);

    // The size is checked again after this paint, because a second exchange there would turn 18 x
    // 34 back into 34 x 18.
    const TPixelMap shot = Shoot(*jumper);
    EXPECT_EQ(jumper->Width(), c.ExpectedWidth);
    EXPECT_EQ(jumper->Height(), c.ExpectedHeight);
    const auto legend = Open34x18.Legend();
    EXPECT_EQ(shot.Art(legend), Open34x18.Draw().Turned(c.To).Art(legend));
}

// Up and down lie along one axis, left and right along the other. Only a turn from one pair to the
// other exchanges the sides.
INSTANTIATE_TEST_SUITE_P(Turns, TwoJumperTurnTest,
                         ::testing::Values(TTurnCase{"UpToLeft", otUp, otLeft, 18, 34},
                                           TTurnCase{"UpToRight", otUp, otRight, 18, 34},
                                           TTurnCase{"LeftToDown", otLeft, otDown, 34, 18},
                                           TTurnCase{"UpToDownKeepsSize", otUp, otDown, 34, 18},
                                           TTurnCase{"LeftToRightKeepsSize", otLeft, otRight, 18, 34}),
                         RowName);

// Whether a turn exchanges the sides depends on whether the jumper has been painted, not on
// whether it is on the screen now: one painted and then hidden has its sides exchanged by the
// time it is painted again, and one shown but not painted yet keeps its size.
struct TTurnWhileCase : TNamedRow {
    // Brings form and panel to the situation in which the turns then happen. The panel is passed
    // along so that a row can hide the jumper through its parent.
    std::function<void(TStageForm&, ui::TPanel&)> Before;
    std::vector<TOrientationType> Turns;
    int ExpectedWidth;
    int ExpectedHeight;
};

class TwoJumperTurnWhileTest : public TwoJumperTest, public ::testing::WithParamInterface<TTurnWhileCase> {};

TEST_P(TwoJumperTurnWhileTest, ExchangesTheSidesOnceThePaintedJumperIsTurnedAcrossAxes) {
    const TTurnWhileCase& c = GetParam();
    auto* host = Form->AddHost<ui::TPanel>(ui::clBtnFace);
    auto* jumper = PlaceJumper<TTwoJumper>(host, 34, 18, otUp);
    c.Before(*Form, *host);
    for (TOrientationType turn : c.Turns)
        jumper->SetOrientation(turn);
    // One row has hidden the panel, and the jumper can be painted again only once its parent is
    // visible.
    host->SetVisible(true);
    Form->ShowOnScreen();
    // The picture comes before the size checks because a jumper turned while hidden need only have
    // its sides exchanged by its next paint.
    const TPixelMap shot = Shoot(*jumper);
    EXPECT_EQ(jumper->Width(), c.ExpectedWidth);
    EXPECT_EQ(jumper->Height(), c.ExpectedHeight);
    // The picture is compared only where the sides were exchanged. The jumper that was not painted
    // yet is turned to otLeft but still 34 x 18, so the turned 18 x 34 reference would not match
    // its size.
    if (c.ExpectedWidth == 18) {
        const auto legend = Open34x18.Legend();
        EXPECT_EQ(shot.Art(legend), Open34x18.Draw().Turned(c.Turns.back()).Art(legend));
    }
}

// The events are processed before hiding so that the first paint has really happened; otherwise
// this would be the case of a jumper not painted yet.
const auto PaintedThenHidden = [](TStageForm& form, ui::TPanel& host) {
    form.ShowOnScreen();
    ui::testing::ProcessEvents();
    host.SetVisible(false);
};

// Turning there and back exchanges the sides twice, 34 x 18 to 18 x 34 and back again. The last
// row calls Show without processing events, so the turn comes before the first paint.
INSTANTIATE_TEST_SUITE_P(
    Turns, TwoJumperTurnWhileTest,
    ::testing::Values(
        TTurnWhileCase{{"PaintedThenHidden"}, PaintedThenHidden, {otLeft}, 18, 34},
        TTurnWhileCase{{"PaintedThenHiddenTurnedThereAndBack"}, PaintedThenHidden, {otLeft, otUp}, 34, 18},
        TTurnWhileCase{
            {"ShownButNotPaintedYet"}, [](TStageForm& form, ui::TPanel&) { form.Show(); }, {otLeft}, 34, 18}),
    RowName);

TEST_F(TwoJumperTest, StoredTurnedJumperKeepsItsStoredSizeAtTheFirstPaint) {
    // The stored size is already the turned one, 17 x 34 for a jumper that is 34 x 17 upright.
    // Reading the orientation must not exchange the sides, or the jumper would come out lying
    // down.
    Form->Read(R"(Stage: TStageForm {
    Jumper1: TTwoJumper {
        Left = 10
        Top = 10
        Width = 17
        Height = 34
        Orientation = otLeft
    }
})");
    auto* jumper = Form->FindRequired<TTwoJumper>("Jumper1");
    Form->ShowOnScreen();

    const TPixelMap shot = Shoot(*jumper);
    // One more round of events after the paint, so that a late change of size would show in the
    // checks below.
    ui::testing::ProcessEvents();
    EXPECT_EQ(jumper->Width(), 17);
    EXPECT_EQ(jumper->Height(), 34);
    const auto legend = Open34x17.Legend();
    EXPECT_EQ(shot.Art(legend), Open34x17.Draw().Turned(otLeft).Art(legend));
}

// The shared look is tested with the three-pin jumper's in JumperBaseTest.cpp.
TEST_F(TwoJumperTest, StoredFormSetsItsOwnProperties) {
    // JumperClick is bound by name, which works because the constructor of TStageForm has
    // registered it.
    Form->Read(R"(Stage: TStageForm {
    Jumper1: TTwoJumper {
        Tag = 2
        Closed = True
        OnClick = JumperClick
    }
})");
    auto* jumper = Form->FindRequired<TTwoJumper>("Jumper1");
    Form->ShowOnScreen();
    ui::testing::Click(jumper);

    EXPECT_EQ(jumper->Tag(), 2);
    EXPECT_FALSE(jumper->Closed()) << "stored closed, then clicked";
    // Comparing the whole list also proves that one click calls the handler just once, with the
    // jumper itself as the sender.
    EXPECT_EQ(Form->Calls, (std::vector<std::string>{"JumperClick:Jumper1"}));
}

} // namespace

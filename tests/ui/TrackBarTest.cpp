// TTrackBar: Min, Max and Position stay in order whatever order the program sets them in, and
// every change of Position fires OnChange, whatever made it; keys move it by a line, a page or
// to an end. It keeps its range and position without a window and across windows.

#include "TwoWindows.h"
#include "ui/testing/Widgets.h"

#include "NamedRow.h"
#include "ui/controls/TrackBar.h"

#include <QSlider>
#include <functional>
#include <string>

namespace {

using namespace ui;
namespace uit = ui::testing;

// The cast is unchecked, so the bar must already have its window; ExpectShown asserts that before
// it calls this.
QSlider* SliderOf(TTrackBar* bar) {
    return static_cast<QSlider*>(ui::testing::WidgetOf(bar));
}

// Compares the Qt slider with the control's own values, so a change that reached only one of the
// two is caught. A failed ASSERT leaves just this helper, and the calling test goes on.
void ExpectShown(TTrackBar* bar) {
    ASSERT_TRUE(bar->HandleAllocated());
    EXPECT_EQ(SliderOf(bar)->minimum(), bar->Min());
    EXPECT_EQ(SliderOf(bar)->maximum(), bar->Max());
    EXPECT_EQ(SliderOf(bar)->value(), bar->Position());
}

class TrackBarTest : public TwoWindowsTest {
protected:
    // A track bar from 0 to 10 at 5 that counts its OnChange.
    TTrackBar* MakeBar() {
        auto* bar = Make<TTrackBar>();
        bar->SetBounds(10, 10, 150, 45);
        // Set before OnChange is assigned, so this move is not counted and Changes is still 0 when
        // a test gets the bar.
        bar->SetPosition(5);
        bar->OnChange = [this](TObject*) {
            ++Changes;
        };
        return bar;
    }
    // Shared by every bar that the fixture makes, so a test with two bars sees the sum of their
    // events.
    int Changes = 0;
};

// Act runs on a fresh bar from 0 to 10 at 5; the other fields are the values expected afterwards,
// with Changes counted for one bar.
struct TRangeCase : TNamedRow {
    std::function<void(TTrackBar&)> Act;
    int Min;
    int Max;
    int Position;
    int Changes;
};

// Takes WithParamInterface and not TestWithParam, because the fixture already derives from
// testing::Test and must not get a second one.
class TrackBarRangeTest : public TrackBarTest, public ::testing::WithParamInterface<TRangeCase> {};

TEST_P(TrackBarRangeTest, TheProgramsValuesStayInOrder) {
    const TRangeCase& c = GetParam();
    TTrackBar* windowless = MakeBar();
    TTrackBar* onScreen = MakeBar();
    onScreen->SetParent(MainForm.get());
    for (TTrackBar* bar : {windowless, onScreen}) {
        c.Act(*bar);
        EXPECT_EQ(bar->Min(), c.Min);
        EXPECT_EQ(bar->Max(), c.Max);
        EXPECT_EQ(bar->Position(), c.Position);
    }
    // Both bars ran the same action and count into one counter, hence twice the row's number.
    EXPECT_EQ(Changes, 2 * c.Changes);
    ExpectShown(onScreen);
    // Only now does this bar get a window, and its slider must take over the values set without
    // one.
    windowless->SetParent(Popup.get());
    ExpectShown(windowless);
}

INSTANTIATE_TEST_SUITE_P(
    Values, TrackBarRangeTest,
    ::testing::Values(
        TRangeCase{"PositionFiresOnChange", [](TTrackBar& b) { b.SetPosition(7); }, 0, 10, 7, 1},
        TRangeCase{"SamePositionFiresNothing", [](TTrackBar& b) { b.SetPosition(5); }, 0, 10, 5, 0},
        TRangeCase{"PositionIsKeptInRange", [](TTrackBar& b) { b.SetPosition(40); }, 0, 10, 10, 1},
        TRangeCase{"MinAboveMaxMovesMaxUp",
                   [](TTrackBar& b) {
                       // Min 20 lies above Max 10, so Max rises to 20 and Position goes from 5 to
                       // 20, which fires once. Raising Max to 30 then leaves Position alone, so
                       // the total stays 1.
                       b.SetMin(20);
                       b.SetMax(30);
                   },
                   20, 30, 20, 1},
        TRangeCase{"MaxBelowMinMovesMinDown", [](TTrackBar& b) { b.SetMax(-4); }, -4, -4, -4, 1},
        TRangeCase{"RangeThatHoldsThePositionFiresNothing",
                   [](TTrackBar& b) {
                       // Position 5 lies inside 0 to 100 and then inside -100 to 100, so neither
                       // step moves it.
                       b.SetMax(100);
                       b.SetMin(-100);
                   },
                   -100, 100, 5, 0}),
    RowName);

struct TKeyCase : TNamedRow {
    TTrackBarOrientation Orientation;
    std::string Key;
    int Position;
};

class TrackBarKeyTest : public TrackBarTest, public ::testing::WithParamInterface<TKeyCase> {};

TEST_P(TrackBarKeyTest, KeysMoveByALineAPageOrToAnEnd) {
    const TKeyCase& c = GetParam();
    TTrackBar* bar = MakeBar();
    // Has to come before SetPosition(50): with Max still at 10, the position would be held at 10.
    bar->SetMax(100);
    bar->SetLineSize(3);
    bar->SetPageSize(20);
    bar->SetPosition(50);
    bar->SetOrientation(c.Orientation);
    bar->SetParent(MainForm.get());
    // Moving to 50 during the setup fired OnChange already; from here only the key press counts.
    Changes = 0;
    bar->SetFocus();
    uit::PressKey(bar, c.Key);
    EXPECT_EQ(bar->Position(), c.Position);
    EXPECT_EQ(Changes, 1);
    ExpectShown(bar);
}

using enum TTrackBarOrientation;

// All rows start at 50 with a line of 3 and a page of 20, so Right gives 53 and PgDown 70. Down
// and PgDown go towards Max, the reverse of a plain QSlider, where Up and Page Up add.
INSTANTIATE_TEST_SUITE_P(Keys, TrackBarKeyTest,
                         ::testing::Values(TKeyCase{"RightIsALineUp", trHorizontal, "Right", 53},
                                           TKeyCase{"LeftIsALineDown", trHorizontal, "Left", 47},
                                           TKeyCase{"PageDownIsAPageUp", trHorizontal, "PgDown", 70},
                                           TKeyCase{"PageUpIsAPageDown", trHorizontal, "PgUp", 30},
                                           TKeyCase{"HomeIsMin", trHorizontal, "Home", 0},
                                           TKeyCase{"EndIsMax", trHorizontal, "End", 100},
                                           TKeyCase{"DownOnAVerticalBarIsTowardsMax", trVertical, "Down", 53},
                                           TKeyCase{"UpOnAVerticalBarIsTowardsMin", trVertical, "Up", 47}),
                         RowName);

TEST_F(TrackBarTest, MovedIntoAnotherWindowKeepsItsPositionAndTakesKeysThere) {
    TTrackBar* bar = MakeBar();
    bar->SetMax(50);
    bar->SetPosition(20);
    bar->SetParent(Holder);
    MoveHolderToPopup();
    ExpectShown(bar);
    Changes = 0;
    // The holder is hidden until it moves to the popup, so the focus can be set only after the
    // move.
    bar->SetFocus();
    uit::PressKey(bar, "End");
    EXPECT_EQ(bar->Position(), 50);
    EXPECT_EQ(Changes, 1);
}

} // namespace

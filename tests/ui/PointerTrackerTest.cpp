// The pointer tracker: which control the pointer is over, across windows, and the enter and
// leave notifications a change sends; walked directly through its table, then through Qt's
// real events between a main window and a second top-level window (a popup).

#include "ui/core/PointerTracker.h"
#include "EnterLeaveLog.h"
#include "ui/core/CustomPanel.h"
#include "ui/core/Form.h"
#include "ui/core/GraphicControl.h"
#include "ui/core/Screen.h"
#include "ui/testing/UiTest.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ui;
using uitests::Log;
using uitests::Place;
using uitests::TRecording;

// A main form with a windowless spot (a highlight, say) and a popup form with a panel, Field.
class PointerScene {
protected:
    PointerScene() {
        Main->SetBounds(100, 100, 300, 200);
        Place(Spot, Main.get(), 20, 20, 60, 60);
        Popup->SetBounds(450, 100, 200, 150);
        Place(Field, Popup.get(), 10, 10, 120, 80);
    }

    Log Events;
    std::unique_ptr<TRecording<TForm>> Main = std::make_unique<TRecording<TForm>>(nullptr, "Main", Events);
    TRecording<TGraphicControl>* Spot = new TRecording<TGraphicControl>(Main.get(), "Spot", Events);
    std::unique_ptr<TRecording<TForm>> Popup = std::make_unique<TRecording<TForm>>(nullptr, "Popup", Events);
    TRecording<TPanel>* Field = new TRecording<TPanel>(Popup.get(), "Field", Events);
};

// What the backend reports to the tracker.
enum class Report {
    OverSpot,
    OverMain,
    OverField,
    OverPopup,
    LeftMainWindow,
    LeftFieldWindow,
    LeftPopupWindow,
    SpotDestroyed
};

struct TransitionCase {
    const char* Name;
    std::vector<Report> Before; // brings the tracker into the state the row starts from
    std::vector<Report> Reports;
    Log Expected;
    const char* Under; // the control under the pointer afterwards, or "-"
};

class PointerTrackerTest : public PointerScene, public ::testing::TestWithParam<TransitionCase> {
protected:
    void Apply(Report report) {
        switch (report) {
        case Report::OverSpot:
            return Pointer.MovedOver(Spot);
        case Report::OverMain:
            return Pointer.MovedOver(Main.get());
        case Report::OverField:
            return Pointer.MovedOver(Field);
        case Report::OverPopup:
            return Pointer.MovedOver(Popup.get());
        case Report::LeftMainWindow:
            return Pointer.LeftWindow(Main.get());
        case Report::LeftFieldWindow:
            return Pointer.LeftWindow(Field);
        case Report::LeftPopupWindow:
            return Pointer.LeftWindow(Popup.get());
        case Report::SpotDestroyed:
            delete Spot;
            Spot = nullptr;
            return;
        }
    }

    std::string Under() const { return Pointer.Control() ? Pointer.Control()->Name() : "-"; }

    TPointerTracker Pointer; // a tracker of its own, apart from the screen's
};

TEST_P(PointerTrackerTest, SendsWhatTheTableSays) {
    for (Report report : GetParam().Before)
        Apply(report);
    Events.clear();
    for (Report report : GetParam().Reports)
        Apply(report);
    EXPECT_EQ(Events, GetParam().Expected);
    EXPECT_EQ(Under(), GetParam().Under);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Transitions, PointerTrackerTest, ::testing::Values(
    TransitionCase{"FromNowhereOntoAGraphicControl", {}, {Report::OverSpot},
                   {"Spot enter 0 -", "Spot OnMouseEnter", "Main enter 0 Spot"}, "Spot"},
    TransitionCase{"OverTheSameControlAgain", {Report::OverSpot}, {Report::OverSpot}, {}, "Spot"},
    TransitionCase{"StraightOntoAControlOfAnotherWindow", {Report::OverSpot}, {Report::OverField},
                   {"Spot leave 0 -", "Spot OnMouseLeave", "Main leave 0 Spot",
                    "Field enter 0 -", "Field OnMouseEnter", "Popup enter 0 Field"}, "Field"},
    TransitionCase{"TheOldWindowsLeaveReportedLateChangesNothing", {Report::OverSpot, Report::OverField},
                   {Report::LeftMainWindow}, {}, "Field"},
    TransitionCase{"LeavingTheWindowThatPaintsAGraphicControl", {Report::OverSpot}, {Report::LeftMainWindow},
                   {"Spot leave 0 -", "Spot OnMouseLeave", "Main leave 0 Spot"}, "-"},
    TransitionCase{"LeavingAControlsOwnWindow", {Report::OverField}, {Report::LeftFieldWindow},
                   {"Field leave 0 -", "Field OnMouseLeave", "Popup leave 0 Field"}, "-"},
    TransitionCase{"LeavingTheParentWindowOfAWindowedControlLeavesItAlone", {Report::OverField},
                   {Report::LeftPopupWindow}, {}, "Field"},
    TransitionCase{"FromAControlOntoItsOwnForm", {Report::OverField}, {Report::OverPopup},
                   {"Field leave 0 -", "Field OnMouseLeave", "Popup leave 0 Field",
                    "Popup enter 0 -", "Popup OnMouseEnter"}, "Popup"},
    TransitionCase{"OutOfAPopupBackOntoTheMainForm", {Report::OverPopup}, {Report::OverMain},
                   {"Popup leave 0 -", "Popup OnMouseLeave", "Main enter 0 -", "Main OnMouseEnter"}, "Main"},
    TransitionCase{"ADestroyedControlIsLeftWithoutAMessage", {Report::OverSpot},
                   {Report::SpotDestroyed, Report::OverField},
                   {"Field enter 0 -", "Field OnMouseEnter", "Popup enter 0 Field"}, "Field"}),
    [](const auto& info) { return std::string(info.param.Name); });
// clang-format on

class PointerTrackerFixture : public PointerScene, public ::testing::Test {
protected:
    TPointerTracker Pointer;
};

// A leave handler that destroys the control the pointer is coming to, as a popup that closes
// when the pointer leaves its highlight may: the tracker sends nothing to it and forgets it.
TEST_F(PointerTrackerFixture, AControlDestroyedByTheLeaveHandlerIsNotEntered) {
    Pointer.MovedOver(Spot);
    Spot->OnMouseLeave = [this](TObject*) {
        delete Field;
        Field = nullptr;
    };
    Events.clear();
    Pointer.MovedOver(Field);
    EXPECT_EQ(Events, (Log{"Spot leave 0 -", "Main leave 0 Spot"}));
    EXPECT_EQ(Pointer.Control(), nullptr);
}

TEST_F(PointerTrackerFixture, TheCaptureLastsUntilReleasedOrTheControlGoes) {
    EXPECT_EQ(Pointer.Capture(), nullptr);
    Pointer.SetCapture(Spot);
    EXPECT_EQ(Pointer.Capture(), Spot);
    Pointer.ReleaseCapture();
    EXPECT_EQ(Pointer.Capture(), nullptr);
    Pointer.SetCapture(Spot);
    delete Spot;
    EXPECT_EQ(Pointer.Capture(), nullptr);
}

// Through Qt's events: both forms shown side by side, the pointer moved by Qt's test input as
// the user moves it, straight from one window to the other.
class PointerAcrossWindowsTest : public PointerScene, public ::testing::Test {
protected:
    void SetUp() override {
        ui::testing::ShowAndWait(Main.get());
        ui::testing::ShowAndWait(Popup.get());
        ui::testing::MoveMouse(Main.get(), {-90, -90});
        ui::testing::MoveMouse(Main.get(), MainFormSpot);
    }

    const TPoint MainFormSpot{200, 120}; // on the main form, off the spot
};

TEST_F(PointerAcrossWindowsTest, FromAGraphicControlOntoThePopupsControlAndBack) {
    ui::testing::MoveMouse(Spot, {30, 30});
    Events.clear();
    ui::testing::MoveMouse(Field, {60, 40});
    EXPECT_EQ(Events, (Log{"Spot leave 0 -", "Spot OnMouseLeave", "Main leave 0 Spot", "Field enter 0 -",
                           "Field OnMouseEnter", "Popup enter 0 Field"}));
    Events.clear();
    ui::testing::MoveMouse(Main.get(), MainFormSpot);
    EXPECT_EQ(Events, (Log{"Field leave 0 -", "Field OnMouseLeave", "Popup leave 0 Field", "Main enter 0 -",
                           "Main OnMouseEnter"}));
}

TEST_F(PointerAcrossWindowsTest, ThePopupHearsThePointerLeaveItFromItsOwnArea) {
    ui::testing::MoveMouse(Popup.get(), {160, 110});
    Events.clear();
    ui::testing::MoveMouse(Main.get(), MainFormSpot);
    EXPECT_EQ(Events, (Log{"Popup leave 0 -", "Popup OnMouseLeave", "Main enter 0 -", "Main OnMouseEnter"}));
}

} // namespace

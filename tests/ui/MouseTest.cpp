// Mouse input through the real event path (Qt's test input on the real windows of a shown
// form): enter and leave notifications, and clicks routed to graphic controls.

#include "EnterLeaveLog.h"
#include "ui/core/CustomPanel.h"
#include "ui/core/Form.h"
#include "ui/core/GraphicControl.h"
#include "ui/testing/UiTest.h"
#include "ui/testing/Widgets.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace ui;
using uitests::Log;
using uitests::Place;
using uitests::TRecording;

// Where the pointer can be: off every window, on the form, on the panel, on one of its two
// graphic controls or in its child window (some at a second point too).
enum class Spot { Outside, Form, Panel, PanelElsewhere, Box1, Box1Elsewhere, Box2, Inner };

// A log line ends with the control that the notification started from, or with a dash when it is
// the receiver itself: on entering Box1, the form gets "Form enter 0 Box1".
struct PathCase {
    const char* Name;
    Spot Start;
    std::vector<Spot> Path;
    Log Expected; // after the start
};

// A form with a panel; on the panel two graphic controls side by side and a windowed control.
class MouseEnterLeaveTest : public ::testing::TestWithParam<PathCase> {
protected:
    // Positions are relative to the parent, so Inner at 200, 100 is measured on the panel. The
    // form must be shown before the first move, as the pointer is moved over real windows.
    void SetUp() override {
        Form->SetBounds(100, 100, 400, 300);
        Place(Panel, Form.get(), 10, 10, 300, 200);
        Place(Box1, Panel, 10, 10, 50, 50);
        Place(Box2, Panel, 100, 10, 50, 50);
        Place(Inner, Panel, 200, 100, 60, 60);
        ui::testing::ShowAndWait(Form.get());
        // Going outside and then onto the form gives each case the same known pointer position,
        // whatever the test before it left.
        MoveTo(Spot::Outside);
        MoveTo(Spot::Form);
    }

    // Points on the boxes and on Inner are given in panel coordinates. Box1 covers 10 to 59 both
    // ways, so 20, 20 and 40, 45 are both on it, while 150, 150 and 160, 170 miss all three
    // children. A changed placement in SetUp needs these points checked again.
    void MoveTo(Spot spot) {
        switch (spot) {
        case Spot::Outside:
            // The form is placed at 100, 100 to leave room on the screen for a point above and to
            // the left of it.
            return ui::testing::MoveMouse(Form.get(), {-90, -90});
        case Spot::Form:
            // The panel ends before 310, 210, so this point is on the bare form.
            return ui::testing::MoveMouse(Form.get(), {350, 250});
        case Spot::Panel:
            return ui::testing::MoveMouse(Panel, {150, 150});
        case Spot::PanelElsewhere:
            return ui::testing::MoveMouse(Panel, {160, 170});
        case Spot::Box1:
            return ui::testing::MoveMouse(Panel, {20, 20});
        case Spot::Box1Elsewhere:
            return ui::testing::MoveMouse(Panel, {40, 45});
        case Spot::Box2:
            return ui::testing::MoveMouse(Panel, {120, 30});
        case Spot::Inner:
            return ui::testing::MoveMouse(Panel, {230, 130});
        }
    }

    // Declared before the controls, which are given it when they are constructed. Members are
    // destroyed in reverse order, so the log is still there while the form and its controls go.
    Log Events;
    std::unique_ptr<TRecording<TForm>> Form = std::make_unique<TRecording<TForm>>(nullptr, "Form", Events);
    // The form owns the panel and the three controls on it; Place decides which parent each one
    // sits on.
    TRecording<TPanel>* Panel = new TRecording<TPanel>(Form.get(), "Panel", Events);
    TRecording<TGraphicControl>* Box1 = new TRecording<TGraphicControl>(Form.get(), "Box1", Events);
    TRecording<TGraphicControl>* Box2 = new TRecording<TGraphicControl>(Form.get(), "Box2", Events);
    TRecording<TPanel>* Inner = new TRecording<TPanel>(Form.get(), "Inner", Events);
};

// From Panel to Box1, the panel leaves and the form is told, then Box1 enters and the panel and
// the form are told in turn. OnMouseEnter and OnMouseLeave fire on the control under the pointer
// alone, and its parents just get the message.
TEST_P(MouseEnterLeaveTest, TheOldControlLeavesThenTheNewOneEntersAndEachTellsItsParents) {
    MoveTo(GetParam().Start);
    // Drops what SetUp and the move to the start have logged, leaving the notifications of the
    // path.
    Events.clear();
    for (Spot spot : GetParam().Path)
        MoveTo(spot);
    // The whole log is compared, so an extra notification or a wrong order fails too. In the case
    // that moves within a control, the steps to Box1Elsewhere and PanelElsewhere add no lines.
    EXPECT_EQ(Events, GetParam().Expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Paths, MouseEnterLeaveTest, ::testing::Values(
    PathCase{"FromTheFormOntoAPanel", Spot::Form, {Spot::Panel},
             {"Form leave 0 -", "Form OnMouseLeave",
              "Panel enter 0 -", "Panel OnMouseEnter", "Form enter 0 Panel"}},
    PathCase{"FromAPanelOntoAGraphicControl", Spot::Panel, {Spot::Box1},
             {"Panel leave 0 -", "Panel OnMouseLeave", "Form leave 0 Panel",
              "Box1 enter 0 -", "Box1 OnMouseEnter", "Panel enter 0 Box1", "Form enter 0 Box1"}},
    PathCase{"BetweenTwoGraphicControls", Spot::Box1, {Spot::Box2},
             {"Box1 leave 0 -", "Box1 OnMouseLeave", "Panel leave 0 Box1", "Form leave 0 Box1",
              "Box2 enter 0 -", "Box2 OnMouseEnter", "Panel enter 0 Box2", "Form enter 0 Box2"}},
    PathCase{"FromAPanelIntoItsChildWindow", Spot::Panel, {Spot::Inner},
             {"Panel leave 0 -", "Panel OnMouseLeave", "Form leave 0 Panel",
              "Inner enter 0 -", "Inner OnMouseEnter", "Panel enter 0 Inner", "Form enter 0 Inner"}},
    PathCase{"FromAGraphicControlIntoAChildWindow", Spot::Box2, {Spot::Inner},
             {"Box2 leave 0 -", "Box2 OnMouseLeave", "Panel leave 0 Box2", "Form leave 0 Box2",
              "Inner enter 0 -", "Inner OnMouseEnter", "Panel enter 0 Inner", "Form enter 0 Inner"}},
    PathCase{"FromAChildWindowBackOntoItsParent", Spot::Inner, {Spot::Panel},
             {"Inner leave 0 -", "Inner OnMouseLeave", "Panel leave 0 Inner", "Form leave 0 Inner",
              "Panel enter 0 -", "Panel OnMouseEnter", "Form enter 0 Panel"}},
    PathCase{"LeavingTheWindowFromAGraphicControl", Spot::Box1, {Spot::Outside},
             {"Box1 leave 0 -", "Box1 OnMouseLeave", "Panel leave 0 Box1", "Form leave 0 Box1"}},
    PathCase{"LeavingTheWindowFromAChildWindow", Spot::Inner, {Spot::Outside},
             {"Inner leave 0 -", "Inner OnMouseLeave", "Panel leave 0 Inner", "Form leave 0 Inner"}},
    PathCase{"EnteringTheWindowStraightOntoAGraphicControl", Spot::Outside, {Spot::Box1},
             {"Box1 enter 0 -", "Box1 OnMouseEnter", "Panel enter 0 Box1", "Form enter 0 Box1"}},
    PathCase{"MovingWithinAControlSendsNothing", Spot::Box1,
             {Spot::Box1Elsewhere, Spot::Panel, Spot::PanelElsewhere},
             {"Box1 leave 0 -", "Box1 OnMouseLeave", "Panel leave 0 Box1", "Form leave 0 Box1",
              "Panel enter 0 -", "Panel OnMouseEnter", "Form enter 0 Panel"}}),
    [](const auto& info) { return std::string(info.param.Name); });
// clang-format on

// Clicks on a panel with graphic controls: A below B where they overlap, a hidden control
// over A, a disabled control over A.
class MouseClickTest : public ::testing::Test {
protected:
    // A later control lies above an earlier one. A covers 20 to 79 and B 50 to 109 both ways, so
    // they share 50 to 79. Hidden and Disabled come after A and lie over parts of it that B does
    // not reach, so each case has one reason for its outcome.
    void SetUp() override {
        Form->SetBounds(100, 100, 400, 300);
        Place(Panel, Form.get(), 10, 10, 300, 200);
        Watch(Panel, "Panel");
        Watch(Place(new TGraphicControl(Form.get()), Panel, 20, 20, 60, 60), "A");
        Watch(Place(new TGraphicControl(Form.get()), Panel, 50, 50, 60, 60), "B");
        // Watch hands the control back, so it can be hidden or disabled in the same statement.
        Watch(Place(new TGraphicControl(Form.get()), Panel, 25, 25, 10, 10), "Hidden")->SetVisible(false);
        Watch(Place(new TGraphicControl(Form.get()), Panel, 60, 20, 30, 30), "Disabled")->SetEnabled(false);
        ui::testing::ShowAndWait(Form.get());
    }

    // The handlers keep their own copy of the name, since the parameter is gone when they run.
    // They log the position they are given, which is relative to the control and not to the panel.
    TControl* Watch(TControl* control, const std::string& name) {
        control->OnMouseDown = [this, name](TObject*, TMouseButton, TShiftState, int x, int y) {
            Events.push_back(name + " down " + std::to_string(x) + "," + std::to_string(y));
        };
        control->OnMouseUp = [this, name](TObject*, TMouseButton, TShiftState, int x, int y) {
            Events.push_back(name + " up " + std::to_string(x) + "," + std::to_string(y));
        };
        control->OnClick = [this, name](TObject*) {
            Events.push_back(name + " click");
        };
        return control;
    }

    Log Events;
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TPanel* Panel = new TPanel(Form.get());
};

// At is on the panel while Expected is in the receiver's coordinates: 40, 70 on the panel is 20,
// 50 on A, which starts at 20, 20.
struct ClickCase {
    const char* Name;
    TPoint At; // on the panel
    Log Expected;
};

// The parameter is added in a class of its own, so the plain tests can use MouseClickTest without
// one.
class MouseClickRoutingTest : public MouseClickTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(MouseClickRoutingTest, GoesToTheTopmostVisibleEnabledGraphicControl) {
    ui::testing::Click(Panel, GetParam().At);
    EXPECT_EQ(Events, GetParam().Expected);
}

// At 60, 60 both A and B are hit; A would log 40,40, so 10,10 shows that B got it. At 70, 30 the
// disabled control is on top, and the click passes through to A as 50,10.
INSTANTIATE_TEST_SUITE_P(
    Points, MouseClickRoutingTest,
    ::testing::Values(
        ClickCase{"OnlyTheLowerControl", {40, 70}, {"A down 20,50", "A up 20,50", "A click"}},
        ClickCase{"OverlapGoesToTheLaterControl", {60, 60}, {"B down 10,10", "B up 10,10", "B click"}},
        ClickCase{"HiddenControlOnTopIsPassedOver", {30, 30}, {"A down 10,10", "A up 10,10", "A click"}},
        ClickCase{"DisabledControlOnTopGetsNothing", {70, 30}, {"A down 50,10", "A up 50,10", "A click"}},
        ClickCase{
            "NoGraphicControlThere", {250, 150}, {"Panel down 250,150", "Panel up 250,150", "Panel click"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MouseClickTest, PressInsideAndReleaseOutsideGivesNoClick) {
    // Graphic controls get their mouse input through the panel's client widget, so the events are
    // sent there at panel coordinates.
    QWidget* surface = ui::testing::ClientWidgetOf(Panel);
    QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(40, 70));
    // Measured from A's corner this is 230, 130, far outside its 60 by 60. A still gets the
    // release because it took the press.
    QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(250, 150));
    ui::testing::ProcessEvents();
    // The control that took the press gets the release, where it happened, and no click.
    EXPECT_EQ(Events, (Log{"A down 20,50", "A up 230,130"}));
}

TEST_F(MouseClickTest, PressAndReleaseInsideAtDifferentPointsIsAClick) {
    QWidget* surface = ui::testing::ClientWidgetOf(Panel);
    QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(40, 70));
    // This is 2, 2 on A, just before the hidden control that starts at 25, 25. A click needs press
    // and release on the same control, not at the same point.
    QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(22, 22));
    ui::testing::ProcessEvents();
    EXPECT_EQ(Events, (Log{"A down 20,50", "A up 2,2", "A click"}));
}

} // namespace

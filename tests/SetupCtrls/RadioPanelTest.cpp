/*
 * Checks the radio panel from its defaults to a click on a jumper inside it. Plain tests create a
 * panel and read its properties back, while a table of cases clicks one jumper on a shown form and
 * compares the resulting states and the exact order of events. Further tests cover a handler that
 * deletes the jumper being clicked and a panel read from stored form text. Jumpers must be placed,
 * and the form shown, before a click can reach them.
 */
#include "DerivedRadioPanel.h"
#include "JumperPlacement.h"
#include "NamedRow.h"
#include "StageForm.h"

#include "SetupCtrls/Options/RadioPanel.h"
#include "SetupCtrls/Options/ThreeJumper.h"
#include "SetupCtrls/Options/TwoJumper.h"
#include "ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

using namespace setupctrls;
using ui::TAnchorKind;

namespace {

// The anchors a new panel has. AllSides differs from them, so a test can tell whether a change got
// through.
const ui::TAnchors TopLeft{TAnchorKind::akLeft, TAnchorKind::akTop};
const ui::TAnchors AllSides{TAnchorKind::akLeft, TAnchorKind::akTop, TAnchorKind::akRight,
                            TAnchorKind::akBottom};

// A class derived from TTwoJumper: the radio selection must leave it alone.
class TDerivedTwoJumper : public TTwoJumper {
public:
    using TTwoJumper::TTwoJumper;
    UI_CLASS(TDerivedTwoJumper, TTwoJumper)
};

// Gives each test a form of its own. Panels and jumpers are created with this form as their owner,
// so the tests do not delete them at the end.
class RadioPanelTest : public ::testing::Test {
protected:
    std::unique_ptr<TStageForm> Form = std::make_unique<TStageForm>();
};

TEST_F(RadioPanelTest, NewPanelIsHidden194x100WithoutBevelAndWithoutRadio) {
    // Only an owner is given and no parent, so the values below are the constructor's own.
    auto* panel = new TRadioPanel(Form.get());

    EXPECT_EQ(panel->Width(), 194);
    EXPECT_EQ(panel->Height(), 100);
    EXPECT_FALSE(panel->Visible());
    EXPECT_EQ(panel->BevelOuter(), ui::TBevelCut::bvNone);
    EXPECT_EQ(panel->Lines()->Count(), 0);
    EXPECT_EQ(panel->MemoHeight(), 58);
    EXPECT_EQ(panel->FinalAnchors(), TopLeft);
    EXPECT_EQ(panel->Anchors(), TopLeft);
    EXPECT_FALSE(panel->RadioEnabled());
    EXPECT_FALSE(panel->Placed());
}

// Until the panel is placed, SetFinalAnchors only stores its value and Anchors stays as it was.
// Once Placed is set, a new value goes on to Anchors as well.
TEST_F(RadioPanelTest, FinalAnchorsReachAnchorsOnlyOncePlaced) {
    auto* panel = new TRadioPanel(Form.get());

    panel->SetFinalAnchors(AllSides);
    EXPECT_EQ(panel->Anchors(), TopLeft);
    EXPECT_EQ(panel->FinalAnchors(), AllSides);

    panel->SetPlaced(true);
    // Differs from both TopLeft and AllSides, so the check below can pass only if this very call
    // reached Anchors.
    panel->SetFinalAnchors(ui::TAnchors{TAnchorKind::akLeft, TAnchorKind::akBottom});
    EXPECT_EQ(panel->Anchors(), (ui::TAnchors{TAnchorKind::akLeft, TAnchorKind::akBottom}));
}

TEST_F(RadioPanelTest, LinesAreACopyOfTheAssignedList) {
    auto* panel = new TRadioPanel(Form.get());
    ui::TStringList given{"first", "second"};

    panel->SetLines(given);
    // Changes an existing line and adds one, so a panel that shared the list would show either
    // change.
    given.Put(0, "changed");
    given.Add("third");

    EXPECT_EQ(panel->Lines()->ToVector(), (std::vector<std::string>{"first", "second"}));
}

// Picks the class of the panel: TRadioPanel itself, or a class derived from it, for which the
// radio behaviour must stay off even when enabled.
enum class TPanelKind { Radio, Derived };

// One click and its outcome. Clicked is the name of the jumper to click, looked up on the form.
// Events lists what fired, in order, as "radio:" or "click:" followed by the sender's name.
struct TRadioCase : TNamedRow {
    TPanelKind Kind;
    bool RadioEnabled;
    std::array<bool, 3> ClosedBefore; // J1, J2, J3
    std::string Clicked;
    std::array<bool, 3> ClosedAfter;
    TJumperState ThreePinAfter; // T1 starts in jsRight
    std::vector<std::string> Events;
};

// Joins the fixture's form with the parameter interface, so each row of the table runs on a fresh
// form.
class RadioSelectionTest : public RadioPanelTest, public ::testing::WithParamInterface<TRadioCase> {};

// J1 to J3 are two-pin jumpers; beside them sit a three-pin jumper T1 and a closed jumper
// D1 of a class derived from TTwoJumper, which no selection may touch.
TEST_P(RadioSelectionTest, ClickFollowsTheOutcomeTable) {
    const TRadioCase& c = GetParam();
    // Both branches yield a TRadioPanel pointer, so the rest of the test is the same for the two
    // classes.
    TRadioPanel* panel = c.Kind == TPanelKind::Radio ? Form->AddHost<TRadioPanel>(ui::clBtnFace)
                                                     : Form->AddHost<TDerivedRadioPanel>(ui::clBtnFace);
    panel->SetRadioEnabled(c.RadioEnabled);
    std::vector<std::string> events;
    auto name = [](ui::TObject* sender) {
        return static_cast<ui::TComponent*>(sender)->Name();
    };
    // The sender is the jumper that was selected and not the panel, hence entries such as
    // "radio:J3". The handler is attached before the jumpers are set up, so the exact event list
    // also requires that setting Closed from code fires nothing.
    panel->OnRadioChange = [&](ui::TObject* sender) {
        events.push_back("radio:" + name(sender));
    };
    std::array<TTwoJumper*, 3> jumpers{};
    for (int i = 0; i < 3; ++i) {
        // The lefts are 10, 55 and 100, which leaves 11 pixels between jumpers 34 wide. T1 and D1
        // stand in rows of their own at 50 and 90, so a click hits only the jumper it is meant
        // for.
        jumpers[i] = PlaceJumper<TTwoJumper>(panel, 34, 17, TOrientationType::otUp, 10 + 45 * i, 10);
        jumpers[i]->SetName("J" + std::to_string(i + 1));
        jumpers[i]->SetClosed(c.ClosedBefore[i]);
    }
    auto* threePin = PlaceJumper<TThreeJumper>(panel, 43, 18, TOrientationType::otUp, 10, 50);
    threePin->SetName("T1");
    // Starts away from jsOpen, so a selection that wrongly opened T1 would show.
    threePin->SetJumperState(TJumperState::jsRight);
    auto* derived = PlaceJumper<TDerivedTwoJumper>(panel, 34, 17, TOrientationType::otUp, 10, 90);
    derived->SetName("D1");
    // Starts closed, so a selection that wrongly counted D1 among the two-pin jumpers would open
    // it.
    derived->SetClosed(true);
    // The casts give the list a single element type. D1 gets no handler, as no row clicks it.
    for (ui::TControl* control :
         {static_cast<ui::TControl*>(jumpers[0]), static_cast<ui::TControl*>(jumpers[1]),
          static_cast<ui::TControl*>(jumpers[2]), static_cast<ui::TControl*>(threePin)})
        control->OnClick = [&](ui::TObject* sender) {
            events.push_back("click:" + name(sender));
        };
    Form->ShowOnScreen();

    // A real click on the shown control, so the whole path from the mouse to the handlers runs.
    ui::testing::Click(Form->FindRequired<ui::TControl>(c.Clicked));

    const std::array<bool, 3> after{jumpers[0]->Closed(), jumpers[1]->Closed(), jumpers[2]->Closed()};
    EXPECT_EQ(after, c.ClosedAfter);
    EXPECT_EQ(threePin->JumperState(), c.ThreePinAfter);
    EXPECT_TRUE(derived->Closed());
    // Comparing whole lists checks the order too: the panel's OnRadioChange comes before the
    // jumper's own OnClick.
    EXPECT_EQ(events, c.Events);
}

// In the first row J1 is closed and J3 is clicked: J1 opens, J3 closes, and the radio event
// precedes the click. A click on the jumper already closed leaves it closed but fires both events
// again. With none closed before, the clicked one closes and only its click fires. Without radio,
// or on a derived panel, J3 merely toggles and J1 stays closed. A click on T1 takes it from
// jsRight to jsOpen and leaves the others alone.
INSTANTIATE_TEST_SUITE_P(OutcomeTable, RadioSelectionTest,
                         ::testing::Values(TRadioCase{"OpenJumperTakesOverFromTheClosedOne",
                                                      TPanelKind::Radio,
                                                      true,
                                                      {true, false, false},
                                                      "J3",
                                                      {false, false, true},
                                                      TJumperState::jsRight,
                                                      {"radio:J3", "click:J3"}},
                                           TRadioCase{"ClosedJumperStaysAndFiresAgain",
                                                      TPanelKind::Radio,
                                                      true,
                                                      {false, false, true},
                                                      "J3",
                                                      {false, false, true},
                                                      TJumperState::jsRight,
                                                      {"radio:J3", "click:J3"}},
                                           TRadioCase{"FirstSelectionFiresNothing",
                                                      TPanelKind::Radio,
                                                      true,
                                                      {false, false, false},
                                                      "J2",
                                                      {false, true, false},
                                                      TJumperState::jsRight,
                                                      {"click:J2"}},
                                           TRadioCase{"WithoutRadioOnlyTheClickedToggles",
                                                      TPanelKind::Radio,
                                                      false,
                                                      {true, false, false},
                                                      "J3",
                                                      {true, false, true},
                                                      TJumperState::jsRight,
                                                      {"click:J3"}},
                                           TRadioCase{"DerivedPanelGivesNoRadio",
                                                      TPanelKind::Derived,
                                                      true,
                                                      {true, false, false},
                                                      "J3",
                                                      {true, false, true},
                                                      TJumperState::jsRight,
                                                      {"click:J3"}},
                                           TRadioCase{"ThreePinTakesNoPart",
                                                      TPanelKind::Radio,
                                                      true,
                                                      {true, false, false},
                                                      "T1",
                                                      {true, false, false},
                                                      TJumperState::jsOpen,
                                                      {"click:T1"}}),
                         RowName);

// The radio event fires in the middle of the click, so its handler may delete the very jumper
// being clicked. The click must then end without touching that jumper again, and so without firing
// its OnClick.
TEST_F(RadioPanelTest, HandlerThatDestroysTheSelectedJumperEndsItsClick) {
    auto* panel = Form->AddHost<TRadioPanel>(ui::clBtnFace);
    panel->SetRadioEnabled(true);
    auto* first = PlaceJumper<TTwoJumper>(panel, 34, 17, TOrientationType::otUp, 10, 10);
    // One jumper has to be closed beforehand, since a first selection fires no radio event and the
    // deleting handler would not run.
    first->SetClosed(true);
    auto* second = PlaceJumper<TTwoJumper>(panel, 34, 17, TOrientationType::otUp, 60, 10);
    bool clickFired = false;
    second->OnClick = [&](ui::TObject*) {
        clickFired = true;
    };
    panel->OnRadioChange = [](ui::TObject* sender) {
        // The sender is the clicked jumper, so the pointer named second dangles from here on and
        // must not be used after the click.
        delete static_cast<TTwoJumper*>(sender);
    };
    Form->ShowOnScreen();

    ui::testing::Click(second);

    EXPECT_FALSE(clickFired);
    // Only the first jumper is left on the panel, and it was still opened although the selected
    // one is gone.
    ASSERT_EQ(panel->ControlCount(), 1);
    EXPECT_FALSE(first->Closed());
}

TEST_F(RadioPanelTest, StoredFormSetsEveryPublishedPropertyOfItsOwn) {
    // Visible has to be stored as True because a new panel is hidden and could not be clicked.
    // Jumper1 is stored closed, so that the click on Jumper2 is a change of selection and fires
    // OnRadioChange. The handlers are given by name and bound to the form's own methods.
    Form->Read(R"(Stage: TStageForm {
    Panel1: TRadioPanel {
        Visible = True
        RadioEnabled = True
        Lines = ("Output range", "of DAC A")
        MemoHeight = 80
        FinalAnchors = [akLeft, akTop, akRight, akBottom]
        OnRadioChange = PanelRadioChange
        OnActivate = JumperClick
        Jumper1: TTwoJumper {
            Left = 10
            Top = 10
            Closed = True
        }
        Jumper2: TTwoJumper {
            Left = 60
            Top = 10
        }
    }
})");
    auto* panel = Form->FindRequired<TRadioPanel>("Panel1");
    Form->ShowOnScreen();
    ui::testing::Click(Form->FindRequired<TTwoJumper>("Jumper2"));

    EXPECT_EQ(panel->Lines()->ToVector(), (std::vector<std::string>{"Output range", "of DAC A"}));
    EXPECT_EQ(panel->MemoHeight(), 80);
    EXPECT_EQ(panel->FinalAnchors(), AllSides);
    // The stored FinalAnchors stay apart from Anchors, because nothing has placed this panel.
    EXPECT_EQ(panel->Anchors(), TopLeft);
    EXPECT_TRUE(static_cast<bool>(panel->OnActivate));
    EXPECT_FALSE(Form->FindRequired<TTwoJumper>("Jumper1")->Closed());
    // OnActivate is bound but must not fire on a click, so the radio handler's call is the only
    // one recorded.
    EXPECT_EQ(Form->Calls, (std::vector<std::string>{"PanelRadioChange:Jumper2"}));
}

} // namespace

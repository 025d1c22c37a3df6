// Settings' board view as a screen reader and a keyboard user meet it: the photograph an image
// with its circles as buttons in the menu's order, the popups they open pinned, the drawn
// jumpers that say what they are and do what a click does, and the focus ring that Tab and the
// arrow keys move from circle to circle.

#include "SetupCtrls/BoardView/PopupForm.h"
#include "template/MainForm.h"
#include "ui/core/Application.h"
#include "ui/testing/Accessible.h"
#include "ui/testing/UiTest.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace ui;
namespace uit = ui::testing;
using cardtemplate::TMainForm;
using setupctrls::TBoardHighlight;
using Strings = std::vector<std::string>;

namespace {

struct AccessibleBoardTest : ::testing::Test {
    void SetUp() override {
        Form = std::make_unique<TMainForm>(nullptr);
        Application->SetMainForm(Form.get());
        uit::ShowAndWait(Form.get());
        ASSERT_TRUE(uit::WaitUntil([&] { return Form->UniHighlight->Prepared(); }));
    }
    void TearDown() override {
        Application->OnIdle = nullptr;
        Application->SetMainForm(nullptr);
    }
    // Opens the circle's popup through its press action and waits until it is shown.
    setupctrls::TPopupForm* Press(TBoardHighlight* circle) {
        uit::DoAccessibleAction(circle, "Press");
        EXPECT_TRUE(uit::WaitUntil([&] { return circle->Popup() && circle->Popup()->Visible(); }));
        return circle->Popup();
    }
    void Key(const std::string& key) { uit::PressKeyInWindow(Form.get(), key); }
    // The circle that the keyboard's ring is on, by its name; "" for none.
    std::string RingOn() const {
        for (TBoardHighlight* circle : Form->BoardImage1->Circles())
            if (Form->BoardImage1->KeyboardOn(circle))
                return circle->AccessibleName();
        return "";
    }
    std::unique_ptr<TMainForm> Form;
};

} // namespace

// The option panels wait hidden on the main form: they are not in its tree.
TEST_F(AccessibleBoardTest, ThePhotographIsAnImageOfTheCardWithItsCirclesAsButtons) {
    const uit::TAccessibleNode window = uit::AccessibleTree(Form.get());
    EXPECT_EQ(window.Role, "Window");
    EXPECT_EQ(window.Name, "Setup");
    const uit::TAccessibleNode board = uit::AccessibleTree(Form->BoardImage1);
    EXPECT_EQ(board.Role, "Graphic");
    EXPECT_EQ(board.Name, "MX-4820 card");
    EXPECT_EQ(board.ChildSummary(), (Strings{"Button DAC Range Selection", "Button Single Ended/Differential",
                                             "Button A/D Range Selection"}));
    EXPECT_TRUE(board.Children[0].Has("hasPopup"));
    EXPECT_FALSE(board.Children[0].Has("expanded"));
    EXPECT_EQ(board.Children[0].Bounds.Width(), Form->DACRangeHighlight->Width());
    EXPECT_EQ(window.Find("ComboBox", ""), nullptr);
    EXPECT_EQ(window.Find("Grouping", "A/D Range Selection"), nullptr);
}

// The press action opens the popup pinned, as the menu entry does, and the focus goes to the
// selector, which is labelled by the option's panel.
TEST_F(AccessibleBoardTest, PressingACircleOpensItsPopupPinnedWithTheSelectorFocused) {
    setupctrls::TPopupForm* popup = Press(Form->UniHighlight);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Form->UniHighlight->Pinned());
    EXPECT_TRUE(Form->UniHighlight->MenuEntry()->Checked());
    EXPECT_TRUE(uit::AccessibleTree(Form->BoardImage1).Children[2].Has("expanded"));
    ASSERT_TRUE(uit::WaitUntil([&] { return Form->ADRangeBox->Focused(); }));
    const uit::TAccessibleNode selector = uit::AccessibleTree(Form->ADRangeBox);
    EXPECT_EQ(selector.Name, "±5V");
    EXPECT_EQ(selector.LabelledBy, "A/D Range Selection");
    const uit::TAccessibleNode tree = uit::AccessibleTree(popup);
    EXPECT_EQ(tree.Role, "Dialog");
    ASSERT_NE(tree.Find("Grouping", "A/D Range Selection"), nullptr);
    EXPECT_EQ(tree.Find("Grouping", "A/D Range Selection")->ChildSummary(),
              (Strings{"Button A/D Range Selection jumper 4, cap on BIP",
                       "Button A/D Range Selection jumper 2, cap on BIP", "StaticText BIP UNIP",
                       "Button A/D Range Selection jumper 3, cap on GNHI",
                       "Button A/D Range Selection jumper 1, cap on GNHI", "StaticText GNHI GNLO",
                       "ComboBox ±5V"}));
}

struct JumperName {
    const char* Jumper;
    const char* Name;
};

class JumperNameTest : public AccessibleBoardTest, public ::testing::WithParamInterface<JumperName> {};

// What it stands for (the selector item, or the option and the jumper's place in reading order)
// and where its cap is, in the words of the labels beside it.
TEST_P(JumperNameTest, SaysWhatItIsAndWhereItsCapIs) {
    EXPECT_EQ(Form->FindRequired<TControl>(GetParam().Jumper)->AccessibleName(), GetParam().Name);
}

INSTANTIATE_TEST_SUITE_P(
    Stored, JumperNameTest,
    ::testing::Values(JumperName{"DARangeJumperA5", "DAC A: 0-5V jumper, closed"},
                      JumperName{"DARangeJumperAA", "DAC A: 0-10V jumper, open"},
                      JumperName{"DARangeJumperBA", "DAC B: 0-10V jumper, open"},
                      JumperName{"SeDiff1", "Single Ended/Differential jumper 1, cap on 8 CH BAL"},
                      JumperName{"SeDiff2", "Single Ended/Differential jumper 2, cap on 8 CH BAL"},
                      JumperName{"ADRangeJumperA0", "A/D Range Selection jumper 1, cap on GNHI"},
                      JumperName{"ADRangeJumperU0", "A/D Range Selection jumper 2, cap on BIP"},
                      JumperName{"ADRangeJumperU1", "A/D Range Selection jumper 4, cap on BIP"}),
    [](const auto& info) { return std::string(info.param.Jumper); });

// The press runs the option logic as a click does: the pair follows, the selector shows the new
// range, and both are announced.
TEST_F(AccessibleBoardTest, PressingAJumperDoesWhatAClickDoes) {
    Press(Form->UniHighlight);
    uit::TAccessibleEventLog log;
    uit::DoAccessibleAction(Form->ADRangeJumperU0, "Press");
    EXPECT_EQ(Form->ADRangeBox->Text(), "0-10V");
    EXPECT_EQ(Form->ADRangeJumperU1->AccessibleName(), "A/D Range Selection jumper 4, cap on UNIP");
    EXPECT_TRUE(log.Contains("NameChanged Button A/D Range Selection jumper 2, cap on UNIP"));
    EXPECT_TRUE(log.Contains("NameChanged ComboBox 0-10V")) << ::testing::PrintToString(log.Events);
}

TEST_F(AccessibleBoardTest, PressingATwoPinJumperClosesIt) {
    Press(Form->DACRangeHighlight);
    uit::DoAccessibleAction(Form->DARangeJumperAA, "Press");
    EXPECT_EQ(Form->DACRangeBoxA->Text(), "DAC A: 0-10V");
    const uit::TAccessibleNode jumper = uit::AccessibleTree(Form->DARangeJumperAA);
    EXPECT_EQ(jumper.Name, "DAC A: 0-10V jumper, closed");
    EXPECT_TRUE(jumper.Has("checked"));
}

// Tab and the arrow keys go round the circles in the menu's order; Tab past the last comes round
// to the first, since the board is all the window has to focus.
TEST_F(AccessibleBoardTest, TabAndTheArrowKeysMoveTheRingFromCircleToCircle) {
    ASSERT_TRUE(uit::WaitUntil([&] { return Form->BoardImage1->Focused(); }));
    EXPECT_EQ(RingOn(), "");
    Key("Tab");
    EXPECT_EQ(RingOn(), "DAC Range Selection");
    EXPECT_TRUE(uit::AccessibleTree(Form->DACRangeHighlight).Has("focused"));
    const Strings keys{"Right", "Right", "Right", "Left", "Tab", "Tab", "Shift+Tab"};
    Strings visited;
    for (const std::string& key : keys) {
        Key(key);
        visited.push_back(RingOn());
    }
    EXPECT_EQ(visited, (Strings{"Single Ended/Differential", "A/D Range Selection", "DAC Range Selection",
                                "A/D Range Selection", "DAC Range Selection", "Single Ended/Differential",
                                "DAC Range Selection"}));
}

// The ring is drawn black outside and white inside the circle's box, and only while it is there.
TEST_F(AccessibleBoardTest, TheRingIsDrawnAroundTheCircle) {
    TBoardHighlight* circle = Form->DACRangeHighlight;
    const TColor before = uit::PixelOnScreen(circle, {0, 0});
    Key("Tab");
    ASSERT_TRUE(uit::WaitUntil([&] { return uit::PixelOnScreen(circle, {0, 0}) == clBlack; }));
    EXPECT_EQ(uit::PixelOnScreen(circle, {1, 1}), clWhite);
    Key("Right");
    ASSERT_TRUE(uit::WaitUntil([&] { return uit::PixelOnScreen(circle, {0, 0}) == before; }));
}

// The board takes the focus when the window opens, but before Tab or an arrow key puts the ring
// on a circle, Enter and Space are the window's: they open no popup.
TEST_F(AccessibleBoardTest, EnterAndSpaceBeforeTheRingOpenNothing) {
    ASSERT_TRUE(uit::WaitUntil([&] { return Form->BoardImage1->Focused(); }));
    Key("Return");
    Key("Space");
    EXPECT_EQ(RingOn(), "");
    for (TBoardHighlight* circle : Form->BoardImage1->Circles())
        EXPECT_FALSE(circle->Pinned()) << circle->AccessibleName();
}

// Enter opens the popup of the circle pinned; Escape in it closes it and brings the keyboard
// back to the circle on the main window.
TEST_F(AccessibleBoardTest, EnterOpensThePopupAndEscapeComesBackToTheCircle) {
    Key("Tab");
    Key("Left");
    ASSERT_EQ(RingOn(), "A/D Range Selection");
    Key("Return");
    setupctrls::TPopupForm* popup = Form->UniHighlight->Popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(uit::WaitUntil([&] { return popup->Visible() && Form->ADRangeBox->Focused(); }));
    EXPECT_TRUE(Form->UniHighlight->Pinned());
    uit::PressKeyInWindow(popup, "Escape");
    ASSERT_TRUE(uit::WaitUntil([&] { return !popup->Visible() && Form->BoardImage1->Focused(); }));
    EXPECT_TRUE(Form->Active());
    EXPECT_EQ(RingOn(), "A/D Range Selection");
}

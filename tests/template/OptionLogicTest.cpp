// The card options on Settings' main form: each option's drawn jumpers and its selector stay
// in step, driven through real clicks on the jumpers and real choices in the selectors, with
// the panels inside their popups as the user sees them.

#include "SetupCtrls/BoardView/PopupForm.h"
#include "template/MainForm.h"
#include "ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

using namespace setupctrls;
using namespace ui;
namespace uit = ui::testing;
using cardtemplate::TMainForm;
using enum TJumperState;

namespace {

class OptionLogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        Form = std::make_unique<TMainForm>(nullptr);
        uit::ShowAndWait(Form.get());
        ASSERT_TRUE(uit::WaitUntil([&] { return Form->UniHighlight->Prepared(); }));
    }
    // Opens and pins the popup through its menu entry, as a user without a mouse would.
    TPopupForm* Open(const std::string& entry) {
        uit::TriggerMenu(Form.get(), {"&Settings", entry});
        return FindPopupFor(entry);
    }
    TPopupForm* FindPopupFor(const std::string& entry) {
        for (TBoardHighlight* h : {Form->DACRangeHighlight, Form->SeDiffHighlight, Form->UniHighlight})
            if (h->Title() == entry)
                return h->Popup();
        return nullptr;
    }
    // The A/D jumpers as the item of the selector that they show.
    int ADItemShown() const {
        const bool unipolar = Form->ADRangeJumperU0->JumperState() == jsLeft;
        const bool lowGain = Form->ADRangeJumperA0->JumperState() == jsLeft;
        EXPECT_EQ(Form->ADRangeJumperU1->JumperState(), Form->ADRangeJumperU0->JumperState());
        EXPECT_EQ(Form->ADRangeJumperA1->JumperState(), Form->ADRangeJumperA0->JumperState());
        return (lowGain ? 1 : 0) + (unipolar ? 2 : 0);
    }
    std::unique_ptr<TMainForm> Form;
};

} // namespace

TEST_F(OptionLogicTest, TheFirstOpeningOfAPopupSelectsItem0AndLeavesTheJumpers) {
    Form->DARangeJumperBA->SetClosed(true); // as if clicked before: the panel keeps it
    ASSERT_NE(Open("DAC &Range Selection"), nullptr);
    EXPECT_EQ(Form->DACRangeBoxA->Text(), "DAC A: 0-5V");
    EXPECT_EQ(Form->DACRangeBoxB->Text(), "DAC B: 0-5V");
    EXPECT_TRUE(Form->DARangeJumperBA->Closed());
    ASSERT_NE(Open("&A/D Range Selection"), nullptr);
    EXPECT_EQ(Form->ADRangeBox->Text(), "±5V");
    EXPECT_EQ(ADItemShown(), 0);
    ASSERT_NE(Open("&Single Ended/Differential"), nullptr);
    EXPECT_EQ(Form->SEDiffBox->Text(), "8 Channel Differential mode");
}

TEST_F(OptionLogicTest, TheDacRangeFollowsTheSelectorAndTheClickedJumper) {
    ASSERT_NE(Open("DAC &Range Selection"), nullptr);
    uit::ChooseItem(Form->DACRangeBoxA, 1);
    EXPECT_TRUE(Form->DARangeJumperAA->Closed());
    EXPECT_FALSE(Form->DARangeJumperA5->Closed());
    EXPECT_TRUE(Form->DARangeJumperB5->Closed()) << "DAC B is not touched";
    EXPECT_FALSE(Form->DARangeJumperBA->Closed());

    uit::Click(Form->DARangeJumperA5);
    EXPECT_EQ(Form->DACRangeBoxA->ItemIndex(), 0);
    EXPECT_TRUE(Form->DARangeJumperA5->Closed());
    EXPECT_FALSE(Form->DARangeJumperAA->Closed());
    uit::Click(Form->DARangeJumperA5);
    EXPECT_TRUE(Form->DARangeJumperA5->Closed()) << "a click on the closed jumper leaves it closed";
    EXPECT_FALSE(Form->DARangeJumperAA->Closed());

    Form->DACRangeBoxB->SetItemIndex(-1);
    uit::Click(Form->DARangeJumperBA);
    EXPECT_EQ(Form->DACRangeBoxB->Text(), "DAC B: 0-10V");
    EXPECT_TRUE(Form->DARangeJumperBA->Closed());
    EXPECT_FALSE(Form->DARangeJumperB5->Closed());
}

TEST_F(OptionLogicTest, EachClickOnAModeJumperSwitchesTheModeAndBothJumpersFollow) {
    ASSERT_NE(Open("&Single Ended/Differential"), nullptr);
    uit::Click(Form->SeDiff2);
    EXPECT_EQ(Form->SeDiff1->JumperState(), jsRight);
    EXPECT_EQ(Form->SeDiff2->JumperState(), jsRight);
    EXPECT_EQ(Form->SEDiffBox->Text(), "16 Channel Single Ended mode");
    uit::Click(Form->SeDiff1);
    EXPECT_EQ(Form->SeDiff1->JumperState(), jsLeft);
    EXPECT_EQ(Form->SeDiff2->JumperState(), jsLeft);
    EXPECT_EQ(Form->SEDiffBox->Text(), "8 Channel Differential mode");
    uit::ChooseItem(Form->SEDiffBox, 1);
    EXPECT_EQ(Form->SeDiff1->JumperState(), jsRight);
    EXPECT_EQ(Form->SeDiff2->JumperState(), jsRight);
}

TEST_F(OptionLogicTest, TheADRangeSelectorSetsAllFourJumpers) {
    ASSERT_NE(Open("&A/D Range Selection"), nullptr);
    for (int item : {3, 1, 2, 0}) {
        uit::ChooseItem(Form->ADRangeBox, item);
        EXPECT_EQ(ADItemShown(), item) << Form->ADRangeBox->Text();
    }
}

// Every jumper click mirrors the pair and never ends in "0-10V(Low Res)".
TEST_F(OptionLogicTest, AClickOnAnADPairMovesTheSelectorAsTheTableGives) {
    struct Case {
        int Before;
        bool OnUnipolarPair;
        int After;
    };
    const Case cases[] = {{0, true, 2}, {0, false, 1}, {1, true, 2}, {1, false, 0},
                          {2, true, 0}, {2, false, 1}, {3, true, 1}, {3, false, 2}};
    ASSERT_NE(Open("&A/D Range Selection"), nullptr);
    for (const Case& c : cases) {
        const std::array<TThreeJumper*, 2> pair =
            c.OnUnipolarPair ? std::array{Form->ADRangeJumperU0, Form->ADRangeJumperU1}
                             : std::array{Form->ADRangeJumperA0, Form->ADRangeJumperA1};
        for (TThreeJumper* clicked : pair) {
            uit::ChooseItem(Form->ADRangeBox, c.Before);
            uit::Click(clicked);
            EXPECT_EQ(Form->ADRangeBox->ItemIndex(), c.After)
                << "from item " << c.Before << ", " << clicked->Name();
            EXPECT_EQ(ADItemShown(), c.After) << "from item " << c.Before << ", " << clicked->Name();
        }
    }
}

TEST_F(OptionLogicTest, FocusComingBackIntoAPanelSelectsItem0AgainAndLeavesTheJumpers) {
    TPopupForm* popup = Open("DAC &Range Selection");
    ASSERT_NE(popup, nullptr);
    uit::ChooseItem(Form->DACRangeBoxA, 1);
    popup->DoneButton->SetFocus();
    uit::ProcessEvents();
    Form->DACRangeBoxA->SetFocus();
    uit::ProcessEvents();
    EXPECT_EQ(Form->DACRangeBoxA->Text(), "DAC A: 0-5V");
    EXPECT_TRUE(Form->DARangeJumperAA->Closed()) << "until the next choice or click";
}

TEST_F(OptionLogicTest, EscInAPopupActsAsDone) {
    TPopupForm* popup = Open("&Single Ended/Differential");
    ASSERT_NE(popup, nullptr);
    uit::PressKey(Form->SEDiffBox, "Escape");
    EXPECT_FALSE(popup->Visible());
    EXPECT_FALSE(Form->SeDiffHighlight->Hovered());
}

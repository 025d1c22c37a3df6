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

// The sides of the A/D jumpers as the card's print names them: with otDown, jsRight caps the
// left and centre pins, jsLeft the centre and right ones.
constexpr TJumperState BIP = jsRight, UNIP = jsLeft;  // the U pair
constexpr TJumperState GNHI = jsRight, GNLO = jsLeft; // the A pair

// An A/D range: the selector's item and the sides both jumpers of each pair show for it.
struct TADRange {
    const char* Item;
    TJumperState UPair;
    TJumperState APair;
};
const TADRange Bipolar5{"±5V", BIP, GNHI};
const TADRange Bipolar10{"±10V", BIP, GNLO};
const TADRange Unipolar10{"0-10V", UNIP, GNHI};
const TADRange UnipolarLowRes{"0-10V(Low Res)", UNIP, GNLO};

enum class TPair { UPair, APair };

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
    void Choose(const TADRange& range) {
        const int item = Form->ADRangeBox->Items()->IndexOf(range.Item);
        ASSERT_GE(item, 0) << range.Item;
        uit::ChooseItem(Form->ADRangeBox, item);
    }
    std::array<TThreeJumper*, 2> Pair(TPair pair) const {
        return pair == TPair::UPair ? std::array{Form->ADRangeJumperU0, Form->ADRangeJumperU1}
                                    : std::array{Form->ADRangeJumperA0, Form->ADRangeJumperA1};
    }
    // The selector and all four jumpers show the range.
    void ExpectShows(const TADRange& range, const std::string& when) const {
        EXPECT_EQ(Form->ADRangeBox->Text(), range.Item) << when;
        for (TThreeJumper* jumper : Pair(TPair::UPair))
            EXPECT_EQ(jumper->JumperState(), range.UPair) << jumper->Name() << " " << when;
        for (TThreeJumper* jumper : Pair(TPair::APair))
            EXPECT_EQ(jumper->JumperState(), range.APair) << jumper->Name() << " " << when;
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
    ExpectShows(Bipolar5, "on the first opening");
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
    for (const TADRange* range : {&UnipolarLowRes, &Bipolar10, &Unipolar10, &Bipolar5}) {
        Choose(*range);
        ExpectShows(*range, std::string("chosen: ") + range->Item);
    }
}

// Every jumper click moves its pair to the other side and the other pair, if need be, off
// UNIP and GNLO together: a click never ends in "0-10V(Low Res)".
TEST_F(OptionLogicTest, AClickOnAnADPairMovesTheSelectorAsTheTableGives) {
    struct Case {
        const char* Name;
        const TADRange& Before;
        TPair Clicked;
        const TADRange& After;
    };
    const Case cases[] = {
        {"BIP to UNIP", Bipolar5, TPair::UPair, Unipolar10},
        {"GNHI to GNLO", Bipolar5, TPair::APair, Bipolar10},
        {"BIP to UNIP moves GNLO to GNHI", Bipolar10, TPair::UPair, Unipolar10},
        {"GNLO to GNHI", Bipolar10, TPair::APair, Bipolar5},
        {"UNIP to BIP", Unipolar10, TPair::UPair, Bipolar5},
        {"GNHI to GNLO moves UNIP to BIP", Unipolar10, TPair::APair, Bipolar10},
        {"UNIP to BIP, from the low resolution", UnipolarLowRes, TPair::UPair, Bipolar10},
        {"GNLO to GNHI, from the low resolution", UnipolarLowRes, TPair::APair, Unipolar10},
    };
    ASSERT_NE(Open("&A/D Range Selection"), nullptr);
    for (const Case& c : cases) {
        for (TThreeJumper* clicked : Pair(c.Clicked)) {
            Choose(c.Before);
            uit::Click(clicked);
            ExpectShows(c.After, std::string(c.Name) + ", clicked on " + clicked->Name());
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

// A popup put away and shown again is the popup the user left: nothing enters its panel anew,
// so its selectors keep their items and its jumpers where they were.
TEST_F(OptionLogicTest, TheADPopupShownAgainAfterDoneKeepsWhatTheUserClicked) {
    TPopupForm* popup = Open("&A/D Range Selection");
    ASSERT_NE(popup, nullptr);
    uit::Click(Form->ADRangeJumperU0);
    ExpectShows(Unipolar10, "after the click");
    uit::Click(popup->DoneButton);
    ASSERT_FALSE(popup->Visible());
    ASSERT_TRUE(uit::WaitUntil([&] { return !Form->ADRangeBox->HandleAllocated(); }))
        << "the hidden popup gives its windows back";
    ASSERT_EQ(Open("&A/D Range Selection"), popup);
    ASSERT_TRUE(uit::WaitUntil([&] { return popup->DoneButton->Focused(); })) << "the focus is back on Done";
    uit::ProcessEvents();
    ExpectShows(Unipolar10, "shown again");
}

TEST_F(OptionLogicTest, TheModePopupAfterNextAndPreviousKeepsItsItem) {
    TPopupForm* popup = Open("&Single Ended/Differential");
    ASSERT_NE(popup, nullptr);
    uit::Click(Form->SeDiff1);
    ASSERT_EQ(Form->SEDiffBox->Text(), "16 Channel Single Ended mode");
    uit::Click(popup->NextButton);
    TPopupForm* next = FindPopupFor("&A/D Range Selection");
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(next->Visible());
    ASSERT_FALSE(popup->Visible());
    ASSERT_TRUE(uit::WaitUntil([&] { return !Form->SEDiffBox->HandleAllocated(); }));
    uit::Click(next->PreviousButton);
    ASSERT_TRUE(popup->Visible());
    ASSERT_TRUE(uit::WaitUntil([&] { return popup->NextButton->Focused(); })) << "the focus is back on Next";
    uit::ProcessEvents();
    EXPECT_EQ(Form->SEDiffBox->Text(), "16 Channel Single Ended mode");
    EXPECT_EQ(Form->SeDiff1->JumperState(), jsRight);
    EXPECT_EQ(Form->SeDiff2->JumperState(), jsRight);
}

// Two MX-4820 cards, at card numbers 0 and 1.

#include "DacFormTest.h"

#include "ui/testing/UiTest.h"

using CallList = std::vector<std::string>;
using ui::testing::PressKey;
using ui::testing::TypeText;

class TwoCards : public TDacFormTest {
protected:
    TwoCards() : TDacFormTest("7E21,7E21") {}

    // The user picks the second entry with the arrow key.
    void ChooseSecondCard() {
        FocusAndPress(Form().AddressList, "Down");
        ASSERT_EQ(Form().AddressList->ItemIndex(), 1);
    }
    // The user replaces the text of the edit field.
    void TypeAddress(const std::string& text) {
        FocusAndPress(Form().AddressList, "Ctrl+A");
        TypeText(Form().AddressList, text);
    }
};

TEST_F(TwoCards, ListsBothCardsAndWritesToTheFirst) {
    EXPECT_EQ(Calls(), (CallList{"GetNumCards", "QueryCardInfo 0", "QueryCardInfo 1"}));
    EXPECT_EQ(Form().AddressList->Items()->ToVector(), (CallList{"MX-4820 Card #0", "MX-4820 Card #1"}));
    EXPECT_EQ(Form().AddressList->ItemIndex(), 0);
    EXPECT_EQ(Form().GroupChannel->Items()->ToVector(), (CallList{"Channel 0", "Channel 1", "All Channels"}));
    ClickInitialize();
    EXPECT_EQ(Calls(), CallList{"RelOutPortB 0 16 1"});
}

TEST_F(TwoCards, ChoosingTheSecondEntryWritesToTheSecondCard) {
    Calls();
    ChooseSecondCard();
    EXPECT_EQ(Main::CardNum, 1);
    ClickInitialize();
    FocusAndPress(Form().Value, "Right");
    EXPECT_EQ(Calls(), (CallList{"RelOutPortB 1 16 1", "RelOutPort 1 12 1"}));
}

TEST_F(TwoCards, TextThatMatchesNoEntryKeepsTheChosenCard) {
    ChooseSecondCard();
    Calls();
    TypeAddress("MX-4820 Card #7");
    EXPECT_EQ(Form().AddressList->Text(), "MX-4820 Card #7");
    EXPECT_EQ(Form().AddressList->ItemIndex(), -1);
    EXPECT_EQ(Main::CardNum, 1);
    // Enter adds no entry; it presses the default button, which writes to the card still chosen.
    PressKey(Form().AddressList, "Return");
    EXPECT_EQ(Form().AddressList->Items()->ToVector(), (CallList{"MX-4820 Card #0", "MX-4820 Card #1"}));
    EXPECT_EQ(Calls(), CallList{"RelOutPortB 1 16 1"});
}

TEST_F(TwoCards, TypingTheTextOfAnEntryChoosesIt) {
    ChooseSecondCard();
    Calls();
    TypeAddress("MX-4820 Card #0");
    EXPECT_EQ(Form().AddressList->ItemIndex(), 0);
    EXPECT_EQ(Main::CardNum, 0);
    ClickInitialize();
    EXPECT_EQ(Calls(), CallList{"RelOutPortB 0 16 1"});
}

// No MX-4820: the library serves no card, or only another device. The window says so where
// the card's name goes; Initialize stays disabled, so the slider is never shown and no readout
// claims a write; nothing is written to any card.

#include "DacFormTest.h"

#include "ui/testing/UiTest.h"

using CallList = std::vector<std::string>;

class TNoCardTest : public TDacFormTest {
protected:
    using TDacFormTest::TDacFormTest;

    void ExpectNothingListed() {
        EXPECT_EQ(Form().CardName->Caption(), "No MX-4820 found");
        EXPECT_EQ(Form().AddressList->Items()->Count(), 0);
        EXPECT_EQ(Form().AddressList->Text(), "AddressList");
        EXPECT_EQ(Form().GroupChannel->Items()->Count(), 0);
        EXPECT_EQ(Form().GroupChannel->ItemIndex(), -1);
        EXPECT_EQ(Main::NumChannels, 16);
    }

    // Neither a click on Initialize nor Enter for the default button gets to the slider.
    void ExpectNothingToInitializeAndNothingWritten() {
        EXPECT_FALSE(Form().Initialize->Enabled());
        ClickInitialize();
        ui::testing::PressKeyInWindow(&Form(), "Return");
        ui::testing::ProcessEvents();
        EXPECT_FALSE(Form().GroupOutput->Visible());
        EXPECT_FALSE(Form().GroupOutput->Enabled());
        EXPECT_EQ(Form().LOutput->Caption(), "DACs update as you move the slider");
        EXPECT_EQ(Calls(), CallList{});
    }
};

class NoCard : public TNoCardTest {
protected:
    NoCard() : TNoCardTest("") {}
};

class NoMx4820 : public TNoCardTest {
protected:
    NoMx4820() : TNoCardTest("1234") {}
};

TEST_F(NoCard, CountOfZeroEndsTheSearchWithoutAnotherCall) {
    EXPECT_EQ(Calls(), CallList{"GetNumCards"});
    ExpectNothingListed();
    ExpectNothingToInitializeAndNothingWritten();
}

TEST_F(NoMx4820, OtherDevicesAreNotListedAndNeverWritten) {
    EXPECT_EQ(Calls(), (CallList{"GetNumCards", "QueryCardInfo 0"}));
    ExpectNothingListed();
    ExpectNothingToInitializeAndNothingWritten();
}

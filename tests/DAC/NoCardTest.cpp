// No MX-4820: the library serves no card, or only another device. The window, Initialize,
// the slider and the readout work; nothing is written to any card.

#include "DacFormTest.h"

using CallList = std::vector<std::string>;

class TNoCardTest : public TDacFormTest {
protected:
    using TDacFormTest::TDacFormTest;

    void ExpectNothingListed() {
        EXPECT_EQ(Form().CardName->Caption(), "CardName");
        EXPECT_EQ(Form().AddressList->Items()->Count(), 0);
        EXPECT_EQ(Form().AddressList->Text(), "AddressList");
        EXPECT_EQ(Form().GroupChannel->Items()->Count(), 0);
        EXPECT_EQ(Form().GroupChannel->ItemIndex(), -1);
        EXPECT_EQ(Main::NumChannels, 16);
    }

    void ExpectWorkingWindowThatWritesNothing() {
        ClickInitialize();
        EXPECT_TRUE(Form().GroupOutput->Visible());
        FocusAndPress(Form().Value, "Right");
        EXPECT_EQ(Form().LOutput->Caption(), "xxxx000000000001  001 0.002441 Volts");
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
    ExpectWorkingWindowThatWritesNothing();
}

TEST_F(NoMx4820, OtherDevicesAreNotListedAndNeverWritten) {
    EXPECT_EQ(Calls(), (CallList{"GetNumCards", "QueryCardInfo 0"}));
    ExpectNothingListed();
    ExpectWorkingWindowThatWritesNothing();
}

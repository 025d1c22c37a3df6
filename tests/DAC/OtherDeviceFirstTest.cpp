// Another device at card number 0, an MX-4820 at card number 1.

#include "DacFormTest.h"

using CallList = std::vector<std::string>;

// The first of the two listed ids belongs to no MX-4820, so position in the list and card number
// differ.
class OtherDeviceFirst : public TDacFormTest {
protected:
    OtherDeviceFirst() : TDacFormTest("1234,7E21") {}
};

TEST_F(OtherDeviceFirst, WritesGoToTheCardNumberOfTheListedMx4820) {
    EXPECT_EQ(Calls(), (CallList{"GetNumCards", "QueryCardInfo 0", "QueryCardInfo 1"}));
    EXPECT_EQ(Form().AddressList->Items()->ToVector(), CallList{"MX-4820 Card #0"});
    EXPECT_EQ(Main::CardNum, 1);
    ClickInitialize();
    FocusAndPress(Form().Value, "Right");
    Form().GroupChannel->SetItemIndex(2);
    FocusAndPress(Form().Value, "Right");
    // The writes carry card number 1, not list index 0. With the third channel entry chosen, one
    // key press sends 2 to both 12 and 14.
    EXPECT_EQ(Calls(), (CallList{"RelOutPortB 1 16 1", "RelOutPort 1 12 1", "RelOutPort 1 12 2",
                                 "RelOutPort 1 14 2"}));
}

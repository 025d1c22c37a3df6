// CardCheck: the setup frame's card list and calibration runs as a host program uses them,
// against the stand-in driver library with the cards that the test's environment gives it.

#include "SetupCtrls/Frame/PCIForm.h"
#include "driverlink/DriverBinding.h"
#include "examples/CardCheck/CardReader.h"
#include "examples/CardCheck/CheckForm.h"
#include "ui/core/Application.h"
#include "ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace ui;
namespace uit = ui::testing;
using cardcheck::TCheckForm;

namespace {

// The form as the program makes it, shown, with the frame built at the first idle moment.
struct CardCheckTest : ::testing::Test {
    void SetUp() override {
        Form = std::make_unique<TCheckForm>(nullptr);
        Application->SetMainForm(Form.get());
        uit::ShowAndWait(Form.get());
        ASSERT_TRUE(uit::WaitUntil([&] { return Form->SetSup->HelpForm() != nullptr; }));
    }
    void TearDown() override {
        Application->OnIdle = nullptr;
        Application->SetMainForm(nullptr);
    }
    std::string Header() const { return Form->SetSup->HeaderLabel()->Caption(); }
    std::vector<std::string> ListedCards() const {
        std::vector<std::string> lines;
        const TStrings* memo = Form->SetSup->PCIForm()->PCIMemo->Lines();
        for (int i = 0; i < memo->Count(); ++i)
            lines.push_back(memo->Strings(i));
        return lines;
    }
    std::string ChannelLine(int channel) const { return Form->ChannelBox->Items()->Strings(channel); }

    uit::TMessageBoxRecorder Boxes;
    std::unique_ptr<TCheckForm> Form;
};

struct NoCard : CardCheckTest {};
struct OneCard : CardCheckTest {};
struct ThreeCards : CardCheckTest {};

} // namespace

TEST_F(NoCard, TheFrameSaysSoAndStartEndsInTheRetryBox) {
    EXPECT_EQ(Header(), "No MX-4820 Found");
    EXPECT_EQ(ListedCards(), (std::vector<std::string>{"No Card Found"}));
    Boxes.Answer = IDCANCEL;
    uit::Click(Form->StartButton);
    ASSERT_TRUE(uit::WaitUntil([&] { return !Boxes.Boxes.empty(); }));
    EXPECT_EQ(Boxes.Boxes[0].Caption, "Total A/D failure");
    EXPECT_EQ(ChannelLine(0), "Channel 0\tno MX-4820");
    EXPECT_EQ(Form->StartButton->Caption(), "Start") << "Cancel gives the button back";
    EXPECT_FALSE(Form->SetSup->Calibrating());
    Boxes.Answer = IDCANCEL;
    uit::Click(Form->StartButton);
    ASSERT_TRUE(uit::WaitUntil([&] { return Boxes.Boxes.size() == 2; })) << "Start works again";
}

// Channel 3's A/D data register holds a word that the run must show.
TEST_F(OneCard, StartReadsEveryInputOfTheCardUntilStop) {
    EXPECT_EQ(Header(), "MX-4820 Settings Program");
    EXPECT_EQ(ListedCards(), (std::vector<std::string>{"Card 0: PCI device 0x7E21, MX-4820"}));
    ASSERT_TRUE(driverlink::DriverAvailable);
    ASSERT_EQ(driverlink::RelOutPort(0, cardcheck::FirstInputRegister + 2 * 3, 0x1234), 0);
    uit::Click(Form->StartButton);
    EXPECT_EQ(Form->StartButton->Caption(), "Stop");
    ASSERT_TRUE(uit::WaitUntil([&] { return ChannelLine(15) != "Channel 15"; }));
    EXPECT_EQ(ChannelLine(3), "Channel 3\t0x1234 (4660)");
    EXPECT_EQ(ChannelLine(15), "Channel 15\t0x0000 (0)");
    EXPECT_FALSE(Form->StartHint->Visible()) << "every pass hides the hint";
    EXPECT_TRUE(Form->SetSup->Calibrating());
    uit::Click(Form->StartButton);
    EXPECT_EQ(Form->StartButton->Caption(), "Start");
    EXPECT_FALSE(Form->SetSup->Calibrating());
    EXPECT_TRUE(Boxes.Boxes.empty());
}

TEST_F(ThreeCards, EachCardHasALineOfItsOwnAndTheFirstMX4820IsRead) {
    EXPECT_EQ(ListedCards(),
              (std::vector<std::string>{"Card 0: PCI device 0x7E21, MX-4820", "Card 1: PCI device 0x1234",
                                        "Card 2: PCI device 0x7E21, MX-4820"}));
    EXPECT_EQ(Header(), "MX-4820 Settings Program");
    EXPECT_EQ(cardcheck::FirstMX4820(), 0);
    EXPECT_EQ(cardcheck::DescribeCard(3), "Card 3: does not answer");
}

// CardCheck: the setup frame's card list and calibration runs as a host program uses them,
// against the stand-in driver library with the cards that the test's environment gives it.

#include "SetupCtrls/Frame/HelpForm.h"
#include "SetupCtrls/Frame/PCIForm.h"
#include "driverlink/DriverBinding.h"
#include "examples/CardCheck/CardReader.h"
#include "examples/CardCheck/CheckForm.h"
#include "ui/base/Exception.h"
#include "ui/core/Application.h"
#include "ui/core/MenuItem.h"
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
    }
    void Build() {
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

// Run with no card in the stand-in, with a library that counts fewer than none, and with a
// file that is no library at all: each is no card to the user.
TEST_F(NoCard, TheFrameSaysSoAndStartEndsInTheRetryBox) {
    Build();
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
    Build();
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
    Build();
    EXPECT_EQ(ListedCards(),
              (std::vector<std::string>{"Card 0: PCI device 0x7E21, MX-4820", "Card 1: PCI device 0x1234",
                                        "Card 2: PCI device 0x7E21, MX-4820"}));
    EXPECT_EQ(Header(), "MX-4820 Settings Program");
    EXPECT_EQ(cardcheck::FirstMX4820(), 0);
    EXPECT_EQ(cardcheck::DescribeCard(3), "Card 3: does not answer");
}

TEST_F(OneCard, TheListHasItsWindowAndTheFirstEntryOfTheFileMenu) {
    Build();
    TMenuItem* file = Form->File1;
    ASSERT_EQ(file->Count(), 2);
    EXPECT_EQ(file->Items(0)->Name(), "DisplayPCI");
    EXPECT_EQ(file->Items(0)->Caption(), "Display MX-4820 Cards Installed");
    EXPECT_EQ(file->Items(1), Form->Exit1);
    setupctrls::TPCIForm* list = Form->SetSup->PCIForm();
    EXPECT_EQ(list->Caption(), "MX-4820 Cards installed");
    EXPECT_EQ(list->ClientWidth(), 305);
    EXPECT_EQ(list->ClientHeight(), 122);
    EXPECT_EQ(list->CloseButton->Left(), 115);
    EXPECT_EQ(list->CloseButton->Top(), 97);
    uit::Click(list->CloseButton);
    EXPECT_FALSE(list->Visible());
    file->Items(0)->Click();
    EXPECT_TRUE(list->Visible()) << "the entry shows the list again";
    EXPECT_EQ(ListedCards(), (std::vector<std::string>{"Card 0: PCI device 0x7E21, MX-4820"}));
}

// The frame still stands, and the error reaches the user in the application's box.
TEST_F(OneCard, ADescriptionThatRaisesLeavesAWholeFrameAndAnErrorBox) {
    Form->SetSup->OnGetCardString = [](TObject*, int32_t) -> std::string {
        throw Exception("card 0 is unwell");
    };
    Build();
    ASSERT_EQ(Boxes.Boxes.size(), 1u);
    EXPECT_EQ(Boxes.Boxes[0].Text, "card 0 is unwell");
    EXPECT_EQ(ListedCards(), (std::vector<std::string>{"No Card Found"}));
    EXPECT_EQ(Header(), "No MX-4820 Found");
    EXPECT_TRUE(uit::WaitUntil([&] { return Form->SetSup->HelpForm()->Visible(); }))
        << "the help window still comes";
}

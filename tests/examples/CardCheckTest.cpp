// CardCheck: Settings' board view with the setup frame's card list and calibration runs as a
// host program uses them, and the table of the A/D inputs, against a driver library bound at run
// time with the cards that the test's environment gives it.

#include "SetupCtrls/BoardView/PopupForm.h"
#include "SetupCtrls/Frame/HelpForm.h"
#include "SetupCtrls/Frame/PCIForm.h"
#include "driverlink/DriverBinding.h"
#include "driverlink/HwLink.h"
#include "examples/CardCheck/CardReader.h"
#include "examples/CardCheck/CheckForm.h"
#include "ui/base/Exception.h"
#include "ui/controls/Label.h"
#include "ui/core/Application.h"
#include "ui/core/MenuItem.h"
#include "ui/core/ProgramInfo.h"
#include "ui/testing/Accessible.h"
#include "ui/testing/Appearance.h"
#include "ui/testing/UiTest.h"
#include "ui/util/NumberFormat.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace ui;
namespace uit = ui::testing;
using cardcheck::TCheckForm;
using cardcheck::TInputRange;
using Row = std::array<std::string, 3>;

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
    Row TableRow(int channel) const { return Form->InputTable->RowTexts(channel); }
    // Starts a run and waits for its first pass to reach the last channel.
    void StartRun() {
        uit::Click(Form->StartButton);
        ASSERT_TRUE(uit::WaitUntil([&] { return Form->InputTable->Reading(15).has_value(); }));
    }
    // Opens and pins the A/D range popup as the "&Settings" menu does.
    void OpenADRangePopup() {
        uit::TriggerMenu(Form.get(), {"&Settings", "&A/D Range Selection"});
        ASSERT_NE(Form->UniHighlight->Popup(), nullptr);
        ASSERT_TRUE(uit::WaitUntil([&] { return Form->UniHighlight->Popup()->Visible(); }));
    }

    uit::TMessageBoxRecorder Boxes;
    std::unique_ptr<TCheckForm> Form;
};

struct NoCard : CardCheckTest {};
struct UnreadableCard : CardCheckTest {};
struct HugeCount : CardCheckTest {};
struct ThreeCards : CardCheckTest {};

struct OneCard : CardCheckTest {
    // Every text of the window stands out from its background (contrast 4.5 or more): the
    // inputs' box and the texts on it keep the black of the window's white, the table and the
    // controls that Qt draws follow the palette. The table's texts and the box's caption are taken
    // away by drawing them in their background's colour.
    void ExpectEveryTextReadable(const char* look) {
        Build();
        // Once the help window is up the frame's timer is done; the hint shows as before a run.
        ASSERT_TRUE(uit::WaitUntil([&] { return Form->SetSup->HelpForm()->Visible(); }));
        Form->StartHint->Show();
        TLabel* header = Form->SetSup->HeaderLabel();
        // The box's font goes last: its children follow it.
        const std::vector<uit::TShownText> texts = {
            {"header", header, uit::EmptyCaption(header)},
            {"table", Form->InputTable, uit::FontInBackground(Form->InputTable)},
            {"channel selector", Form->ChannelBox,
             [this] {
                 Form->ChannelBox->SetItemIndex(-1);
             }},
            {"start button", Form->StartButton, uit::EmptyCaption(Form->StartButton)},
            {"hint", Form->StartHint, uit::EmptyCaption(Form->StartHint)},
            {"inputs box caption", Form->InputBox, uit::FontInBackground(Form->InputBox)},
        };
        uit::SaveLook(*uit::Grab(Form.get()), look);
        for (const auto& text : uit::MeasureTexts(Form.get(), texts)) {
            EXPECT_GT(text.Colours.Pixels, 0) << text.Name << " was not seen";
            EXPECT_GE(text.Contrast, 4.5) << text.Name << ": " << IntToHex(text.Colours.Text, 6) << " on "
                                          << IntToHex(text.Colours.Background, 6);
        }
    }
};

} // namespace

// Run with no card in the stand-in, with a library that counts fewer than none, and with a
// file that is no library at all: each is no card to the user, and there is nothing to start.
TEST_F(NoCard, TheFrameSaysSoAndStartIsDisabled) {
    Build();
    EXPECT_EQ(Header(), "No MX-4820 Found");
    EXPECT_EQ(ListedCards(), (std::vector<std::string>{"No Card Found"}));
    EXPECT_FALSE(Form->StartButton->Enabled());
    uit::Click(Form->StartButton);
    uit::PressKeyInWindow(Form.get(), "Return");
    uit::ProcessEvents();
    EXPECT_EQ(Form->StartButton->Caption(), "Start");
    EXPECT_FALSE(Form->SetSup->Calibrating());
    EXPECT_TRUE(Boxes.Boxes.empty());
    EXPECT_EQ(TableRow(0), (Row{"0", "-", "-"}));
}

// A driver that lists an MX-4820 whose registers cannot be read: the run finds every input
// silent and asks; Cancel gives Start back, and Start asks again.
TEST_F(UnreadableCard, StartEndsInTheRetryBox) {
    Build();
    EXPECT_EQ(Header(), "MX-4820 Settings Program");
    EXPECT_EQ(ListedCards(), (std::vector<std::string>{"Card 0: PCI device 0x7E21, MX-4820"}));
    ASSERT_TRUE(Form->StartButton->Enabled());
    Boxes.Answer = IDCANCEL;
    uit::Click(Form->StartButton);
    ASSERT_TRUE(uit::WaitUntil([&] { return !Boxes.Boxes.empty(); }));
    EXPECT_EQ(Boxes.Boxes[0].Caption, "Total A/D failure");
    EXPECT_EQ(ChannelLine(0), "Channel 0\tno answer");
    EXPECT_EQ(TableRow(15), (Row{"15", "-", "-"}));
    EXPECT_EQ(Form->StartButton->Caption(), "Start") << "Cancel gives the button back";
    EXPECT_FALSE(Form->SetSup->Calibrating());
    uit::Click(Form->StartButton);
    ASSERT_TRUE(uit::WaitUntil([&] { return Boxes.Boxes.size() == 2; })) << "Start works again";
}

TEST_F(OneCard, EveryTextIsReadableInTheDefaultPalette) {
    ExpectEveryTextReadable("cardcheck-default");
}

TEST_F(OneCard, EveryTextIsReadableInADarkPalette) {
    const uit::TDarkPalette dark;
    ExpectEveryTextReadable("cardcheck-dark");
}

// A driver that counts every number up to 2^31 - 1 as a card: the list stops where the driver's
// card numbers end, at 256, and the program is there to use.
TEST_F(HugeCount, TheListStopsAtTheLastCardNumberADriverHas) {
    Build();
    const std::vector<std::string> listed = ListedCards();
    ASSERT_EQ(listed.size(), 256u);
    EXPECT_EQ(listed.front(), "Card 0: PCI device 0x7E21, MX-4820");
    EXPECT_EQ(listed.back(), "Card 255: PCI device 0x7E21, MX-4820");
    EXPECT_TRUE(Form->StartButton->Enabled());
}

// The stand-in's MX-4820 carries a staircase on its inputs (channel N reads N × 0x1111); a word
// written into channel 3's register while the run is on reaches the table and the list.
TEST_F(OneCard, StartReadsEveryInputOfTheCardUntilStop) {
    Build();
    EXPECT_EQ(Header(), "MX-4820 Settings Program");
    EXPECT_EQ(ListedCards(), (std::vector<std::string>{"Card 0: PCI device 0x7E21, MX-4820"}));
    ASSERT_TRUE(driverlink::DriverAvailable);
    EXPECT_EQ(TableRow(8), (Row{"8", "-", "-"})) << "nothing is read before Start";
    StartRun();
    EXPECT_EQ(Form->StartButton->Caption(), "Stop");
    EXPECT_EQ(TableRow(0), (Row{"0", "0x0000", "-5.0000 V"}));
    EXPECT_EQ(TableRow(8), (Row{"8", "0x8888", "0.3333 V"}));
    EXPECT_EQ(TableRow(15), (Row{"15", "0xFFFF", "4.9998 V"}));
    EXPECT_EQ(ChannelLine(15), "Channel 15\t0xFFFF (65535)");

    ASSERT_EQ(driverlink::RelOutPort(0, hwlink::MX4820FirstInputRegister + 2 * 3, 0x1234), 0);
    ASSERT_TRUE(uit::WaitUntil([&] { return TableRow(3)[1] == "0x1234"; }));
    EXPECT_TRUE(uit::WaitUntil([&] { return ChannelLine(3) == "Channel 3\t0x1234 (4660)"; }));
    EXPECT_FALSE(Form->StartHint->Visible()) << "every pass hides the hint";
    EXPECT_TRUE(Form->SetSup->Calibrating());
    uit::Click(Form->StartButton);
    EXPECT_EQ(Form->StartButton->Caption(), "Start");
    EXPECT_FALSE(Form->SetSup->Calibrating());
    EXPECT_TRUE(Boxes.Boxes.empty());
}

// Each range of the A/D popup's selector, chosen as the user chooses it: the table's volts and
// bars follow at once, from the words already read.
TEST_F(OneCard, TheVoltsFollowTheRangeChosenInTheADPopup) {
    const struct {
        const char* Name;
        int Item;
        TInputRange Range;
        Row Channel0, Channel8, Channel15;
        double Bar8;
    } cases[] = {
        {"±10 V",
         1,
         TInputRange::irBipolar10V,
         {"0", "0x0000", "-10.0000 V"},
         {"8", "0x8888", "0.6665 V"},
         {"15", "0xFFFF", "9.9997 V"},
         0.5333},
        {"0-10 V",
         2,
         TInputRange::irUnipolar10V,
         {"0", "0x0000", "0.0000 V"},
         {"8", "0x8888", "5.3333 V"},
         {"15", "0xFFFF", "9.9998 V"},
         0.5333},
        {"0-10 V, low resolution",
         3,
         TInputRange::irUnipolar10VLowRes,
         {"0", "0x0000", "0.0000 V"},
         {"8", "0x8888", "10.6665 V"},
         {"15", "0xFFFF", "19.9997 V"},
         1.0},
        {"±5 V",
         0,
         TInputRange::irBipolar5V,
         {"0", "0x0000", "-5.0000 V"},
         {"8", "0x8888", "0.3333 V"},
         {"15", "0xFFFF", "4.9998 V"},
         0.5333},
    };
    Build();
    StartRun();
    uit::Click(Form->StartButton);
    OpenADRangePopup();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        uit::ChooseItem(Form->ADRangeBox, c.Item);
        EXPECT_EQ(Form->InputTable->Range(), c.Range);
        EXPECT_EQ(TableRow(0), c.Channel0);
        EXPECT_EQ(TableRow(8), c.Channel8);
        EXPECT_EQ(TableRow(15), c.Channel15);
        EXPECT_NEAR(Form->InputTable->BarFraction(8), c.Bar8, 1e-4);
    }
}

// A click on a drawn A/D jumper changes the range as well: from ±5 V the U pair goes to UNIP.
TEST_F(OneCard, AJumperClickInTheADPopupChangesTheVolts) {
    Build();
    StartRun();
    OpenADRangePopup();
    ASSERT_EQ(TableRow(8)[2], "0.3333 V");
    uit::Click(Form->ADRangeJumperU0);
    EXPECT_EQ(Form->ADRangeBox->ItemIndex(), 2);
    EXPECT_EQ(TableRow(8)[2], "5.3333 V");
}

// The board view is Settings': its circles enter the menu between File and Help, and the help
// window's Start begins the guided walk at the first circle, as the help window says.
TEST_F(OneCard, TheBoardViewIsSettingsOwn) {
    Build();
    ASSERT_TRUE(uit::WaitUntil([&] { return uit::MenuBarCaptions(Form.get()).size() == 3; }));
    EXPECT_EQ(uit::MenuBarCaptions(Form.get()), (std::vector<std::string>{"&File", "&Settings", "&Help"}));
    EXPECT_EQ(uit::MenuCaptions(Form.get(), 1),
              (std::vector<std::string>{"DAC &Range Selection", "&Single Ended/Differential",
                                        "&A/D Range Selection"}));
    setupctrls::THelpForm* help = Form->SetSup->HelpForm();
    ASSERT_TRUE(uit::WaitUntil([&] { return help->Visible(); }));
    uit::Click(help->StartButton);
    ASSERT_NE(Form->SeDiffHighlight->Popup(), nullptr);
    EXPECT_TRUE(Form->SeDiffHighlight->Popup()->Visible());
    EXPECT_TRUE(Form->SeDiffHighlight->Pinned());
}

TEST_F(OneCard, HelpEndsInAbout) {
    Build();
    EXPECT_EQ(uit::MenuCaptions(Form.get(), 2),
              (std::vector<std::string>{"H&ow to use this program", "&Technical Support", "&About"}));
    const TProgramInfo before = Application->ProgramInfo();
    const TProgramInfo cardCheck{"MX-4820 Card Check", "9.8.7", "Card check", "Terms", "Card Check"};
    Application->SetProgramInfo(cardCheck);
    uit::TriggerMenu(Form.get(), {"&Help", "&About"});
    Application->SetProgramInfo(before);
    ASSERT_EQ(Boxes.Boxes.size(), 1u);
    EXPECT_EQ(Boxes.Boxes[0].Caption, "About MX-4820 Card Check");
    EXPECT_EQ(Boxes.Boxes[0].Text, AboutText(cardCheck));
}

TEST_F(ThreeCards, EachCardHasALineOfItsOwnAndTheFirstMX4820IsRead) {
    Build();
    EXPECT_EQ(ListedCards(),
              (std::vector<std::string>{"Card 0: PCI device 0x7E21, MX-4820", "Card 1: PCI device 0x1234",
                                        "Card 2: PCI device 0x7E21, MX-4820"}));
    EXPECT_EQ(Header(), "MX-4820 Settings Program");
    EXPECT_EQ(cardcheck::DescribeCard(3, cardcheck::QueryDeviceId(3)), "Card 3: does not answer");
    ASSERT_EQ(driverlink::RelOutPort(2, hwlink::MX4820FirstInputRegister + 2 * 3, 0x1234), 0);
    StartRun();
    EXPECT_EQ(TableRow(3)[1], "0x3333") << "card 0's input, not card 2's";
}

TEST_F(OneCard, TheListHasItsWindowAndTheFirstEntryOfTheFileMenu) {
    Build();
    TMenuItem* file = Form->File1;
    ASSERT_EQ(file->Count(), 4);
    EXPECT_EQ(file->Items(0)->Name(), "DisplayPCI");
    EXPECT_EQ(file->Items(0)->Caption(), "Display MX-4820 Cards Installed");
    EXPECT_EQ(file->Items(3), Form->Exit1);
    setupctrls::TPCIForm* list = Form->SetSup->PCIForm();
    EXPECT_EQ(list->Caption(), "MX-4820 Cards installed");
    EXPECT_EQ(list->ClientWidth(), 305);
    EXPECT_EQ(list->ClientHeight(), 122);
    EXPECT_EQ(list->CloseButton->Left(), 115);
    EXPECT_EQ(list->CloseButton->Top(), 97);
    EXPECT_TRUE(uit::WaitUntil([&] { return list->CloseButton->Focused(); }))
        << "Close, first in its tab order, has the focus as the list first shows";
    uit::Click(list->CloseButton);
    EXPECT_FALSE(list->Visible());
    file->Items(0)->Click();
    EXPECT_TRUE(list->Visible()) << "the entry shows the list again";
    EXPECT_EQ(ListedCards(), (std::vector<std::string>{"Card 0: PCI device 0x7E21, MX-4820"}));
}

// The jumper sheet is saved and printed from File, between the card list and Exit, with the
// keys a desktop user expects; saved from CardCheck, it is the board's sheet, as Settings'.
TEST_F(OneCard, TheJumperSheetIsSavedAndPrintedFromTheFileMenu) {
    Build();
    EXPECT_EQ(uit::MenuCaptions(Form.get(), 0),
              (std::vector<std::string>{"Display MX-4820 Cards Installed", "Save Jumper Sheet…",
                                        "Print Jumper Sheet…", "&Exit"}));
    EXPECT_EQ(Form->SaveJumperSheet1->ShortCut(), "Ctrl+S");
    EXPECT_EQ(Form->PrintJumperSheet1->ShortCut(), "Ctrl+P");
    EXPECT_TRUE(Form->SaveJumperSheet1->OnClick);
    EXPECT_TRUE(Form->PrintJumperSheet1->OnClick);
    std::string pattern = (std::filesystem::temp_directory_path() / "cardcheck-XXXXXX").string();
    const std::filesystem::path folder = mkdtemp(pattern.data());
    const std::filesystem::path page = folder / "sheet.pdf";
    Form->SaveJumperSheet(page.string());
    std::ifstream file(page, std::ios::binary);
    std::string start(5, '\0');
    file.read(start.data(), 5);
    std::filesystem::remove_all(folder);
    EXPECT_TRUE(Boxes.Boxes.empty()) << Boxes.Boxes[0].Text;
    EXPECT_EQ(start, "%PDF-");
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

// The table of the inputs is a list, named by its group, of a row per channel that says its
// channel, word and volts, and each reading is announced.
TEST_F(OneCard, TheInputTableSpeaksARowPerChannel) {
    Build();
    const uit::TAccessibleNode before = uit::AccessibleTree(Form->InputTable);
    EXPECT_EQ(before.Role, "List");
    EXPECT_EQ(before.Name, "A/D inputs of the first MX-4820");
    ASSERT_EQ(before.Children.size(), 16u);
    EXPECT_EQ(before.Children[3].Role, "ListItem");
    EXPECT_EQ(before.Children[3].Name, "Channel 3: no reading");
    const TPoint origin = Form->InputTable->ClientToScreen({0, 0});
    EXPECT_EQ(before.Children[3].Bounds,
              Bounds(origin.X, origin.Y + 4 * cardcheck::TInputTable::RowHeight, Form->InputTable->Width(),
                     cardcheck::TInputTable::RowHeight));
    uit::TAccessibleEventLog log;
    StartRun();
    EXPECT_TRUE(log.Contains("NameChanged ListItem Channel 8: 0x8888, " + TableRow(8)[2]))
        << ::testing::PrintToString(log.Events);
    EXPECT_EQ(uit::AccessibleTree(Form->InputTable).Children[8].Name, "Channel 8: 0x8888, " + TableRow(8)[2]);
}

// The board, the header and the card list speak as in Settings.
TEST_F(OneCard, TheBoardHeaderAndCardListAreNamed) {
    Build();
    const uit::TAccessibleNode window = uit::AccessibleTree(Form.get());
    EXPECT_NE(window.Find("Graphic", "MX-4820 card"), nullptr);
    EXPECT_NE(window.Find("StaticText", Header()), nullptr);
    EXPECT_EQ(uit::AccessibleTree(Form->SetSup->PCIForm()->PCIMemo).Name, "MX-4820 Cards installed");
}

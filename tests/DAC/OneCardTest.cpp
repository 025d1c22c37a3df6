// One MX-4820, at card number 0.

#include "DacFormTest.h"
#include "NamedRow.h"

#include "ui/testing/Accessible.h"
#include "ui/testing/Appearance.h"
#include "ui/testing/UiTest.h"
#include "ui/util/NumberFormat.h"

#include <optional>

using CallList = std::vector<std::string>;
using ui::testing::PressKey;

// A test starts with the form already shown, so the calls of the search for cards are still
// waiting in the trace. Tests that compare later calls first discard these with a bare Calls().
class OneCard : public TDacFormTest {
protected:
    OneCard() : TDacFormTest("7E21") {}

    // Moves the slider from the program, which fires its change notification like the user's moves.
    void MoveSliderTo(int position) {
        // Setting the position that the slider already has would be no change and so give no
        // notification. It is moved aside first, and the write of that detour is discarded: for
        // position 0 it goes to 1, the trace is emptied, and the move to 0 is then the one
        // recorded.
        if (Form().Value->Position() == position) {
            Form().Value->SetPosition(position == 0 ? 1 : 0);
            Calls();
        }
        Form().Value->SetPosition(position);
    }
};

TEST_F(OneCard, ListsTheCardAndItsChannels) {
    // One card means one query, for number 0; the exact comparison also shows that start-up writes
    // nothing to the card.
    EXPECT_EQ(Calls(), (CallList{"GetNumCards", "QueryCardInfo 0"}));
    EXPECT_EQ(Form().CardName->Caption(), "MX-4820 Card");
    EXPECT_EQ(Form().AddressList->Items()->ToVector(), CallList{"MX-4820 Card #0"});
    EXPECT_EQ(Form().AddressList->ItemIndex(), 0);
    EXPECT_EQ(Form().AddressList->Text(), "MX-4820 Card #0");
    EXPECT_EQ(Form().GroupChannel->Items()->ToVector(), (CallList{"Channel 0", "Channel 1", "All Channels"}));
    EXPECT_EQ(Form().GroupChannel->ItemIndex(), 0);
    EXPECT_EQ(Main::CardNum, 0);
    EXPECT_EQ(Main::NumChannels, 2);
    EXPECT_EQ(Main::Resolution, 12);
    // The position has 16 bits and the converter 12, so 16 positions make one converter step, and
    // a line moves the output by exactly one.
    EXPECT_EQ(Form().Value->LineSize(), 16);
}

TEST_F(OneCard, FirstActivationAddsTheUsageNoteBelowTheStoredEmptyLine) {
    EXPECT_EQ(Form().Memo1->Lines()->ToVector(), (CallList{"", "", DacUsageNote}));
    EXPECT_EQ(Form().Memo1->ScrollBars(), ui::TScrollStyle::ssVertical);
}

TEST_F(OneCard, SliderIsOutOfReachUntilInitialize) {
    Calls();
    EXPECT_FALSE(Form().GroupOutput->Visible());
    EXPECT_FALSE(Form().GroupOutput->Enabled());
    const auto before = TabWalk(12);
    // Without this check, a walk that went nowhere would pass the next one, which expects the
    // slider to be missing.
    EXPECT_TRUE(before.contains("Initialize")) << "the walk does not move the focus";
    EXPECT_FALSE(before.contains("Value"));
    PressKey(Form().Value, "Right");
    EXPECT_EQ(Form().Value->Position(), 0);
    EXPECT_EQ(Form().LOutput->Caption(), "DACs update as you move the slider");

    ClickInitialize();
    EXPECT_TRUE(TabWalk(12).contains("Value"));
    // The trace was last emptied at the start of the test, so this one line also shows that the
    // key sent to the hidden slider wrote nothing.
    EXPECT_EQ(Calls(), CallList{"RelOutPortB 0 16 1"});
}

TEST_F(OneCard, EachInitializeWritesOneToRegister16AndNoConverter) {
    Calls();
    ClickInitialize();
    EXPECT_TRUE(Form().GroupOutput->Visible());
    EXPECT_TRUE(Form().GroupOutput->Enabled());
    ClickInitialize();
    EXPECT_EQ(Calls(), (CallList{"RelOutPortB 0 16 1", "RelOutPortB 0 16 1"}));
    EXPECT_EQ(Form().LOutput->Caption(), "DACs update as you move the slider");
}

TEST_F(OneCard, EnterInTheAddressListPressesInitialize) {
    Calls();
    FocusAndPress(Form().AddressList, "Return");
    EXPECT_EQ(Calls(), CallList{"RelOutPortB 0 16 1"});
    EXPECT_TRUE(Form().GroupOutput->Visible());
}

TEST_F(OneCard, EnterOnAnotherButtonPressesThatButtonInstead) {
    Calls();
    FocusAndPress(Form().ExitButton, "Return");
    EXPECT_FALSE(Form().Visible()) << "Exit did not close the window";
    // Had Enter reached the default button, the write of Initialize, "RelOutPortB 0 16 1", would
    // stand here.
    EXPECT_EQ(Calls(), CallList{});
}

TEST_F(OneCard, KeysMoveTheSliderByALineOrAPageAndEachMoveIsWritten) {
    ClickInitialize();
    Calls();
    FocusAndPress(Form().Value, "Right");
    PressKey(Form().Value, "PgDown");
    PressKey(Form().Value, "PgUp");
    PressKey(Form().Value, "Left");
    PressKey(Form().Value, "End");
    // The last number is the position divided by 16. Right goes from 0 to 16, word 1; PgDown adds
    // 256, giving 272 and word 17; PgUp and Left undo these moves; End goes to 65535, word 4095.
    EXPECT_EQ(Calls(), (CallList{"RelOutPort 0 12 1", "RelOutPort 0 12 17", "RelOutPort 0 12 1",
                                 "RelOutPort 0 12 0", "RelOutPort 0 12 4095"}));
    EXPECT_EQ(Form().LOutput->Caption(), "xxxx111111111111  FFF 9.997560 Volts");
}

TEST_F(OneCard, VoltageUsesTheUsersDecimalSeparator) {
    ClickInitialize();
    // Changed while the form is open, so the readout has to use the separator in force when the
    // slider moves, not one read at start-up. SetUp puts the point back for the next test.
    ui::SetDecimalSeparator(',');
    MoveSliderTo(16);
    EXPECT_EQ(Form().LOutput->Caption(), "xxxx000000000001  001 0,002441 Volts");
}

// One slider position with the word that should reach the converter and the readout that should
// appear. The readout holds four x for the bits above the converter's 12, then the word in binary,
// in hexadecimal and in volts. The first value of a row initialises the base, TNamedRow.
struct ReadoutCase : TNamedRow {
    int Position;
    int Word;
    const char* Text;
};

class OneCardReadout : public OneCard, public testing::WithParamInterface<ReadoutCase> {};

TEST_P(OneCardReadout, ShowsAndWritesTheTruncatedWord) {
    ClickInitialize();
    Calls();
    MoveSliderTo(GetParam().Position);
    EXPECT_EQ(Form().LOutput->Caption(), GetParam().Text);
    EXPECT_EQ(Calls(), CallList{"RelOutPort 0 12 " + std::to_string(GetParam().Word)});
    // OutputValue keeps the position as it was set, not the shortened word: for position 31 it
    // holds 31, while 1 is written.
    EXPECT_EQ(Main::OutputValue, GetParam().Position);
}

// Words are position / 16 without the remainder, so 15 gives 0 and 31 gives 1. Volts are word * 10
// / 4096, and the texts expect them rounded to six significant digits and then shown with six
// decimals: word 416 is 1.015625 V, rounded to 1.01563 and shown as 1.015630.
INSTANTIATE_TEST_SUITE_P(
    Table, OneCardReadout,
    testing::Values(ReadoutCase{"Bottom", 0, 0, "xxxx000000000000  000 0.000000 Volts"},
                    ReadoutCase{"JustBelowOneStep", 15, 0, "xxxx000000000000  000 0.000000 Volts"},
                    ReadoutCase{"OneStep", 16, 1, "xxxx000000000001  001 0.002441 Volts"},
                    ReadoutCase{"JustBelowTwoStepsTruncates", 31, 1, "xxxx000000000001  001 0.002441 Volts"},
                    ReadoutCase{"RoundsTheVoltageHalfUp", 6656, 416, "xxxx000110100000  1A0 1.015630 Volts"},
                    ReadoutCase{"ThreeQuarters", 49152, 3072, "xxxx110000000000  C00 7.500000 Volts"},
                    ReadoutCase{"TopStaysBelowTenVolts", 65535, 4095,
                                "xxxx111111111111  FFF 9.997560 Volts"}),
    RowName);

// Entry is the index in the channel group, where 2 stands for both channels; Writes is what a
// single slider move should then send.
struct ChannelCase : TNamedRow {
    int Entry;
    CallList Writes;
};

class OneCardChannel : public OneCard, public testing::WithParamInterface<ChannelCase> {};

TEST_P(OneCardChannel, SliderChangeWritesTheChosenChannelsInAscendingOrder) {
    ClickInitialize();
    Calls();
    Form().GroupChannel->SetItemIndex(GetParam().Entry);
    EXPECT_EQ(Calls(), CallList{}) << "choosing a channel writes nothing";
    // One line from position 0 gives word 1, the value at the end of each expected write.
    FocusAndPress(Form().Value, "Right");
    EXPECT_EQ(Calls(), GetParam().Writes);
    EXPECT_EQ(Form().LOutput->Caption(), "xxxx000000000001  001 0.002441 Volts");
}

// Channel 0 is written at 12 and channel 1 at 14, so the last row expects both writes, the lower
// one first.
INSTANTIATE_TEST_SUITE_P(Channels, OneCardChannel,
                         testing::Values(ChannelCase{"Channel0", 0, {"RelOutPort 0 12 1"}},
                                         ChannelCase{"Channel1", 1, {"RelOutPort 0 14 1"}},
                                         ChannelCase{
                                             "AllChannels", 2, {"RelOutPort 0 12 1", "RelOutPort 0 14 1"}}),
                         RowName);

// Every text of the form that a user can act on or read, in the default palette and in a dark
// one that comes while the form is open, stands out from its background as the accessibility
// guidelines ask (contrast 4.5 or more). The 12-/16-bit choice is disabled for good: like any
// inactive control it is exempt, and is drawn in the palette's grey text.
class OneCardInAPalette : public OneCard, public testing::WithParamInterface<bool> {};

TEST_P(OneCardInAPalette, EveryEnabledTextIsReadable) {
    // Created in the test body, after SetUp has shown the form, so the palette changes under an
    // open window. The optional holds the dark palette until the test ends, and stays empty in the
    // default case.
    std::optional<ui::testing::TDarkPalette> dark;
    if (GetParam())
        dark.emplace();
    // The output group is hidden and disabled until this click, and its readout and captions are
    // among the texts measured.
    ClickInitialize();
    Main::TMainForm& f = Form();
    using ui::testing::EmptyCaption, ui::testing::FontInBackground;
    // Builds the action that blanks a radio group's item texts while keeping the number of items.
    // The inner function captures the pointer by value, because it runs after emptyItems has
    // returned.
    auto emptyItems = [](ui::TRadioGroup* group) {
        return [group] {
            for (int i = 0; i < group->Items()->Count(); ++i)
                group->Items()->Put(i, "");
        };
    };
    // A group box's caption goes by its font: without a caption the box draws its frame line
    // where the caption stood.
    const std::vector<ui::testing::TShownText> texts = {
        {"card name", f.CardName, EmptyCaption(f.CardName)},
        {"address caption", f.Label3, EmptyCaption(f.Label3)},
        {"readout", f.LOutput, EmptyCaption(f.LOutput)},
        {"readout caption", f.Label2, EmptyCaption(f.Label2)},
        {"values group caption", f.GroupOutput, FontInBackground(f.GroupOutput)},
        {"channel buttons", f.GroupChannel, emptyItems(f.GroupChannel)},
        {"channel group caption", f.GroupChannel, FontInBackground(f.GroupChannel)},
        {"card list", f.AddressList, EmptyCaption(f.AddressList)},
        {"usage note", f.Memo1, EmptyCaption(f.Memo1)},
        {"exit button", f.ExitButton, EmptyCaption(f.ExitButton)},
        {"initialize button", f.Initialize, EmptyCaption(f.Initialize)},
    };
    // The picture is taken before MeasureTexts receives the actions that blank the texts, so it
    // shows the form complete.
    ui::testing::SaveLook(*ui::testing::Grab(&f), GetParam() ? "dac-dark" : "dac-default");
    for (const auto& text : ui::testing::MeasureTexts(&f, texts)) {
        // A text that left no pixels has no colour to judge, so being seen is checked apart from
        // the contrast.
        EXPECT_GT(text.Colours.Pixels, 0) << text.Name << " was not seen";
        EXPECT_GE(text.Contrast, 4.5) << text.Name << ": " << ui::IntToHex(text.Colours.Text, 6) << " on "
                                      << ui::IntToHex(text.Colours.Background, 6);
    }
}

INSTANTIATE_TEST_SUITE_P(Palettes, OneCardInAPalette, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Dark" : "Default"; });

// A screen reader reads and moves the slider in the volts of the readout, the readout next to
// it says what was written, and the controls around it are named by the captions beside them.
TEST_F(OneCard, TheSliderSpeaksInTheVoltsItSets) {
    ClickInitialize();
    Calls();
    ui::testing::SetAccessibleValue(Form().Value, 5.0);
    // 5 V is half of the 10 V range, so the position is half of 65536, and 32768 / 16 gives the
    // word 2048, hexadecimal 800.
    EXPECT_EQ(Form().Value->Position(), 32768);
    EXPECT_EQ(Calls(), CallList{"RelOutPort 0 12 2048"});
    EXPECT_EQ(Form().LOutput->Caption(), "xxxx100000000000  800 5.000000 Volts");
    MoveSliderTo(6656);
    // The slider reports its position in volts unrounded, 6656 * 10 / 65536 = 1.015625, while the
    // readout below shows 1.015630 for the same position.
    EXPECT_EQ(ui::testing::AccessibleValue(Form().Value), 1.015625);
    const ui::testing::TAccessibleNode slider = ui::testing::AccessibleTree(Form().Value);
    EXPECT_EQ(slider.Name, "Actual Output Values");
    EXPECT_EQ(slider.LabelledBy, "Actual Output Values");
    const ui::testing::TAccessibleNode group = ui::testing::AccessibleTree(Form().GroupOutput);
    EXPECT_EQ(group.Name, "Values");
    EXPECT_EQ(group.ChildSummary(),
              (CallList{"StaticText xxxx000110100000  1A0 1.015630 Volts", "StaticText Actual Output Values",
                        "Slider Actual Output Values"}));
    EXPECT_EQ(ui::testing::AccessibleTree(Form().AddressList).LabelledBy, "PCI DAC Card Addresses");
}

TEST_F(OneCard, TheReadoutAnnouncesEachMove) {
    ClickInitialize();
    // The log starts after Initialize, so events from the slider group appearing cannot satisfy
    // the checks. They look for single entries, so other events and their order do not matter.
    ui::testing::TAccessibleEventLog log;
    MoveSliderTo(49152);
    EXPECT_TRUE(log.Contains("NameChanged StaticText xxxx110000000000  C00 7.500000 Volts"))
        << ::testing::PrintToString(log.Events);
    EXPECT_TRUE(log.Contains("ValueChanged Slider Actual Output Values"));
}

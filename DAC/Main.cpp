#include "DAC/Main.h"

#include "driverlink/HwLink.h"
#include "ui/forms/FormReader.h"
#include "ui/util/NumberFormat.h"
#include "ui/util/Strings.h"

#include <algorithm>
#include <cmath>

namespace Main {

uint8_t CardNum = 0;
int32_t NumChannels = 16;
int32_t Resolution = 12;
uint16_t OutputValue = 0;
double VoltSpan;
double VoltOffset;
std::vector<uint8_t> CardNumbers;

TMainForm* MainForm = nullptr;

namespace {

// Register offsets from the card's base address.
constexpr int32_t FirstOutputRegister = 12; // 16-bit word of output channel 0; channel c at 12 + 2c
constexpr int32_t InitializeRegister = 16;  // 8-bit

// The output range that the readout assumes.
constexpr double OutputSpan = 10.0;
constexpr double OutputOffset = 0.0;
// The slider's positions, 16 bits.
constexpr int32_t PositionBits = 16;

// Card numbers beyond what CardNum can hold cannot be written to, so they are not listed.
constexpr int32_t AddressableCards = 256;

const char* const UsageNote =
    "This sample outputs values to either or both DACs. If both are selected, simultaneous mode is used. "
    "This program assumes both DACs are configured for 0-10V output range. Check the source code and "
    "manual for information on how to detect the jumper settings programmatically.";

bool CardFound() {
    return !CardNumbers.empty();
}

// Truncated, not rounded: at 12 bits the value divided by 16 with the remainder dropped.
int32_t OutputWord(uint16_t value) {
    return static_cast<int32_t>(std::ldexp(value / 65536.0, Resolution));
}

double WordVolts(int32_t word, int32_t bits, double span, double offset) {
    return word * span / std::ldexp(1.0, bits) - offset;
}

} // namespace

TMainForm::TMainForm(ui::TComponent* AOwner) : ui::TForm(AOwner) {
    RegisterHandler("FormCreate", &TMainForm::FormCreate);
    RegisterHandler("FormActivate", &TMainForm::FormActivate);
    RegisterHandler("InitializeClick", &TMainForm::InitializeClick);
    RegisterHandler("AddressListChange", &TMainForm::AddressListChange);
    RegisterHandler("ExitButtonClick", &TMainForm::ExitButtonClick);
    RegisterHandler("GroupBitsClick", &TMainForm::GroupBitsClick);
    RegisterHandler("ValueChange", &TMainForm::ValueChange);
    ReadForm(*this, "Main.form");
}

void TMainForm::Loaded() {
    ui::TForm::Loaded();
    UI_BIND(CardName);
    UI_BIND(Label3);
    UI_BIND(GroupBits);
    UI_BIND(GroupOutput);
    UI_BIND(LOutput);
    UI_BIND(Label2);
    UI_BIND(Value);
    UI_BIND(GroupChannel);
    UI_BIND(StatusBar1);
    UI_BIND(AddressList);
    UI_BIND(Memo1);
    UI_BIND(ExitButton);
    UI_BIND(Initialize);
    DescribeSlider();
}

void TMainForm::DescribeSlider() {
    Value->SetAccessibleMeaning(
        [](int position) {
            return WordVolts(OutputWord(static_cast<uint16_t>(position)), Resolution, OutputSpan,
                             OutputOffset);
        },
        [](double volts) {
            const double words = std::ldexp(1.0, Resolution);
            const double word =
                std::clamp(std::round((volts + OutputOffset) * words / OutputSpan), 0.0, words - 1);
            return static_cast<int>(std::ldexp(word, PositionBits - Resolution));
        });
}

// Lists the MX-4820 cards among those that the library serves. A query that fails leaves
// the identifier at 0, so it never repeats the previous card's.
void TMainForm::FormCreate(ui::TObject*) {
    CardNumbers.clear();
    const int32_t count = GetNumCards();
    for (int32_t card = 0; card < std::min(count, AddressableCards); ++card) {
        uint32_t deviceId = 0;
        QueryCardInfo(card, &deviceId, 0, 0, 0);
        if (deviceId == hwlink::MX4820DeviceId)
            ListCard(card);
    }
    if (!CardFound())
        ShowNoCard();
}

// Without a card there is nothing to initialise or to write, and a readout would report as
// written what went nowhere: Initialize stays disabled, and with it the slider, which only
// Initialize shows.
void TMainForm::ShowNoCard() {
    CardName->SetCaption("No MX-4820 found");
    Initialize->SetEnabled(false);
}

void TMainForm::ListCard(int32_t card) {
    CardName->SetCaption("MX-4820 Card");
    AddressList->Items()->Add("MX-4820 Card #" + ui::IntToStr(static_cast<int64_t>(CardNumbers.size())));
    CardNumbers.push_back(static_cast<uint8_t>(card));
    // The first entry is the one selected.
    CardNum = CardNumbers.front();
    NumChannels = 2;
    AddressList->SetItemIndex(0);
    Resolution = 12;
    Value->SetLineSize(16);
    FillChannelList();
}

void TMainForm::FillChannelList() {
    ui::TStrings* channels = GroupChannel->Items();
    channels->Clear();
    for (int32_t channel = 0; channel < NumChannels; ++channel)
        channels->Add("Channel " + ui::IntToStr(channel));
    channels->Add("All Channels");
    GroupChannel->SetItemIndex(0);
}

void TMainForm::FormActivate(ui::TObject*) {
    Memo1->Lines()->Add("");
    Memo1->Lines()->Add(UsageNote);
    Memo1->SetScrollBars(ui::TScrollStyle::ssVertical);
}

void TMainForm::InitializeClick(ui::TObject*) {
    GroupOutput->SetVisible(true);
    GroupOutput->SetEnabled(true);
    if (CardFound())
        RelOutPortB(CardNum, InitializeRegister, 1);
}

// An edit of the text that selects no entry keeps the card chosen before.
void TMainForm::AddressListChange(ui::TObject*) {
    const int entry = AddressList->ItemIndex();
    if (entry >= 0 && entry < static_cast<int>(CardNumbers.size()))
        CardNum = CardNumbers[static_cast<size_t>(entry)];
}

void TMainForm::ExitButtonClick(ui::TObject*) {
    Close();
}

// The resolution is fixed at 12 bits: the choice is only shown, disabled.
void TMainForm::GroupBitsClick(ui::TObject*) {}

void TMainForm::ValueChange(ui::TObject*) {
    OutputValue = static_cast<uint16_t>(Value->Position());
    UpdateDAC();
}

void TMainForm::UpdateDAC() {
    VoltOffset = OutputOffset;
    VoltSpan = OutputSpan;
    const int32_t word = ConvertForOutput(OutputValue);
    LOutput->SetCaption(FormatOutput(word, Resolution));
}

int32_t TMainForm::ConvertForOutput(uint16_t value) {
    const int32_t word = OutputWord(value);
    if (CardFound())
        WriteWord(word);
    return word;
}

// To the chosen channel, or, for "All Channels" (the entry after the channels), to every
// channel in ascending order.
void TMainForm::WriteWord(int32_t word) {
    const int32_t entry = GroupChannel->ItemIndex();
    if (entry < NumChannels) {
        RelOutPort(CardNum, FirstOutputRegister + 2 * entry, word);
        return;
    }
    for (int32_t channel = 0; channel < NumChannels; ++channel)
        RelOutPort(CardNum, FirstOutputRegister + 2 * channel, word);
}

std::string FormatOutput(int32_t word, int32_t bits) {
    std::string binary;
    for (int32_t bit = bits - 1; bit >= 0; --bit)
        binary += (word >> bit) & 1 ? '1' : '0';
    if (bits == 12)
        binary = "xxxx" + binary;
    const double volts = WordVolts(word, bits, VoltSpan, VoltOffset);
    return binary + "  " + ui::IntToHex(word, bits / 4) + " " + ui::FloatToStrFixed(volts, 6, 6) + " Volts";
}

} // namespace Main

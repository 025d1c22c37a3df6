#pragma once
// Unit Main of DAC: the one window, which lists the MX-4820 cards that the driver library
// serves, lets the user choose a card and an output channel (or all), and after Initialize
// writes the slider's position to the chosen D/A converters, showing the output word and
// the voltage to expect on the connector.

#include "ui/controls/Button.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/GroupBox.h"
#include "ui/controls/Label.h"
#include "ui/controls/Memo.h"
#include "ui/controls/RadioGroup.h"
#include "ui/controls/StatusBar.h"
#include "ui/controls/TrackBar.h"
#include "ui/core/Form.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Main {

// The program's state, one set per process.
//
// CardNum: the card number that every write goes to: the driver library's number of the
// MX-4820 whose AddressList entry is chosen. NumChannels: output channels of the card (16
// until a card is found, then 2). Resolution: converter bits. OutputValue: the slider
// position last read. VoltSpan, VoltOffset: the output range in volts, set before each use.
extern uint8_t CardNum;
extern int32_t NumChannels;
extern int32_t Resolution;
extern uint16_t OutputValue;
extern double VoltSpan;
extern double VoltOffset;
// The library's card number of the MX-4820 behind each AddressList entry, in list order.
// The window lists only cards that CardNum can hold (0 to 255). Empty: no card was found,
// and nothing is written to any card.
extern std::vector<uint8_t> CardNumbers;

class TMainForm : public ui::TForm {
public:
    // Reads the stored form Main.form; throws ui::EReadError naming the line of a fault.
    explicit TMainForm(ui::TComponent* AOwner);
    UI_CLASS(TMainForm, ui::TForm)

    ui::TLabel* CardName = nullptr;
    ui::TLabel* Label3 = nullptr;
    ui::TRadioGroup* GroupBits = nullptr;
    ui::TGroupBox* GroupOutput = nullptr;
    ui::TLabel* LOutput = nullptr;
    ui::TLabel* Label2 = nullptr;
    ui::TTrackBar* Value = nullptr;
    ui::TRadioGroup* GroupChannel = nullptr;
    ui::TStatusBar* StatusBar1 = nullptr;
    ui::TComboBox* AddressList = nullptr;
    ui::TMemo* Memo1 = nullptr;
    ui::TButton* ExitButton = nullptr;
    ui::TButton* Initialize = nullptr;

    void FormCreate(ui::TObject* Sender);
    void FormActivate(ui::TObject* Sender);
    void InitializeClick(ui::TObject* Sender);
    void AddressListChange(ui::TObject* Sender);
    void ExitButtonClick(ui::TObject* Sender);
    void GroupBitsClick(ui::TObject* Sender);
    void ValueChange(ui::TObject* Sender);

    // Converts OutputValue, writes it and shows the readout, assuming the 0 to 10 V range.
    void UpdateDAC();
    // The output word for a slider value, written to the chosen channel or channels.
    int32_t ConvertForOutput(uint16_t value);

protected:
    // Looks each named component up once, before OnCreate fires; a stored form that lacks one
    // fails here, by name.
    void Loaded() override;

private:
    // The slider sets a voltage: assistive technology reads and sets it in the readout's volts.
    void DescribeSlider();
    void ListCard(int32_t card);
    void ShowNoCard();
    void FillChannelList();
    void WriteWord(int32_t word);
};

extern TMainForm* MainForm;

// The readout of an output word of the given bits: binary, hexadecimal and the voltage in
// the range VoltSpan and VoltOffset, e.g. "xxxx000110100000  1A0 1.015630 Volts".
std::string FormatOutput(int32_t word, int32_t bits);

} // namespace Main

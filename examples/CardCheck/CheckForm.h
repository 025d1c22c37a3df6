#pragma once
// CardCheck's one window: Settings' board view of the MX-4820 (the photograph with its highlight
// circles, the option popups and their logic) under the setup frame's header, so that the card
// is set up and checked in one program; the frame's list of installed cards (File > DisplayPCI);
// and beside the board the table of the sixteen A/D inputs of the first MX-4820, which a run
// reads ten times a second, in volts of the range chosen in the board's A/D popup, above the
// frame's calibration list and its Start button. Without an MX-4820, Start stays disabled.

#include "examples/CardCheck/InputTable.h"
#include "template/CardSetupForm.h"
#include "ui/controls/Button.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/GroupBox.h"
#include "ui/controls/Label.h"
#include "ui/core/MenuItem.h"

#include <cstdint>
#include <optional>
#include <string>

namespace cardcheck {

class TCheckForm : public cardtemplate::TCardSetupForm {
public:
    // Reads the stored form CheckForm.form; throws ui::EReadError naming the line of a fault.
    explicit TCheckForm(ui::TComponent* AOwner);
    UI_CLASS(TCheckForm, cardtemplate::TCardSetupForm)

    ui::TGroupBox* InputBox = nullptr;
    TInputTable* InputTable = nullptr;
    ui::TComboBox* ChannelBox = nullptr;
    ui::TButton* StartButton = nullptr;
    ui::TLabel* StartHint = nullptr;
    ui::TMainMenu* MainMenu1 = nullptr;
    ui::TMenuItem* File1 = nullptr;
    ui::TMenuItem* SaveJumperSheet1 = nullptr;
    ui::TMenuItem* PrintJumperSheet1 = nullptr;
    ui::TMenuItem* Exit1 = nullptr;
    ui::TMenuItem* Help1 = nullptr;
    ui::TMenuItem* Howtousethisprogram1 = nullptr;
    ui::TMenuItem* TechnicalSupport1 = nullptr;
    ui::TMenuItem* About1 = nullptr;

    void FormCreate(ui::TObject* Sender);
    void Exit1Click(ui::TObject* Sender);
    // Help, About: the program's name, version, purpose and licence, and the Qt version.
    void About1Click(ui::TObject* Sender);
    // Starts the run on the MX-4820 found while the cards were listed; the button then reads "Stop".
    void StartButtonClick(ui::TObject* Sender);
    void StopButtonClick(ui::TObject* Sender);
    // The supporter's questions: a line for each card, and one input of the card. The first
    // MX-4820 among the cards is the one that a run reads, and enables Start.
    std::string GetCardString(ui::TObject* Sender, int32_t CardIndex);
    std::string GetCalibString(ui::TObject* Sender, uint8_t Channel, bool& ItsAllBad);

protected:
    void Loaded() override;
    // The table shows its voltages in the range now chosen.
    void ADRangeChanged() override;

private:
    void RegisterHandlers();

    // The card that a run reads.
    std::optional<int32_t> FCard;
};

} // namespace cardcheck

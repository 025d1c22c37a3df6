#pragma once
// CardCheck's one window: the photograph of the card under the setup frame's header, the
// frame's list of installed cards (File > DisplayPCI), and a panel that reads the sixteen A/D
// inputs of the first MX-4820 ten times a second while it runs.

#include "SetupCtrls/BoardView/BoardImage.h"
#include "SetupCtrls/Frame/SetupSupporter.h"
#include "ui/controls/Button.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/GroupBox.h"
#include "ui/controls/Label.h"
#include "ui/core/Form.h"
#include "ui/core/MenuItem.h"

#include <cstdint>
#include <optional>
#include <string>

namespace cardcheck {

class TCheckForm : public ui::TForm {
public:
    // Reads the stored form CheckForm.form; throws ui::EReadError naming the line of a fault.
    explicit TCheckForm(ui::TComponent* AOwner);
    UI_CLASS(TCheckForm, ui::TForm)

    setupctrls::TBoardImage* BoardImage1 = nullptr;
    ui::TGroupBox* InputBox = nullptr;
    ui::TComboBox* ChannelBox = nullptr;
    ui::TButton* StartButton = nullptr;
    ui::TLabel* StartHint = nullptr;
    ui::TMainMenu* MainMenu1 = nullptr;
    ui::TMenuItem* File1 = nullptr;
    ui::TMenuItem* Exit1 = nullptr;
    ui::TMenuItem* Help1 = nullptr;
    ui::TMenuItem* Howtousethisprogram1 = nullptr;
    ui::TMenuItem* TechnicalSupport1 = nullptr;
    setupctrls::TSetupSupporter* SetSup = nullptr;

    void FormCreate(ui::TObject* Sender);
    void Exit1Click(ui::TObject* Sender);
    void Howtousethisprogram1Click(ui::TObject* Sender);
    void TechnicalSupport1Click(ui::TObject* Sender);
    // Start looks for the first MX-4820 and starts the run; the button then reads "Stop".
    void StartButtonClick(ui::TObject* Sender);
    void StopButtonClick(ui::TObject* Sender);
    // The supporter's questions: a line for each card, and one input of the card.
    std::string GetCardString(ui::TObject* Sender, int32_t CardIndex);
    std::string GetCalibString(ui::TObject* Sender, uint8_t Channel, bool& ItsAllBad);

protected:
    void Loaded() override;

private:
    // The card that the run reads, found when it starts.
    std::optional<int32_t> FCard;
};

} // namespace cardcheck

#pragma once
// The main form of Settings for the MX-4820: the photograph of the card and the menus.

#include "SetupCtrls/BoardView/BoardImage.h"
#include "ui/core/Form.h"
#include "ui/core/MenuItem.h"

namespace settings {

// Registers what the stored main form is made of: the setup controls and the JPEG format of
// its photograph. Runs before the first TMainForm is created.
void RegisterFormClasses();

class TMainForm : public ui::TForm {
public:
    // Loads the stored form; throws ui::EReadError if it cannot be read.
    explicit TMainForm(ui::TComponent* AOwner);
    UI_CLASS(TMainForm, ui::TForm)

    setupctrls::TBoardImage* BoardImage1;
    ui::TMainMenu* MainMenu1;
    ui::TMenuItem* File1;
    ui::TMenuItem* Exit2;
    ui::TMenuItem* Help1;
    ui::TMenuItem* Howtousethisprogram1;
    ui::TMenuItem* TechnicalSupport1;

    // File, Exit: closing the main form ends the program.
    void Exit2Click(ui::TObject* Sender);

private:
    void BindComponents();
};

} // namespace settings

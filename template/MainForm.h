#pragma once
// The main form of Settings for the MX-4820: the photograph of the card and the menus.

#include "SetupCtrls/BoardView/BoardImage.h"
#include "ui/core/Form.h"
#include "ui/core/MenuItem.h"

namespace settings {

class TMainForm : public ui::TForm {
public:
    // Loads the stored form; throws ui::EReadError if it cannot be read.
    explicit TMainForm(ui::TComponent* AOwner);
    UI_CLASS(TMainForm, ui::TForm)

    setupctrls::TBoardImage* BoardImage1 = nullptr;
    ui::TMainMenu* MainMenu1 = nullptr;
    ui::TMenuItem* File1 = nullptr;
    ui::TMenuItem* Exit2 = nullptr;
    ui::TMenuItem* Help1 = nullptr;
    ui::TMenuItem* Howtousethisprogram1 = nullptr;
    ui::TMenuItem* TechnicalSupport1 = nullptr;

    // File, Exit: closing the main form ends the program.
    void Exit2Click(ui::TObject* Sender);

protected:
    // Looks each named component up once, before OnCreate fires; a stored form that lacks one
    // fails here, by name.
    void Loaded() override;
};

} // namespace settings

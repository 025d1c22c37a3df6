#pragma once
// The main form of Settings for the MX-4820: the board view of the card (the photograph with
// its highlight circles, the option panels and their logic), the menus and the setup frame.

#include "template/CardSetupForm.h"
#include "ui/core/MenuItem.h"

namespace cardtemplate {

class TMainForm : public TCardSetupForm {
public:
    // Loads the stored form; throws ui::EReadError if it cannot be read.
    explicit TMainForm(ui::TComponent* AOwner);
    UI_CLASS(TMainForm, TCardSetupForm)

    ui::TMainMenu* MainMenu1 = nullptr;
    ui::TMenuItem* File1 = nullptr;
    ui::TMenuItem* SaveJumperSheet1 = nullptr;
    ui::TMenuItem* PrintJumperSheet1 = nullptr;
    ui::TMenuItem* Exit2 = nullptr;
    ui::TMenuItem* Help1 = nullptr;
    ui::TMenuItem* Howtousethisprogram1 = nullptr;
    ui::TMenuItem* TechnicalSupport1 = nullptr;
    ui::TMenuItem* About1 = nullptr;

    // The frame: the supporter builds it at the first idle moment.
    void FormCreate(ui::TObject* Sender);
    // File, Exit: closing the main form ends the program.
    void Exit2Click(ui::TObject* Sender);
    // Help, About: the program's name, version, purpose and licence, and the Qt version.
    void About1Click(ui::TObject* Sender);

protected:
    // Looks each named component up once, before OnCreate fires; a stored form that lacks one
    // fails here, by name.
    void Loaded() override;

private:
    void RegisterHandlers();
};

} // namespace cardtemplate

/*
 * Completes the board view with the menus and the setup frame, and loads the stored form. The
 * order in the constructor matters: the base class registers its controls and handlers, this class
 * adds its own, and the form is read last.
 */
#include "template/MainForm.h"

#include "ui/core/ProgramInfo.h"
#include "ui/forms/FormReader.h"

namespace cardtemplate {

using ui::TObject;

TMainForm::TMainForm(ui::TComponent* AOwner) : TCardSetupForm(AOwner) {
    RegisterHandlers();
    ReadForm(*this, "MainForm.form");
}

// The help handlers receive a function that returns SetSup rather than the pointer itself, which
// is still null at this point.
void TMainForm::RegisterHandlers() {
    RegisterHandler("FormCreate", &TMainForm::FormCreate);
    RegisterHandler("Exit2Click", &TMainForm::Exit2Click);
    RegisterHandler("About1Click", &TMainForm::About1Click);
    // Help's other entries show the frame's windows.
    for (auto& [name, handler] : setupctrls::HelpMenuHandlers([this] { return SetSup; }))
        RegisterHandler(name, std::move(handler));
}

void TMainForm::Loaded() {
    TCardSetupForm::Loaded();
    UI_BIND(MainMenu1);
    UI_BIND(File1);
    UI_BIND(SaveJumperSheet1);
    UI_BIND(PrintJumperSheet1);
    UI_BIND(Exit2);
    UI_BIND(Help1);
    UI_BIND(Howtousethisprogram1);
    UI_BIND(TechnicalSupport1);
    UI_BIND(About1);
}

// The frame ------------------------------------------------------------------------------

void TMainForm::FormCreate(TObject*) {
    setupctrls::HookFirstIdle(SetSup);
}

void TMainForm::Exit2Click(TObject*) {
    Close();
}

void TMainForm::About1Click(TObject*) {
    ui::ShowAboutBox();
}

} // namespace cardtemplate

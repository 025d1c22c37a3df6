#include "template/MainForm.h"

#include "SetupCtrls/Frame/HelpForm.h"
#include "SetupCtrls/Frame/TechForm.h"
#include "ui/core/Application.h"
#include "ui/core/ProgramInfo.h"
#include "ui/forms/FormReader.h"

namespace cardtemplate {

using ui::TObject;

TMainForm::TMainForm(ui::TComponent* AOwner) : TCardSetupForm(AOwner) {
    RegisterHandlers();
    ReadForm(*this, "MainForm.form");
}

void TMainForm::RegisterHandlers() {
    RegisterHandler("FormCreate", &TMainForm::FormCreate);
    RegisterHandler("Exit2Click", &TMainForm::Exit2Click);
    RegisterHandler("Howtousethisprogram1Click", &TMainForm::Howtousethisprogram1Click);
    RegisterHandler("TechnicalSupport1Click", &TMainForm::TechnicalSupport1Click);
    RegisterHandler("About1Click", &TMainForm::About1Click);
}

void TMainForm::Loaded() {
    TCardSetupForm::Loaded();
    UI_BIND(MainMenu1);
    UI_BIND(File1);
    UI_BIND(Exit2);
    UI_BIND(Help1);
    UI_BIND(Howtousethisprogram1);
    UI_BIND(TechnicalSupport1);
    UI_BIND(About1);
    UI_BIND(SetSup);
}

// The frame ------------------------------------------------------------------------------

void TMainForm::FormCreate(TObject*) {
    setupctrls::HookFirstIdle(SetSup);
}

void TMainForm::Exit2Click(TObject*) {
    Close();
}

void TMainForm::Howtousethisprogram1Click(TObject* Sender) {
    SetSup->ShowHelpForm(Sender);
}

void TMainForm::TechnicalSupport1Click(TObject* Sender) {
    SetSup->ShowTechForm(Sender);
}

void TMainForm::About1Click(TObject*) {
    ui::ShowAboutBox();
}

} // namespace cardtemplate

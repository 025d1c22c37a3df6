#include "template/MainForm.h"

#include "SetupCtrls/Registration.h"
#include "ui/graphics/JPEGImage.h"

namespace settings {

void RegisterFormClasses() {
    setupctrls::RegisterSetupCtrls();
    ui::RegisterJPEGFormat();
}

TMainForm::TMainForm(ui::TComponent* AOwner) : ui::TForm(AOwner) {
    RegisterHandler("Exit2Click", &TMainForm::Exit2Click);
    ReadForm("MainForm.form");
    BindComponents();
}

// Each named component is looked up once; a stored form that lacks one fails here, by name.
void TMainForm::BindComponents() {
    BoardImage1 = FindRequired<setupctrls::TBoardImage>("BoardImage1");
    MainMenu1 = FindRequired<ui::TMainMenu>("MainMenu1");
    File1 = FindRequired<ui::TMenuItem>("File1");
    Exit2 = FindRequired<ui::TMenuItem>("Exit2");
    Help1 = FindRequired<ui::TMenuItem>("Help1");
    Howtousethisprogram1 = FindRequired<ui::TMenuItem>("Howtousethisprogram1");
    TechnicalSupport1 = FindRequired<ui::TMenuItem>("TechnicalSupport1");
}

void TMainForm::Exit2Click(ui::TObject*) {
    Close();
}

} // namespace settings

#include "template/MainForm.h"

#include "SetupCtrls/Registration.h"
#include "ui/forms/Registration.h"
#include "ui/graphics/JPEGImage.h"

namespace settings {

namespace {

// What the stored main form is made of besides the layer's classes: the setup controls, and
// the JPEG format of the photograph, which is decoded while the form loads.
void RegisterFormClasses() {
    setupctrls::RegisterSetupCtrls();
    ui::RegisterJPEGFormat();
}

} // namespace

TMainForm::TMainForm(ui::TComponent* AOwner) : ui::TForm(AOwner) {
    ui::RegisterOnce<RegisterFormClasses>();
    RegisterHandler("Exit2Click", &TMainForm::Exit2Click);
    ReadForm("MainForm.form");
}

void TMainForm::Loaded() {
    ui::TForm::Loaded();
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

#include "template/MainForm.h"

#include "SetupCtrls/Frame/JumperSheet.h"
#include "ui/base/Exception.h"
#include "ui/core/Application.h"
#include "ui/core/ProgramInfo.h"
#include "ui/core/SaveDialog.h"
#include "ui/forms/FormReader.h"

namespace cardtemplate {

using ui::TObject;

TMainForm::TMainForm(ui::TComponent* AOwner) : TCardSetupForm(AOwner) {
    RegisterHandlers();
    ReadForm(*this, "MainForm.form");
}

void TMainForm::RegisterHandlers() {
    RegisterHandler("FormCreate", &TMainForm::FormCreate);
    RegisterHandler("SaveJumperSheet1Click", &TMainForm::SaveJumperSheet1Click);
    RegisterHandler("Exit2Click", &TMainForm::Exit2Click);
    RegisterHandler("About1Click", &TMainForm::About1Click);
    // Help's other entries show the frame's windows.
    for (auto& [name, handler] : setupctrls::HelpMenuHandlers(SetSup))
        RegisterHandler(name, std::move(handler));
}

void TMainForm::Loaded() {
    TCardSetupForm::Loaded();
    UI_BIND(MainMenu1);
    UI_BIND(File1);
    UI_BIND(SaveJumperSheet1);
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

void TMainForm::About1Click(TObject*) {
    ui::ShowAboutBox();
}

// The jumper sheet ------------------------------------------------------------------------

void TMainForm::SaveJumperSheet1Click(TObject*) {
    const std::string path = ui::PromptForSaveFileName("Save Jumper Sheet", "PDF files (*.pdf)", "pdf");
    if (!path.empty())
        SaveJumperSheet(path);
}

void TMainForm::SaveJumperSheet(const std::string& path) {
    const ui::TProgramInfo& program = ui::Application->ProgramInfo();
    try {
        setupctrls::WriteJumperSheet(
            *BoardImage1, {SetSup->CardNameA() + " jumper settings", program.Name + " " + program.Version},
            path);
    } catch (const ui::Exception& e) {
        ui::Application->MessageBox(e.Message(), "Save Jumper Sheet", ui::MB_OK | ui::MB_ICONERROR);
    }
}

} // namespace cardtemplate

#include "FuzzForm.h"

#include "DAC/Main.h"
#include "SetupCtrls/Registration.h"
#include "examples/CardCheck/InputTable.h"
#include "template/MainForm.h"
#include "ui/base/Exception.h"
#include "ui/core/Application.h"
#include "ui/forms/FormReader.h"
#include "ui/start/Start.h"

#include <cstdlib>
#include <string>

namespace fuzz {

TMainForm::TMainForm(ui::TComponent* AOwner) : ui::TForm(AOwner) {
    for (const char* name : {"FormCreate", "FormActivate", "InitializeClick", "AddressListChange",
                             "ExitButtonClick", "GroupBitsClick", "ValueChange", "Exit2Click"})
        RegisterHandler(name, &TMainForm::Ignore);
}

void TMainForm::Ignore(ui::TObject*) {}

void StartApplication(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ui::Start(*argc, *argv);
    ui::Application->SetMessageBoxFunction(
        [](const std::string&, const std::string&, int) { return ui::IDOK; });
    // What the Settings and CardCheck forms are made of besides the layer.
    setupctrls::RegisterSetupCtrls();
    cardcheck::RegisterInputTable();
    // The DAC's form class registers itself when it is first made; a stored form may name it.
    ui::TPublish<Main::TMainForm>();
}

std::unique_ptr<TMainForm> ReadForm(const uint8_t* data, size_t size) {
    auto form = std::make_unique<TMainForm>(nullptr);
    try {
        ui::TFormReader(std::string(reinterpret_cast<const char*>(data), size), "fuzz.form").ReadInto(*form);
    } catch (const ui::Exception&) {
        return nullptr;
    }
    return form;
}

} // namespace fuzz

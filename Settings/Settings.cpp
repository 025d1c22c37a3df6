// Settings: the jumper-setup assistant for the MX-4820.

#include "SetupCtrls/Registration.h"
#include "template/MainForm.h"
#include "ui/Application.h"
#include "ui/Exception.h"
#include "ui/JPEGImage.h"

#include <cstdio>

int main(int argc, char** argv) {
    using ui::Application;
    Application->Initialize(argc, argv);
    setupctrls::RegisterSetupCtrls();
    // The photograph is decoded while the main form loads.
    ui::RegisterJPEGFormat();
    settings::TMainForm* MainForm = nullptr;
    try {
        Application->CreateForm(MainForm);
    } catch (const ui::Exception& e) {
        std::fprintf(stderr, "Settings: %s\n", e.what());
        Application->MessageBox(e.Message(), "Setup", ui::MB_OK | ui::MB_ICONERROR);
        return 1;
    }
    Application->Run();
    return 0;
}

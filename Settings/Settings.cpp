// Settings: the jumper-setup assistant for the MX-4820.

#include "template/MainForm.h"
#include "ui/core/Application.h"
#include "ui/core/Exception.h"

#include <cstdio>

int main(int argc, char** argv) {
    using ui::Application;
    Application->Initialize(argc, argv);
    // The photograph is decoded while the main form loads, so its format comes first.
    settings::RegisterFormClasses();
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

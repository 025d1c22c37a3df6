// DAC: a sample program for the MX-4820's D/A converters. It links the driver library at
// load time and does not start without it.

#include "DAC/Main.h"
#include "ui/core/Application.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    using ui::Application;
    Application->Initialize(argc, argv);
    try {
        Application->CreateForm(Main::MainForm);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "DAC: %s\n", e.what());
        Application->MessageBox(e.what(), "DAC", ui::MB_OK | ui::MB_ICONERROR);
        return 1;
    }
    Application->Run();
    return 0;
}

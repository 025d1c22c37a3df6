// Starts Settings exactly as the program does, prints "painted" once the help window that the
// setup frame opens by itself has been drawn for the first time, and ends. The start
// benchmark times it.

#include "template/MainForm.h"
#include "ui/core/Application.h"
#include "ui/start/Start.h"
#include "ui/testing/PaintWatch.h"

#include <cstdio>

int main(int argc, char** argv) {
    using ui::Application;
    ui::Start(argc, argv);
    ui::testing::WhenWindowFirstPainted("Instructions for Settings utility", [] {
        std::puts("painted");
        std::fflush(stdout);
        Application->Terminate();
    });
    cardtemplate::TMainForm* MainForm = nullptr;
    Application->CreateForm(MainForm);
    Application->Run();
    return 0;
}

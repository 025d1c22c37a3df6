// Starts Settings' main form exactly as the program does, prints "painted" once the
// photograph has been drawn for the first time, and ends. The start benchmark times it.

#include "template/MainForm.h"
#include "ui/core/Application.h"
#include "ui/start/Start.h"

#include <cstdio>

int main(int argc, char** argv) {
    using ui::Application;
    ui::Start(argc, argv);
    cardtemplate::TMainForm* MainForm = nullptr;
    Application->CreateForm(MainForm);
    Application->OnIdle = [MainForm](ui::TObject*, bool&) {
        if (!MainForm->BoardImage1->PositionKnown())
            return;
        std::puts("painted");
        std::fflush(stdout);
        Application->Terminate();
    };
    Application->Run();
    return 0;
}

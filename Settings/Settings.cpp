// Settings: the jumper-setup assistant for the MX-4820.

#include "ProjectInfo.h"
#include "template/MainForm.h"
#include "ui/start/Program.h"

// Hands the program's description and a null main-form pointer to ui::RunProgram, whose result
// becomes the exit code.
int main(int argc, char** argv) {
    // Local to main, so it stays valid for the whole RunProgram call.
    cardtemplate::TMainForm* MainForm = nullptr;
    const ui::TProgramInfo info{
        "MX-4820 Settings", mx4820::Version, "Jumper set-up assistant for the MX-4820 analog I/O card",
        mx4820::Licence,    "Setup",         "mx4820.svg"};
    return ui::RunProgram(argc, argv, info, MainForm);
}

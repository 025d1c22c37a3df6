// Settings: the jumper-setup assistant for the MX-4820.

#include "template/MainForm.h"
#include "ui/start/Program.h"

int main(int argc, char** argv) {
    cardtemplate::TMainForm* MainForm = nullptr;
    return ui::RunProgram(argc, argv, "Setup", MainForm);
}

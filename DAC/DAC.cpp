// DAC: a sample program for the MX-4820's D/A converters. It links the driver library at
// load time and does not start without it.

#include "DAC/Main.h"
#include "ui/start/Program.h"

int main(int argc, char** argv) {
    return ui::RunProgram(argc, argv, "DAC", Main::MainForm);
}

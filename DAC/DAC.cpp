// DAC: a sample program for the MX-4820's D/A converters. It links the driver library at
// load time and does not start without it.

#include "DAC/Main.h"
#include "ProjectInfo.h"
#include "ui/start/Program.h"

int main(int argc, char** argv) {
    const ui::TProgramInfo info{
        "MX-4820 DAC",   mx4820::Version, "D/A converter sample for the MX-4820 analog I/O card",
        mx4820::Licence, "DAC",           "mx4820.svg"};
    return ui::RunProgram(argc, argv, info, Main::MainForm);
}

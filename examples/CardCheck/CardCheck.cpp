// CardCheck: sets up the MX-4820 with Settings' board view, lists the installed cards and reads
// the sixteen A/D inputs of the first.

#include "ProjectInfo.h"
#include "examples/CardCheck/CheckForm.h"
#include "ui/start/Program.h"

int main(int argc, char** argv) {
    cardcheck::TCheckForm* CheckForm = nullptr;
    const ui::TProgramInfo info{"MX-4820 Card Check",
                                mx4820::Version,
                                "Jumper set-up and A/D input check for the MX-4820 analog I/O card",
                                mx4820::Licence,
                                "Card Check",
                                "mx4820.svg"};
    return ui::RunProgram(argc, argv, info, CheckForm);
}

// CardCheck: lists the installed MX-4820 cards and reads their sixteen A/D inputs.

#include "examples/CardCheck/CheckForm.h"
#include "ui/start/Program.h"

int main(int argc, char** argv) {
    cardcheck::TCheckForm* CheckForm = nullptr;
    return ui::RunProgram(argc, argv, "Card Check", CheckForm);
}

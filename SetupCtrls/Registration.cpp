/*
 * Registers the setup controls by calling each subsystem's function in turn.
 */
#include "SetupCtrls/Registration.h"

namespace setupctrls {

void RegisterSetupCtrls() {
    RegisterBoardView();
    RegisterOptionControls();
    RegisterSetupFrame();
}

} // namespace setupctrls

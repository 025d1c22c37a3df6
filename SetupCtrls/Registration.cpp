#include "SetupCtrls/Registration.h"

namespace setupctrls {

void RegisterSetupCtrls() {
    RegisterBoardView();
    RegisterOptionControls();
}

} // namespace setupctrls

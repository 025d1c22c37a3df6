#pragma once
// Registration of the setup controls for stored forms, one function per subsystem.

namespace setupctrls {

// The board image (and, with it, what stands on the board), and the JPEG format of its
// photograph.
void RegisterBoardView();
// The radio panel and the drawn jumpers.
void RegisterOptionControls();
// The setup frame: the setup supporter.
void RegisterSetupFrame();
// All of the above.
void RegisterSetupCtrls();

} // namespace setupctrls

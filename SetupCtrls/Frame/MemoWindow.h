#pragma once
// What the support window and the card list share: a read-only memo with a Close button below.

#include "ui/controls/Button.h"
#include "ui/controls/Memo.h"
#include "ui/core/Form.h"

namespace setupctrls {

// Makes a read-only memo at (8, 8), 305 × 89, and below it a Close button 73 × 25 at
// (closeLeft, 105) that Esc presses; the window is then fitted to them, the memo anchored to
// every edge and the button to the bottom.
void BuildMemoWindow(ui::TCustomForm& form, const char* memoName, ui::TMemo*& memo, ui::TButton*& close,
                     int closeLeft, ui::TNotifyEvent onClose);

} // namespace setupctrls

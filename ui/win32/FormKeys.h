#pragma once
// The keys that a form's window answers before the window with the focus sees them, as the system's
// dialogs do, though the layer keeps no dialog of the system's: the shortcuts of its menu, and Alt
// with a letter that a button, a group box or a radio button marks in its caption with '&'. Alt with
// another letter goes on to the menu bar.

#include "ui/win32/WinApi.h"

namespace ui::win32 {

// Whether the message is such a key of the form that its window is in, now answered.
bool TakeFormKey(const MSG& msg);

} // namespace ui::win32

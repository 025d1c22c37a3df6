#pragma once
// What every modal dialog the layer opens (a message box, the save and print dialogs) needs
// before it shows.

class QWidget;

namespace ui::qt {

// A dialog opened while one of the program's windows stays on top (the help window, a popup)
// would open beneath that window, where the pointer cannot reach it. It then stays on top too,
// and shows above them as the newest such window.
void KeepAboveWindowsOnTop(QWidget& dialog);

} // namespace ui::qt

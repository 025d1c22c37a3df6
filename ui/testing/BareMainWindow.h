#pragma once
// What the bare Qt probes share: a window like Settings' main window, with its menu bar.

class QWidget;

namespace ui::testing {

// Gives window the menu bar of Settings' main window and client below it, and shows it
// maximised from the restored size of Settings' main window.
void ShowBareMainWindow(QWidget& window, QWidget* client);

} // namespace ui::testing

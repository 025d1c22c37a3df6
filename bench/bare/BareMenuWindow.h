#pragma once
// A window like Settings' main window: its menu bar above the client, and its restored size.

#include <QWidget>

namespace ui::testing {

// Gives window the menu bar of Settings' main window and client below it, not yet shown.
void SetUpBareMainWindow(QWidget& window, QWidget* client);

} // namespace ui::testing

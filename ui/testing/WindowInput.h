#pragma once
// Input through the window system, as the keyboard's arrives: Qt hands it to the window's
// focused widget after its shortcut and event-filter stages. Shared by the test support and
// the bare Qt programs, so that both sides of a benchmark get their input the same way.

#include <string>

class QWidget;

namespace ui::testing {

// A key press and release ("Right", "PgUp", "Ctrl+A") on the window that holds the widget.
void SendKeyToWindow(QWidget* widget, const std::string& key);

} // namespace ui::testing

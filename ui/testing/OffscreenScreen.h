#pragma once
// The screen of Qt's off-screen platform, for programs that measure how painting scales with
// the size of a maximised window.

namespace ui::testing {

// Makes the off-screen platform offer one screen of the given size; call it before the
// application object starts.
void UseOffscreenScreen(int width, int height);

} // namespace ui::testing

#pragma once

namespace ui {

// Registers the standard controls (labels, buttons, lists, ...) and their published
// properties for stored forms; safe to call more than once.
void RegisterStandardControls();

} // namespace ui

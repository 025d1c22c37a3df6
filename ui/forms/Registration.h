#pragma once

namespace ui {

// Registers the layer's classes and their published properties for stored forms. Called
// by TApplication::Initialize; safe to call more than once.
void RegisterStandardClasses();
// The standard controls' part of it (labels, buttons, lists, ...).
void RegisterStandardControls();

} // namespace ui

#pragma once
// The start of the layer, called once by whatever uses it (a program, the tests, a fuzz
// target, a benchmark) before it makes a component.

namespace ui {

// Registers the layer's classes and their published properties for stored forms, then starts
// the application. argc stays referenced while the application lives.
void Start(int& argc, char** argv);

} // namespace ui

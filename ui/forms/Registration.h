#pragma once

namespace ui {

// Registers the component core's classes (components, controls, panels, forms, menus) and the
// font with their published properties for stored forms; safe to call more than once.
void RegisterCoreClasses();

// Runs Register once per process. A form class calls it before it reads its stored form, with
// the function that registers what that form is made of beyond the layer's standard classes
// (component packages, picture formats), so that whatever creates the form (a program, a test,
// a benchmark) finds them registered. The form class itself is not registered: it publishes
// nothing of its own, and no stored form may create it.
template <void (*Register)()> void RegisterOnce() {
    static const bool registered = (Register(), true);
    (void)registered;
}

} // namespace ui

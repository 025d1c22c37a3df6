#pragma once
// The Qt widgets behind the layer's controls, for the tests that look at what Qt shows.

#include <memory>

class QWidget;

namespace ui {
class TWinControl;
}

namespace ui::testing {

// The control's window, and the window that holds its children (a form's client area); nullptr
// while it has none.
QWidget* WidgetOf(const TWinControl* control);
QWidget* ClientWidgetOf(const TWinControl* control);
template <class C> QWidget* WidgetOf(const std::unique_ptr<C>& control) {
    return WidgetOf(control.get());
}
template <class C> QWidget* ClientWidgetOf(const std::unique_ptr<C>& control) {
    return ClientWidgetOf(control.get());
}

} // namespace ui::testing

/*
 * Resolves a control to its Qt widgets by handing its window handle to the qt namespace's lookups.
 */
#include "ui/testing/Widgets.h"

#include "ui/core/WinControl.h"
#include "ui/qt/NativeWidget.h"

namespace ui::testing {

QWidget* WidgetOf(const TWinControl* control) {
    return qt::WidgetOf(control->Handle());
}

QWidget* ClientWidgetOf(const TWinControl* control) {
    return qt::ClientWidgetOf(control->Handle());
}

} // namespace ui::testing

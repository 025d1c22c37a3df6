/*
 * Looks for a visible top-level window other than the dialog that stays on top, and if there is
 * one gives the dialog the same flag.
 */
#include "ui/qt/ModalDialog.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace ui::qt {

void KeepAboveWindowsOnTop(QWidget& dialog) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    const bool anyOnTop = std::ranges::any_of(windows, [&](const QWidget* window) {
        return window != &dialog && window->isVisible() &&
               window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
    if (anyOnTop)
        dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
}

} // namespace ui::qt

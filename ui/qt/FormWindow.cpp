#include "ui/qt/FormWindow.h"

#include "ui/core/Form.h"
#include "ui/qt/EventBridge.h"

#include <QCloseEvent>

namespace ui::qt {

FormWindow::FormWindow(TCustomForm* form) : FForm(form) {}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The form decides: hide, stay, or end the program.
    event->ignore();
    Guarded([&] { FForm->WindowCloseRequested(); });
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        Guarded([&] { FForm->WindowActivationChanged(isActiveWindow()); });
    else if (event->type() == QEvent::WindowStateChange)
        Guarded([&] { FForm->WindowMovedOrResized(); });
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    Guarded([&] { FForm->WindowMovedOrResized(); });
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Guarded([&] { FForm->WindowMovedOrResized(); });
}

void FormWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Guarded([&] { FForm->WindowShown(true); });
}

void FormWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    Guarded([&] { FForm->WindowShown(false); });
}

} // namespace ui::qt

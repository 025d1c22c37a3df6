#include "ui/qt/FormWindow.h"

#include "ui/qt/Guarded.h"
#include "ui/qt/WindowPeer.h"

#include <QCloseEvent>

namespace ui::qt {

FormWindow::FormWindow(TWindowPeer* form) : FForm(form) {}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The form decides: hide, stay, or end the program.
    event->ignore();
    Guarded([&] { FForm->CloseRequested(); });
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        Guarded([&] { FForm->ActivationChanged(isActiveWindow()); });
    else if (event->type() == QEvent::WindowStateChange)
        Guarded([&] { FForm->FrameChanged(); });
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    Guarded([&] { FForm->FrameChanged(); });
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Guarded([&] { FForm->FrameChanged(); });
}

void FormWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Guarded([&] { FForm->ShownChanged(true); });
}

void FormWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    Guarded([&] { FForm->ShownChanged(false); });
}

} // namespace ui::qt

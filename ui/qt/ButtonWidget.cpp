#include "ui/qt/ButtonWidget.h"

#include <QKeyEvent>

namespace ui::qt {

ButtonWidget::ButtonWidget(TWindowPeer* peer, QWidget* parent) : Host<QPushButton>(peer, parent) {
    // As in a dialog, a button that has the focus is pressed by Enter too.
    setAutoDefault(true);
}

void ButtonWidget::SetRoles(bool isDefault, bool isCancel) {
    FDefault = isDefault;
    FCancel = isCancel;
    setDefault(isDefault);
    WatchWindow();
}

void ButtonWidget::WatchWindow() {
    QWidget* target = FDefault || FCancel ? window() : nullptr;
    if (target == FWatched)
        return;
    if (FWatched)
        FWatched->removeEventFilter(this);
    FWatched = target;
    if (FWatched)
        FWatched->installEventFilter(this);
}

// The button may come into another window with its own parent, or with a panel that holds it;
// either way it shows there before Enter or Escape can reach it.
bool ButtonWidget::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)
        WatchWindow();
    return Host<QPushButton>::event(event);
}

bool ButtonWidget::PressesFor(int key) const {
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    return ((enter && FDefault) || (key == Qt::Key_Escape && FCancel)) && isVisible() && isEnabled();
}

// A key press reaches the window's own filters only when the widget with the focus and
// every widget between it and the window have let it pass.
bool ButtonWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FWatched && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (PressesFor(key->key())) {
                click();
                return true;
            }
        }
    }
    return Host<QPushButton>::eventFilter(watched, event);
}

} // namespace ui::qt

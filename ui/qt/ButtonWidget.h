#pragma once
// The push button behind a TButton. A default button is pressed by Enter and a cancel
// button by Escape anywhere in its window, unless the control with the focus uses the key
// itself (another button presses itself, a memo starts a new line): the button watches the
// keys that reach its window unused.

#include "ui/qt/Surface.h"

#include <QPointer>
#include <QPushButton>

namespace ui::qt {

class ButtonWidget : public Host<QPushButton> {
public:
    ButtonWidget(TWindowPeer* peer, QWidget* parent);

    void SetRoles(bool isDefault, bool isCancel);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Watches the window that holds the button now, while it has a role.
    void WatchWindow();
    bool PressesFor(int key) const;

    bool FDefault = false;
    bool FCancel = false;
    QPointer<QWidget> FWatched;
};

} // namespace ui::qt

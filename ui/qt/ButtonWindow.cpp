/*
 * Ties a control's button to its ButtonWidget: captions and roles pass inward, and clicks come
 * back out through Guarded.
 */
#include "ui/qt/ButtonWindow.h"

#include "ui/qt/Guarded.h"
#include "ui/qt/QtConvert.h"

namespace ui::qt {

ButtonWindow::ButtonWindow(TWindowPeer& peer, QWidget* parent, std::function<void()> clicked)
    : NativeWidget(new ButtonWidget(&peer, parent), peer) {
    // The handler moves into the connection, which then keeps it alive.
    QObject::connect(Button(), &QPushButton::clicked, [clicked = std::move(clicked)] { Guarded(clicked); });
}

void ButtonWindow::SetCaption(const std::string& caption) {
    Button()->setText(ToQString(caption));
}

void ButtonWindow::SetRoles(bool isDefault, bool isCancel) {
    Button()->SetRoles(isDefault, isCancel);
}

} // namespace ui::qt

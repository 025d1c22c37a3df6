#include "ui/controls/StatusBar.h"

#include "ui/qt/QtConvert.h"
#include "ui/qt/Surface.h"

#include <QStatusBar>

namespace ui {

TStatusBar::TStatusBar(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, 150, 19);
    SetAlign(TAlign::alBottom);
}

QWidget* TStatusBar::CreateWidget(QWidget* parentWidget) {
    return new qt::Host<QStatusBar>(Peer(), parentWidget);
}

void TStatusBar::UpdateWidget() {
    TWinControl::UpdateWidget();
    ApplyText();
}

void TStatusBar::SetSimplePanel(bool value) {
    if (!StoreChanged(FSimplePanel, value))
        return;
    ApplyText();
}

void TStatusBar::SetSimpleText(const std::string& value) {
    if (!StoreChanged(FSimpleText, value))
        return;
    ApplyText();
}

void TStatusBar::ApplyText() {
    AccessibleChanged(TAccessibleChange::acName);
    if (!HandleAllocated())
        return;
    auto* bar = static_cast<QStatusBar*>(Widget());
    if (FSimplePanel)
        bar->showMessage(qt::ToQString(FSimpleText));
    else
        bar->clearMessage();
}

} // namespace ui

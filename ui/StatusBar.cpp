/*
 * Shows one line of text in a bar aligned to the bottom. The setters only store a value and call
 * ShowText, which carries the state to the widget if there is one; UpdateWidget calls it too, so
 * values set before the widget existed still appear.
 */
#include "ui/StatusBar.h"

#include "ui/qt/QtConvert.h"
#include "ui/qt/Surface.h"

#include <QStatusBar>

namespace ui {

TStatusBar::TStatusBar(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, 150, 19);
    SetAlign(TAlign::alBottom);
}

QWidget* TStatusBar::CreateWidget(QWidget* parentWidget) {
    return new qt::Host<QStatusBar>(this, parentWidget);
}

void TStatusBar::UpdateWidget() {
    TWinControl::UpdateWidget();
    ShowText();
}

void TStatusBar::SetSimplePanel(bool value) {
    if (value == FSimplePanel)
        return;
    FSimplePanel = value;
    ShowText();
}

void TStatusBar::SetSimpleText(const std::string& value) {
    if (value == FSimpleText)
        return;
    FSimpleText = value;
    ShowText();
}

void TStatusBar::ShowText() {
    if (!HandleAllocated())
        return;
    // The cast relies on CreateWidget having made a QStatusBar host.
    auto* bar = static_cast<QStatusBar*>(Widget());
    if (FSimplePanel)
        bar->showMessage(qt::ToQString(FSimpleText));
    else
        bar->clearMessage();
}

} // namespace ui

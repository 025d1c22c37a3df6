#include "ui/controls/Button.h"
#include "ui/qt/NativeWidget.h"

#include "ui/qt/ButtonWidget.h"
#include "ui/qt/Guarded.h"
#include "ui/qt/QtConvert.h"

namespace ui {

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, 75, 25);
    SetTabStop(true);
}

qt::ButtonWidget* TButton::Button() const {
    return static_cast<qt::ButtonWidget*>(qt::WidgetOf(Handle()));
}

std::unique_ptr<TNativeWindow> TButton::CreateWindowHandle(TNativeWindow* parent) {
    QWidget* parentWidget = qt::ClientWidgetOf(parent);
    auto* button = new qt::ButtonWidget(Peer(), parentWidget);
    QObject::connect(button, &QPushButton::clicked, [this] { qt::Guarded([this] { Click(); }); });
    return std::make_unique<qt::NativeWidget>(button, *Peer());
}

void TButton::ApplyHandle() {
    TWinControl::ApplyHandle();
    Button()->setText(qt::ToQString(Caption()));
    ApplyRoles();
}

void TButton::TextChanged() {
    if (HandleAllocated())
        Button()->setText(qt::ToQString(Caption()));
}

void TButton::SetDefault(bool value) {
    if (!StoreChanged(FDefault, value))
        return;
    ApplyRoles();
}

void TButton::SetCancel(bool value) {
    if (!StoreChanged(FCancel, value))
        return;
    ApplyRoles();
}

void TButton::ApplyRoles() {
    if (HandleAllocated())
        Button()->SetRoles(FDefault, FCancel);
}

} // namespace ui

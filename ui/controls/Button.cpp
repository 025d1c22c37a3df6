/*
 * Carries a button's caption and its Default and Cancel roles to a native window. Changes made
 * before the window exists stay in the fields, and ApplyHandle sends them over.
 */
#include "ui/controls/Button.h"

namespace ui {

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, 75, 25);
    SetTabStop(true);
}

std::unique_ptr<TNativeWindow> TButton::CreateWindowHandle(TNativeWindow* parent) {
    // The callback holds a bare this, so the window must not call it once the button is gone.
    return FWindow.Keep(ControlsBackend().NewButton(*Peer(), parent, [this] { Click(); }));
}

void TButton::ApplyHandle() {
    TWinControl::ApplyHandle();
    Window()->SetCaption(Caption());
    ApplyRoles();
}

void TButton::TextChanged() {
    if (HandleAllocated())
        Window()->SetCaption(Caption());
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
        Window()->SetRoles(FDefault, FCancel);
}

} // namespace ui

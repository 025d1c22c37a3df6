/*
 * Holds the panels and the simple text of a status bar and sends them to its native window.
 * Changes made before the window exists are only stored, and ApplyHandle sends them once it does.
 * Panels call back into ApplyPanels when they change, which resends the whole list.
 */
#include "ui/controls/StatusBar.h"

#include "ui/base/Exception.h"

namespace ui {

TStatusBar::TStatusBar(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, 150, 19);
    SetAlign(TAlign::alBottom);
}

std::unique_ptr<TNativeWindow> TStatusBar::CreateWindowHandle(TNativeWindow* parent) {
    return FWindow.Keep(ControlsBackend().NewStatusBar(*Peer(), parent));
}

void TStatusBar::ApplyHandle() {
    TWinControl::ApplyHandle();
    ApplyPanels();
    ApplyText();
}

TStatusPanel* TStatusBar::AddPanel() {
    // Each panel is allocated on its own, so pointers handed out earlier stay valid when the
    // vector grows.
    FPanels.push_back(std::make_unique<TStatusPanel>(*this));
    ApplyPanels();
    return FPanels.back().get();
}

TStatusPanel* TStatusBar::Panels(int index) const {
    if (index < 0 || index >= PanelCount())
        throw EListError("Status panel index out of bounds (" + std::to_string(index) + ")");
    return FPanels[static_cast<size_t>(index)].get();
}

void TStatusBar::ApplyPanels() {
    if (!HandleAllocated())
        return;
    std::vector<TStatusPanelLook> looks;
    for (const auto& panel : FPanels)
        looks.push_back({panel->Text(), panel->Width(), panel->Bevel()});
    Window()->SetPanels(looks);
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
    // No value means panel mode, while an empty string is still simple mode with nothing to show.
    Window()->SetSimpleText(FSimplePanel ? std::optional<std::string>(FSimpleText) : std::nullopt);
}

} // namespace ui

#include "ui/controls/GroupBox.h"

namespace ui {

TGroupBox::TGroupBox(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, 185, 105);
    SetColor(clBtnFace);
    SetParentColor(true);
}

std::unique_ptr<TNativeWindow> TGroupBox::CreateWindowHandle(TNativeWindow* parent) {
    return FWindow.Keep(ControlsBackend().NewGroupBox(*Peer(), *AccessibleSide(), parent,
                                                      [this](int index) { ButtonClicked(index); }));
}

void TGroupBox::ApplyHandle() {
    TWinControl::ApplyHandle();
    Window()->SetCaption(Caption());
    ApplyColor();
}

void TGroupBox::TextChanged() {
    if (HandleAllocated())
        Window()->SetCaption(Caption());
}

void TGroupBox::ColorChanged() {
    ApplyColor();
    TWinControl::ColorChanged();
}

void TGroupBox::FontChanged() {
    TWinControl::FontChanged();
    ApplyColor();
}

// The box fills its area with its colour; the caption and the radio buttons inside draw their
// text in the font's colour.
void TGroupBox::ApplyColor() {
    if (HandleAllocated())
        Window()->SetColors(Color(), Font()->Color());
}

} // namespace ui

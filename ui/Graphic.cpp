#include "ui/Graphic.h"

namespace ui {

void TGraphic::SetTransparent(bool value) {
    if (value == FTransparent)
        return;
    FTransparent = value;
    Changed();
}

void TGraphic::Changed() {
    if (OnChange)
        OnChange(this);
}

} // namespace ui

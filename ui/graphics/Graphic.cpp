/*
 * Passes changes of a graphic to its OnChange handler, if one is set.
 */
#include "ui/graphics/Graphic.h"

namespace ui {

void TGraphic::SetTransparent(bool value) {
    if (!StoreChanged(FTransparent, value))
        return;
    Changed();
}

void TGraphic::Changed() {
    if (OnChange)
        OnChange(this);
}

} // namespace ui

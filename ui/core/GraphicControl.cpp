#include "ui/core/GraphicControl.h"

#include "ui/graphics/Bitmap.h"

namespace ui {

TGraphicControl::TGraphicControl(TComponent* AOwner)
    : TControl(AOwner), FCanvas(std::make_unique<TCanvas>()) {}

TGraphicControl::~TGraphicControl() = default;

void TGraphicControl::PaintOn(TBitmap& bitmap, int x, int y) {
    TPixelBuffer* pixels = bitmap.Canvas()->Target();
    if (!pixels)
        return;
    const TRect clip =
        IntersectRect(Bounds(x, y, Width(), Height()), Rect(0, 0, bitmap.Width(), bitmap.Height()));
    FCanvas->Bind(pixels, {0, 0}, {x, y}, TRegion(clip));
    FCanvas->SetColorScheme(SchemeOn(Color()));
    PaintBound();
    FCanvas->Unbind();
}

// Marked before Paint runs, since a control may be gone when its Paint returns.
void TGraphicControl::PaintBound() {
    FPaintedOnce = true;
    Paint();
}

} // namespace ui

#pragma once
// A control without a window: its parent paints it, after itself, onto its own surface,
// and routes the mouse to it. Its Canvas is the parent's buffer while it paints, so it can
// read back the pixels the parent has just painted beneath it.

#include "ui/core/Control.h"
#include "ui/graphics/Canvas.h"

#include <memory>

namespace ui {

class TBitmap;

class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* AOwner);
    ~TGraphicControl() override;
    UI_CLASS(TGraphicControl, TControl)

    TCanvas* Canvas() const { return FCanvas.get(); }
    // Paints the control onto the bitmap with its top-left corner at (x, y) of the bitmap, at
    // the bitmap's resolution: how a drawn control goes onto a page or into a picture.
    void PaintOn(TBitmap& bitmap, int x, int y);
    // Whether the control has been painted at least once, on its parent or onto a bitmap.
    bool PaintedOnce() const { return FPaintedOnce; }

protected:
    friend class TWinControl;
    virtual void Paint() {}

private:
    // Paints on the canvas as it is bound now; what the layer calls instead of Paint.
    void PaintBound();

    std::unique_ptr<TCanvas> FCanvas;
    bool FPaintedOnce = false;
};

} // namespace ui

#pragma once
// A control without a window: its parent paints it, after itself, onto its own surface,
// and routes the mouse to it. Its Canvas is the parent's buffer while it paints, so it can
// read back the pixels the parent has just painted beneath it.

#include "ui/core/Control.h"
#include "ui/graphics/Canvas.h"

#include <memory>

namespace ui {

class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* AOwner);
    ~TGraphicControl() override;
    UI_CLASS(TGraphicControl, TControl)

    TCanvas* Canvas() const { return FCanvas.get(); }

protected:
    friend class TWinControl;
    virtual void Paint() {}

private:
    std::unique_ptr<TCanvas> FCanvas;
};

} // namespace ui

/*
 * Declares the panel's settings with their accessors, and the painting that turns them into a
 * picture. TPanel adds only its own class identity.
 */
#pragma once
// A windowed container that paints a background in its colour, optional bevels and a
// centred caption.

#include "ui/core/WinControl.h"

namespace ui {

class TCustomPanel : public TWinControl {
public:
    explicit TCustomPanel(TComponent* AOwner);
    UI_CLASS(TCustomPanel, TWinControl)

    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut v);
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut v);
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int v);
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int v);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle v);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment v);
    bool FullRepaint() const { return FFullRepaint; }
    // Only stores the value; unlike the setters above, it asks for no repaint.
    void SetFullRepaint(bool v) { FFullRepaint = v; }

protected:
    void Paint() override;
    std::string DefaultAccessibleName() const override { return SpokenCaption(Caption()); }

private:
    // Changes r for the caller: Paint passes the same rectangle to both calls, so the bevel drawn
    // first encloses the second.
    void DrawBevel(TRect& r, TBevelCut cut);

    // With these defaults a new panel shows one raised edge, a pixel wide, and no inner bevel.
    TBevelCut FBevelInner = TBevelCut::bvNone;
    TBevelCut FBevelOuter = TBevelCut::bvRaised;
    int FBevelWidth = 1;
    int FBorderWidth = 0;
    TBorderStyle FBorderStyle = TBorderStyle::bsNone;
    TAlignment FAlignment = TAlignment::taCenter;
    bool FFullRepaint = true;
};

// The plain panel, as stored forms name it.
class TPanel : public TCustomPanel {
public:
    using TCustomPanel::TCustomPanel;
    UI_CLASS(TPanel, TCustomPanel)
};

} // namespace ui

/*
 * Keeps the settings of a panel's look and paints from them. A setter asks for a repaint only when
 * StoreChanged reports a new value. Paint works from the outside in on one rectangle, which the
 * outer bevel, the border and the inner bevel shrink in turn, and the caption goes into what is
 * left.
 */
#include "ui/core/CustomPanel.h"

namespace ui {

TCustomPanel::TCustomPanel(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, 185, 41);
    SetColor(clBtnFace);
}

void TCustomPanel::SetBevelInner(TBevelCut v) {
    if (StoreChanged(FBevelInner, v))
        Invalidate();
}
void TCustomPanel::SetBevelOuter(TBevelCut v) {
    if (StoreChanged(FBevelOuter, v))
        Invalidate();
}
void TCustomPanel::SetBevelWidth(int v) {
    if (StoreChanged(FBevelWidth, v))
        Invalidate();
}
void TCustomPanel::SetBorderWidth(int v) {
    if (StoreChanged(FBorderWidth, v))
        Invalidate();
}
void TCustomPanel::SetBorderStyle(TBorderStyle v) {
    if (StoreChanged(FBorderStyle, v))
        Invalidate();
}
void TCustomPanel::SetAlignment(TAlignment v) {
    if (StoreChanged(FAlignment, v))
        Invalidate();
}

// Draws a bevel of BevelWidth along the inside of r and shrinks r past it.
void TCustomPanel::DrawBevel(TRect& r, TBevelCut cut) {
    if (cut == TBevelCut::bvNone)
        return;
    TCanvas& c = *Canvas();
    // A cut that is neither bvNone nor bvRaised swaps the two colours, so the edge looks sunken.
    const TColor topLeft = cut == TBevelCut::bvRaised ? clBtnHighlight : clBtnShadow;
    const TColor bottomRight = cut == TBevelCut::bvRaised ? clBtnShadow : clBtnHighlight;
    c.Brush()->SetStyle(TBrushStyle::bsSolid);
    // Each pass draws a ring one pixel wide and moves r in by one: a width of 2 turns (0, 0, 185,
    // 41) into (2, 2, 183, 39). A bevel too wide for r stops once r is empty.
    for (int i = 0; i < FBevelWidth && !r.IsEmpty(); ++i) {
        c.Brush()->SetColor(topLeft);
        c.FillRect(Rect(r.Left, r.Top, r.Right, r.Top + 1));
        c.FillRect(Rect(r.Left, r.Top, r.Left + 1, r.Bottom));
        // Drawn second, so the top-right and bottom-left corners, which both pairs of edges cover,
        // take this colour.
        c.Brush()->SetColor(bottomRight);
        c.FillRect(Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom));
        c.FillRect(Rect(r.Right - 1, r.Top, r.Right, r.Bottom));
        r = Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
    }
}

void TCustomPanel::Paint() {
    TCanvas& c = *Canvas();
    TRect r = ClientRect();
    c.Brush()->SetStyle(TBrushStyle::bsSolid);
    c.Brush()->SetColor(Color());
    c.FillRect(r);
    DrawBevel(r, FBevelOuter);
    r = Rect(r.Left + FBorderWidth, r.Top + FBorderWidth, r.Right - FBorderWidth, r.Bottom - FBorderWidth);
    DrawBevel(r, FBevelInner);
    if (!Caption().empty()) {
        c.Font()->Assign(*Font());
        c.TextInRect(r, Caption(), FAlignment, TTextLayout::tlCenter, false);
    }
}

} // namespace ui

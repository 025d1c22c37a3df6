/*
 * Steps the cap of a three-pin jumper and draws it. Clicks, stored forms and SetAllowOpen all
 * change the state through SetJumperState, which refuses a forbidden jsOpen and announces a real
 * move through CapMoved. DrawHorizontal knows only the horizontal frame, which the base class
 * turns afterwards.
 */
#include "SetupCtrls/Options/ThreeJumper.h"

#include <algorithm>

namespace setupctrls {

TThreeJumper::TThreeJumper(ui::TComponent* AOwner) : TJumperBase(AOwner, 43, 18) {}

void TThreeJumper::SetJumperState(TJumperState value) {
    if (value == TJumperState::jsOpen && !FAllowOpen)
        return;
    if (ui::StoreChanged(FJumperState, value))
        CapMoved();
}

void TThreeJumper::SetSideTexts(const std::string& left, const std::string& right) {
    FLeftText = left;
    FRightText = right;
    // Only the spoken name depends on these texts, so nothing is repainted.
    AccessibleChanged(ui::TAccessibleChange::acName);
}

std::string TThreeJumper::AccessibleName() const {
    const std::string name = TJumperBase::AccessibleName();
    switch (FJumperState) {
    case TJumperState::jsLeft:
        return name + ", cap on " + FLeftText;
    case TJumperState::jsRight:
        return name + ", cap on " + FRightText;
    case TJumperState::jsOpen:
        break;
    }
    return name + ", open";
}

void TThreeJumper::SetAllowOpen(bool value) {
    if (!ui::StoreChanged(FAllowOpen, value))
        return;
    // FAllowOpen is already False here, so the cap must leave jsOpen now; SetJumperState would
    // refuse only a move to jsOpen, and jsLeft passes.
    if (!FAllowOpen && FJumperState == TJumperState::jsOpen)
        SetJumperState(TJumperState::jsLeft);
    Invalidate();
}

TJumperState TThreeJumper::NextState() const {
    switch (FJumperState) {
    case TJumperState::jsOpen:
        return TJumperState::jsLeft;
    case TJumperState::jsLeft:
        return TJumperState::jsRight;
    case TJumperState::jsRight:
        break;
    }
    return FAllowOpen ? TJumperState::jsOpen : TJumperState::jsLeft;
}

void TThreeJumper::Click() {
    SetJumperState(NextState());
    TJumperBase::Click();
}

void TThreeJumper::DrawHorizontal(ui::TCanvas& canvas, int W, int H) {
    DrawBase(canvas, W, H);
    // In the 43 x 18 frame r = 9, p = 10, cx = 21 and q = 13, so the pins centre on 10, 21 and 33.
    // The left cap ends at 27 and the right one starts at 15: each covers the middle pin and one
    // outer pin.
    const int r = RoundHalfEven(2 * (W - 2), 9); // (W - 2) / 4.5
    const int p = r + 1;
    const int cx = W / 2;
    const int q = cx - p + 2;
    if (FJumperState != TJumperState::jsOpen) {
        // The cap keeps its black outline whatever BorderStyle says.
        canvas.Pen()->SetColor(ui::clBlack);
        canvas.Brush()->SetColor(JumperColor());
        if (FJumperState == TJumperState::jsLeft)
            canvas.Rectangle(0, 0, cx + q / 2, H);
        else
            canvas.Rectangle(cx - q / 2, 0, W, H);
    }
    const int d = std::min(r / 3, RoundHalfEven(H - 2, 4));
    const int cy = H / 2;
    // The pins come last, or the cap would hide them.
    DrawPin(canvas, p, cy, d);
    DrawPin(canvas, cx, cy, d);
    DrawPin(canvas, W - p, cy, d);
}

} // namespace setupctrls

/*
 * Toggles a two-pin jumper and draws it. Click flips the state, lets a radio panel settle the
 * selection, and only then fires OnClick. The panel answers through SetClosed, which never calls
 * Click, so the selection does not loop back.
 */
#include "SetupCtrls/Options/TwoJumper.h"

#include "SetupCtrls/Options/RadioPanel.h"

#include <algorithm>

namespace setupctrls {

TTwoJumper::TTwoJumper(ui::TComponent* AOwner) : TJumperBase(AOwner, 34, 18) {}

void TTwoJumper::SetClosed(bool value) {
    if (ui::StoreChanged(FClosed, value))
        CapMoved();
}

void TTwoJumper::Click() {
    // In a radio panel, clicking the closed jumper opens it here, and SelectJumper closes it again
    // and reports a change; a click thus cannot clear the selection.
    FClosed = !FClosed;
    CapMoved();
    if (TRadioPanel* panel = ui::ExactClass<TRadioPanel>(Parent()); panel && panel->RadioEnabled()) {
        // The guard goes empty when an OnRadioChange handler destroys this jumper; the inherited
        // Click must not run then.
        ui::TRef<TTwoJumper> guard(this);
        panel->SelectJumper(this);
        if (!guard)
            return;
    }
    TJumperBase::Click();
}

std::string TTwoJumper::AccessibleName() const {
    return TJumperBase::AccessibleName() + (FClosed ? ", closed" : ", open");
}

ui::TAccessibleStates TTwoJumper::AccessibleStates() const {
    ui::TAccessibleStates states = TJumperBase::AccessibleStates();
    states.Include(ui::TAccessibleStateKind::asCheckable);
    if (FClosed)
        states.Include(ui::TAccessibleStateKind::asChecked);
    return states;
}

void TTwoJumper::DrawHorizontal(ui::TCanvas& canvas, int W, int H) {
    if (FClosed) {
        // The cap covers the whole frame and hides the base.
        canvas.Pen()->SetColor(OutlineColor(JumperColor()));
        canvas.Brush()->SetColor(JumperColor());
        canvas.Rectangle(0, 0, W, H);
    } else {
        DrawBase(canvas, W, H);
    }
    // The pins sit p pixels in from each end, on the middle line, over the cap too.
    const int r = RoundHalfEven(2 * W, 7); // W / 3.5
    const int p = r + 1;
    const int d = std::min(r / 3, RoundHalfEven(H, 4));
    const int cy = H / 2;
    DrawPin(canvas, p, cy, d);
    DrawPin(canvas, W - p, cy, d);
}

} // namespace setupctrls

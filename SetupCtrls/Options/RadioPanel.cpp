/*
 * Carries out the radio selection among a panel's two-pin jumpers: TTwoJumper::Click calls
 * SelectJumper, which sets the jumpers through SetClosed and reports the choice once, after the
 * loop, so that the handler sees the finished selection.
 */
#include "SetupCtrls/Options/RadioPanel.h"

#include "SetupCtrls/Options/TwoJumper.h"

namespace setupctrls {

TRadioPanel::TRadioPanel(ui::TComponent* AOwner)
    : ui::TCustomPanel(AOwner), FLines(std::make_unique<ui::TStringList>()) {
    SetAnchors(FFinalAnchors);
    SetBevelOuter(ui::TBevelCut::bvNone);
    SetBounds(Left(), Top(), 194, 100);
    SetVisible(false);
}

void TRadioPanel::SetLines(const ui::TStrings& value) {
    FLines->Assign(value);
}

void TRadioPanel::SetFinalAnchors(ui::TAnchors value) {
    if (FPlaced)
        SetAnchors(value);
    FFinalAnchors = value;
}

void TRadioPanel::SelectJumper(TTwoJumper* J) {
    bool changed = false;
    for (int i = 0; i < ControlCount(); ++i) {
        // The cast gives null for labels, lists and three-pin jumpers, which keep their state.
        // With a null J no jumper matches, so all two-pin jumpers open.
        TTwoJumper* jumper = ui::ExactClass<TTwoJumper>(Controls(i));
        if (!jumper)
            continue;
        const bool select = jumper == J;
        // J counts as a change when it was open, any other jumper when it was closed.
        if (jumper->Closed() != select)
            changed = true;
        jumper->SetClosed(select);
    }
    if (changed && OnRadioChange)
        OnRadioChange(J);
}

} // namespace setupctrls

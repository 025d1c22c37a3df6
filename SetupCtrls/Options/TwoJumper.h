#pragma once
// A drawn two-pin jumper block: bare pins on a base, or a cap over both pins. A click
// toggles it; inside a radio panel that asks for it, the click selects it among its
// siblings.

#include "SetupCtrls/Options/JumperBase.h"

namespace setupctrls {

class TTwoJumper : public TJumperBase {
public:
    explicit TTwoJumper(ui::TComponent* AOwner);
    UI_CLASS(TTwoJumper, TJumperBase)

    // Repaints only on a change.
    bool Closed() const { return FClosed; }
    void SetClosed(bool value);

    // Inverts Closed; when the parent is exactly a TRadioPanel with RadioEnabled, lets it
    // select this jumper (which may fire OnRadioChange); then fires OnClick, which sees the
    // new state. Either handler may destroy the jumper.
    void Click() override;

    // "DAC A: 0-10V jumper, closed": what it stands for, and whether it is closed.
    std::string AccessibleName() const override;
    ui::TAccessibleStates AccessibleStates() const override;

protected:
    void DrawHorizontal(ui::TCanvas& canvas, int W, int H) override;

private:
    bool FClosed = false;
};

} // namespace setupctrls

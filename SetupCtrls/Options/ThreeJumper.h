#pragma once
// A drawn three-pin jumper block: three pins on a base, with a cap over the left pair, the
// right pair, or none. A click moves the cap on to the next position; AllowOpen decides
// whether the cap may be taken off at all. Takes no part in a radio panel's selection.

#include "SetupCtrls/Options/JumperBase.h"

namespace setupctrls {

class TThreeJumper : public TJumperBase {
public:
    explicit TThreeJumper(ui::TComponent* AOwner);
    UI_CLASS(TThreeJumper, TJumperBase)

    // Repaints only on a change; jsOpen is ignored while AllowOpen is False.
    TJumperState JumperState() const { return FJumperState; }
    void SetJumperState(TJumperState value);
    // Turning it off moves an open jumper to jsLeft; repaints on a change.
    bool AllowOpen() const { return FAllowOpen; }
    void SetAllowOpen(bool value);
    // What the cap on the left pair, and on the right pair, of the horizontal drawing means
    // ("16 CH SE"); by default which pins it covers.
    const std::string& LeftText() const { return FLeftText; }
    const std::string& RightText() const { return FRightText; }
    void SetSideTexts(const std::string& left, const std::string& right);

    // Steps the cap jsOpen -> jsLeft -> jsRight -> jsOpen (jsLeft without AllowOpen), then
    // fires OnClick, which sees the new state.
    void Click() override;

    // "Single Ended/Differential jumper 1, cap on 16 CH SE": what it stands for, and where its
    // cap is.
    std::string AccessibleName() const override;

protected:
    void DrawHorizontal(ui::TCanvas& canvas, int W, int H) override;

private:
    TJumperState NextState() const;

    TJumperState FJumperState = TJumperState::jsOpen;
    bool FAllowOpen = true;
    std::string FLeftText = "pins 1 and 2";
    std::string FRightText = "pins 2 and 3";
};

} // namespace setupctrls

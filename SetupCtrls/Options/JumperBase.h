#pragma once
// What the two-pin and the three-pin jumper share: colours, outline, orientation and the
// drawing pipeline. A jumper is always drawn in a horizontal frame, pins in a row from
// left to right, then turned on screen by Orientation. Each paint draws it anew.

#include "SetupCtrls/Options/OptionTypes.h"
#include "ui/core/GraphicControl.h"
#include "ui/graphics/Bitmap.h"

#include <memory>

namespace setupctrls {

class TJumperBase : public ui::TGraphicControl {
public:
    ~TJumperBase() override;
    UI_CLASS(TJumperBase, ui::TGraphicControl)

    // Each setter repaints only when the value changes.
    ui::TColor BaseColor() const { return FBaseColor; }
    void SetBaseColor(ui::TColor value);
    ui::TColor PinColor() const { return FPinColor; }
    void SetPinColor(ui::TColor value);
    ui::TColor JumperColor() const { return FJumperColor; }
    void SetJumperColor(ui::TColor value);
    ui::TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(ui::TBorderStyle value);

    TOrientationType Orientation() const { return FOrientation; }
    // A jumper that has been painted and is turned from one axis to the other exchanges Width
    // and Height at once, on the screen or not; one not painted yet (read from a stored form, or
    // on a window not shown yet) keeps the size it is given, which goes with its orientation.
    // Repaints on a change.
    void SetOrientation(TOrientationType value);

    // A button that says what it stands for (AccessibleName, "Jumper" without one) and where
    // its cap is; pressing it does what a click does.
    ui::TAccessibleRole AccessibleRole() const override { return ui::TAccessibleRole::arButton; }
    bool AccessiblePressable() const override { return true; }
    void AccessiblePress() override { Click(); }

protected:
    TJumperBase(ui::TComponent* AOwner, int width, int height);

    // Draws pins, base and cap over the background of the W x H horizontal frame.
    virtual void DrawHorizontal(ui::TCanvas& canvas, int W, int H) = 0;

    // The rounded base (1, 1)-(W - 1, H - 1), outlined black or, without a border, in its fill.
    void DrawBase(ui::TCanvas& canvas, int W, int H) const;
    // A pin of radius d centred on (cx, cy), without outline.
    void DrawPin(ui::TCanvas& canvas, int cx, int cy, int d) const;
    // The outline colour of a shape filled with fill: black with a border, else fill.
    ui::TColor OutlineColor(ui::TColor fill) const;

    // Stores value and repaints, only when it differs from the field.
    template <class T> void Store(T& field, T value) {
        if (ui::StoreChanged(field, value))
            Invalidate();
    }
    // The cap moved: repaints, and assistive technology hears of the new name and state.
    void CapMoved();
    std::string DefaultAccessibleName() const override { return "Jumper"; }

    void Paint() final;

private:
    void DrawFrame(int W, int H);
    void FillBackground(ui::TCanvas& canvas, int W, int H) const;
    void TurnIntoOutput();

    TOrientationType FOrientation = TOrientationType::otUp;
    ui::TColor FBaseColor = ui::clGray;
    ui::TColor FPinColor = ui::clYellow;
    ui::TColor FJumperColor = ui::clMaroon;
    ui::TBorderStyle FBorderStyle = ui::TBorderStyle::bsSingle;
    std::unique_ptr<ui::TBitmap> FWorkBitmap;
    std::unique_ptr<ui::TBitmap> FOutputBitmap;
};

// n / den rounded to the nearest integer, exact halves to the even neighbour (den > 0).
int RoundHalfEven(int n, int den);

} // namespace setupctrls

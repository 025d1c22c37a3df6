/*
 * Draws the expected picture of a jumper from the boxes of a figure and compares a screen shot
 * with it. Draw makes the horizontal picture, Legend turns colours into characters, and
 * ExpectShownIn turns the drawing to the jumper's orientation before comparing.
 */
#include "JumperFigure.h"

#include "JumperPlacement.h"

#include <gtest/gtest.h>

TPixelMap TJumperFigure::Draw(double ratio) const {
    ui::TBitmap bitmap;
    bitmap.SetPixelRatio(ratio);
    bitmap.SetSize(Width, Height);
    ui::TCanvas& canvas = *bitmap.Canvas();
    canvas.Brush()->SetColor(Background);
    canvas.FillRect(ui::Rect(0, 0, Width, Height));
    canvas.Pen()->SetStyle(ui::TPenStyle::psSolid);
    if (!Base.IsEmpty()) {
        canvas.Pen()->SetColor(BaseOutline);
        canvas.Brush()->SetColor(ui::clGray);
        canvas.RoundRect(Base.Left, Base.Top, Base.Right, Base.Bottom, Corner, Corner);
    }
    if (!Cap.IsEmpty()) {
        canvas.Pen()->SetColor(CapOutline);
        canvas.Brush()->SetColor(ui::clMaroon);
        canvas.Rectangle(Cap);
    }
    // Without a pen the ellipses get no outline, so each pin is yellow only.
    canvas.Pen()->SetStyle(ui::TPenStyle::psClear);
    canvas.Brush()->SetColor(ui::clYellow);
    for (const ui::TRect& pin : Pins)
        canvas.Ellipse(pin.Left, pin.Top, pin.Right, pin.Bottom);
    return TPixelMap(bitmap, ui::Rect(0, 0, bitmap.PixelWidth(), bitmap.PixelHeight()));
}

std::map<ui::TColor, char> TJumperFigure::Legend() const {
    return {
        {Background, '.'}, {ui::clBlack, '#'}, {ui::clGray, 'g'}, {ui::clYellow, 'o'}, {ui::clMaroon, 'M'}};
}

void TJumperFigure::ExpectShownIn(const TPixelMap& shot, setupctrls::TOrientationType orientation,
                                  double ratio) const {
    const auto legend = Legend();
    EXPECT_EQ(shot.Art(legend), Draw(ratio).Turned(orientation).Art(legend));
    // The pins' boxes are horizontal, so the shot is turned back to match them.
    const TPixelMap horizontal = shot.Turned(Inverse(orientation));
    for (const ui::TRect& pin : Pins) {
        const ui::TRect device = ui::DevicePixelRect(pin, ratio);
        // The search reaches 2 pixels beyond the box, so a pin drawn one pixel too wide is found
        // and fails.
        EXPECT_EQ(horizontal.BoundsOf(ui::clYellow, Inflate(device, 2)), device);
    }
}

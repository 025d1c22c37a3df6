#include "JumperFigure.h"

#include "JumperPlacement.h"

#include <gtest/gtest.h>

TPixelMap TJumperFigure::Draw() const {
    ui::TBitmap bitmap;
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
    canvas.Pen()->SetStyle(ui::TPenStyle::psClear);
    canvas.Brush()->SetColor(ui::clYellow);
    for (const ui::TRect& pin : Pins)
        canvas.Ellipse(pin.Left, pin.Top, pin.Right, pin.Bottom);
    return TPixelMap(bitmap, ui::Rect(0, 0, Width, Height));
}

std::map<ui::TColor, char> TJumperFigure::Legend() const {
    return {
        {Background, '.'}, {ui::clBlack, '#'}, {ui::clGray, 'g'}, {ui::clYellow, 'o'}, {ui::clMaroon, 'M'}};
}

void TJumperFigure::ExpectShownIn(const TPixelMap& shot, setupctrls::TOrientationType orientation) const {
    const auto legend = Legend();
    EXPECT_EQ(shot.Art(legend), Draw().Turned(orientation).Art(legend));
    const TPixelMap horizontal = shot.Turned(Inverse(orientation));
    for (const ui::TRect& pin : Pins)
        EXPECT_EQ(horizontal.BoundsOf(ui::clYellow, Inflate(pin, 2)), pin);
}

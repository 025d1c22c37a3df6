#include "SetupCtrls/Options/JumperBase.h"

#include "SetupCtrls/Options/RadioPanel.h"

#include <cstring>
#include <vector>

namespace setupctrls {

namespace {

bool IsVertical(TOrientationType orientation) {
    return orientation == TOrientationType::otLeft || orientation == TOrientationType::otRight;
}

// Where pixel (x, y) of the W x H horizontal drawing lands once the drawing faces orientation.
ui::TPoint Turned(TOrientationType orientation, int x, int y, int W, int H) {
    switch (orientation) {
    case TOrientationType::otDown:
        return {W - 1 - x, H - 1 - y};
    case TOrientationType::otLeft:
        return {y, W - 1 - x};
    case TOrientationType::otRight:
        return {H - 1 - y, x};
    case TOrientationType::otUp:
        break;
    }
    return {x, y};
}

} // namespace

int RoundHalfEven(int n, int den) {
    int quotient = n / den;
    int remainder = n % den;
    if (remainder < 0) {
        remainder += den;
        --quotient;
    }
    const int twice = 2 * remainder;
    if (twice > den || (twice == den && quotient % 2 != 0))
        ++quotient;
    return quotient;
}

TJumperBase::TJumperBase(ui::TComponent* AOwner, int width, int height)
    : ui::TGraphicControl(AOwner), FWorkBitmap(std::make_unique<ui::TBitmap>()),
      FOutputBitmap(std::make_unique<ui::TBitmap>()) {
    SetBounds(Left(), Top(), width, height);
}

TJumperBase::~TJumperBase() = default;

void TJumperBase::SetBaseColor(ui::TColor value) {
    Store(FBaseColor, value);
}

void TJumperBase::SetPinColor(ui::TColor value) {
    Store(FPinColor, value);
}

void TJumperBase::SetJumperColor(ui::TColor value) {
    Store(FJumperColor, value);
}

void TJumperBase::SetBorderStyle(ui::TBorderStyle value) {
    Store(FBorderStyle, value);
}

void TJumperBase::SetOrientation(TOrientationType value) {
    const bool turnsAcross = IsVertical(value) != IsVertical(FOrientation);
    if (!ui::StoreChanged(FOrientation, value))
        return;
    if (turnsAcross && PaintedOnce())
        SetBounds(Left(), Top(), Height(), Width());
    Invalidate();
}

void TJumperBase::CapMoved() {
    Invalidate();
    AccessibleChanged(ui::TAccessibleChange::acName);
    AccessibleChanged(ui::TAccessibleChange::acState);
}

ui::TColor TJumperBase::OutlineColor(ui::TColor fill) const {
    return FBorderStyle == ui::TBorderStyle::bsSingle ? ui::clBlack : fill;
}

void TJumperBase::DrawBase(ui::TCanvas& canvas, int W, int H) const {
    canvas.Pen()->SetColor(OutlineColor(FBaseColor));
    canvas.Brush()->SetColor(FBaseColor);
    canvas.RoundRect(1, 1, W - 1, H - 1, H / 2, H / 2);
}

void TJumperBase::DrawPin(ui::TCanvas& canvas, int cx, int cy, int d) const {
    canvas.Pen()->SetStyle(ui::TPenStyle::psClear);
    canvas.Brush()->SetColor(FPinColor);
    canvas.Ellipse(cx - d, cy - d, cx + d, cy + d);
}

// The parent paints beneath us, but the drawing is opaque: it fills its frame in the
// colour of the radio panel it sits on, and in the button face colour anywhere else.
void TJumperBase::FillBackground(ui::TCanvas& canvas, int W, int H) const {
    const TRadioPanel* panel = ui::ExactClass<TRadioPanel>(Parent());
    const ui::TColor background = panel ? panel->Color() : ui::clBtnFace;
    canvas.Brush()->SetColor(background);
    canvas.Pen()->SetColor(background);
    canvas.FillRect(ui::Rect(0, 0, W, H));
}

void TJumperBase::DrawFrame(int W, int H) {
    ui::TCanvas& canvas = *FWorkBitmap->Canvas();
    // The shapes below change pen and brush at will; the canvas gets its own settings back.
    ui::TPen savedPen;
    savedPen.Assign(*canvas.Pen());
    ui::TBrush savedBrush;
    savedBrush.Assign(*canvas.Brush());
    FillBackground(canvas, W, H);
    canvas.Pen()->SetStyle(ui::TPenStyle::psSolid);
    canvas.Pen()->SetWidth(1);
    DrawHorizontal(canvas, W, H);
    canvas.Pen()->Assign(savedPen);
    canvas.Brush()->Assign(savedBrush);
}

// Turns the device pixels, so that a turned drawing is as sharp as a horizontal one; facing up,
// the drawing goes over row by row as it is.
void TJumperBase::TurnIntoOutput() {
    const ui::TBitmap& work = *FWorkBitmap;
    ui::TBitmap& output = *FOutputBitmap;
    output.SetPixelRatio(work.PixelRatio());
    if (IsVertical(FOrientation))
        output.SetSize(work.Height(), work.Width());
    else
        output.SetSize(work.Width(), work.Height());
    const int W = work.PixelWidth(), H = work.PixelHeight();
    std::vector<uint8_t*> rows;
    for (int y = 0; y < output.PixelHeight(); ++y)
        rows.push_back(output.ScanLine(y));
    for (int y = 0; y < H; ++y) {
        const uint8_t* from = work.ScanLine(y);
        if (FOrientation == TOrientationType::otUp) {
            std::memcpy(rows[static_cast<size_t>(y)], from, 4 * static_cast<size_t>(W));
            continue;
        }
        for (int x = 0; x < W; ++x) {
            const ui::TPoint to = Turned(FOrientation, x, y, W, H);
            std::memcpy(rows[static_cast<size_t>(to.Y)] + 4 * to.X, from + 4 * x, 4);
        }
    }
}

void TJumperBase::Paint() {
    const bool vertical = IsVertical(FOrientation);
    const int W = vertical ? Height() : Width();
    const int H = vertical ? Width() : Height();
    // Drawn at the resolution of the surface it goes on.
    FWorkBitmap->SetPixelRatio(Canvas()->PixelRatio());
    FWorkBitmap->SetSize(W, H);
    DrawFrame(W, H);
    TurnIntoOutput();
    Canvas()->Draw(0, 0, *FOutputBitmap);
}

} // namespace setupctrls

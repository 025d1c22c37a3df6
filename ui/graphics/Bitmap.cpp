/*
 * Keeps a picture in a pixel buffer, with a canvas that draws straight into it. New sizes and
 * ratios go through Allocate, ready-made pixels through SetPixels; both replace the buffer, rebind
 * the canvas and then report the change.
 */
#include "ui/graphics/Bitmap.h"

#include "ui/base/Exception.h"
#include "ui/graphics/GraphicsBackend.h"

#include <cmath>

namespace ui {

TBitmap::TBitmap() : FCanvas(std::make_unique<TCanvas>()) {}

TBitmap::~TBitmap() = default;

int TBitmap::Width() const {
    return FPixels.LogicalSize().X;
}
int TBitmap::Height() const {
    return FPixels.LogicalSize().Y;
}

int TBitmap::PixelWidth() const {
    return FPixels.Width();
}
int TBitmap::PixelHeight() const {
    return FPixels.Height();
}

// Must follow each replacement of FPixels, since the canvas keeps its own copy of the ratio and
// clip from the last Bind. A null buffer leaves it without a target, so drawing does nothing.
void TBitmap::Rebind() {
    FCanvas->Bind(FPixels.IsNull() ? nullptr : &FPixels, {0, 0}, {0, 0},
                  TRegion(Rect(0, 0, Width(), Height())));
}

// One side of zero or less empties the whole bitmap. At ratio 1.5 a width of 3 becomes floor(4.5 +
// 0.5) = 5 device pixels.
void TBitmap::Allocate(int width, int height) {
    if (width <= 0 || height <= 0)
        FPixels = TPixelBuffer(0, 0, FRatio);
    else
        FPixels = TPixelBuffer(DevicePixelEdge(width, FRatio), DevicePixelEdge(height, FRatio), FRatio);
    Rebind();
    Changed();
}

void TBitmap::SetSize(int width, int height) {
    if (width == Width() && height == Height())
        return;
    Allocate(width, height);
}

void TBitmap::SetPixelRatio(double ratio) {
    if (ratio <= 0 || !StoreChanged(FRatio, ratio))
        return;
    // Width and Height still come from the old buffer here, which keeps the logical size.
    Allocate(Width(), Height());
}

uint8_t* TBitmap::ScanLine(int row) {
    if (row < 0 || row >= PixelHeight())
        throw EListError("Scan line index out of range (" + std::to_string(row) + ")");
    return FPixels.Row(row);
}

const uint8_t* TBitmap::ScanLine(int row) const {
    if (row < 0 || row >= PixelHeight())
        throw EListError("Scan line index out of range (" + std::to_string(row) + ")");
    return FPixels.Row(row);
}

void TBitmap::Draw(TCanvas& canvas, const TRect& r) const {
    canvas.DrawPixels(r, FPixels);
}

// The ratio is read before the move empties the argument; a null buffer leaves FRatio alone.
void TBitmap::SetPixels(TPixelBuffer pixels) {
    if (!pixels.IsNull())
        FRatio = pixels.Ratio();
    FPixels = std::move(pixels);
    Rebind();
    Changed();
}

// If decoding throws, the old picture stays.
void TBitmap::LoadFromBytes(std::span<const unsigned char> data) {
    SetPixels(GraphicsBackend().DecodePicture(data));
}

void TBitmap::SaveToFile(const std::string& path) const {
    GraphicsBackend().SavePng(FPixels, path);
}

std::unique_ptr<TGraphic> TBitmap::Clone() const {
    auto copy = std::make_unique<TBitmap>();
    copy->SetPixels(FPixels);
    copy->SetTransparent(Transparent());
    return copy;
}

} // namespace ui

#pragma once
// A 32-bit bitmap with direct access to its rows: each pixel is four bytes, blue, green,
// red and a fourth byte that is always 255. Its size is in logical pixels; it holds PixelRatio()
// device pixels to a logical one (1 unless asked for more), and its canvas draws at that
// resolution, so a bitmap made for a screen at 200 % is as sharp as the screen.

#include "ui/graphics/Canvas.h"
#include "ui/graphics/Graphic.h"
#include "ui/graphics/PixelBuffer.h"

#include <cstdint>
#include <memory>

namespace ui {

class TBitmap : public TGraphic {
public:
    TBitmap();
    ~TBitmap() override;
    UI_CLASS(TBitmap, TGraphic)

    int Width() const override;
    int Height() const override;
    // Resizes the bitmap; the content is then undefined.
    void SetSize(int width, int height);
    void SetWidth(int width) { SetSize(width, Height()); }
    void SetHeight(int height) { SetSize(Width(), height); }
    // Device pixels to a logical pixel. A change resizes the bitmap's pixels to the same
    // logical size; the content is then undefined.
    double PixelRatio() const { return FRatio; }
    void SetPixelRatio(double ratio);
    // The size in device pixels: what ScanLine and its rows hold. Each logical edge lies where
    // the canvas puts it, so a side of n logical pixels has floor(n x ratio + 1/2) of them.
    int PixelWidth() const;
    int PixelHeight() const;

    // Rows of device pixels.
    uint8_t* ScanLine(int row);
    const uint8_t* ScanLine(int row) const;
    TCanvas* Canvas() const { return FCanvas.get(); }

    void Draw(TCanvas& canvas, const TRect& r) const override;
    void LoadFromBytes(std::span<const unsigned char> data) override;
    std::unique_ptr<TGraphic> Clone() const override;
    // Writes the bitmap to a PNG file; throws Exception when the file cannot be written.
    void SaveToFile(const std::string& path) const;

    // The pixels themselves; SetPixels takes their device pixel ratio too.
    const TPixelBuffer& Pixels() const { return FPixels; }
    void SetPixels(TPixelBuffer pixels);

private:
    void Rebind();
    void Allocate(int width, int height);

    TPixelBuffer FPixels;
    std::unique_ptr<TCanvas> FCanvas;
    double FRatio = 1;
};

} // namespace ui

#pragma once
// A 32-bit bitmap with direct access to its rows: each pixel is four bytes, blue, green,
// red and a fourth byte that is always 255.

#include "ui/graphics/Canvas.h"
#include "ui/graphics/Graphic.h"

#include <cstdint>
#include <memory>

class QImage;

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

    uint8_t* ScanLine(int row);
    const uint8_t* ScanLine(int row) const;
    TCanvas* Canvas() const { return FCanvas.get(); }

    void Draw(TCanvas& canvas, const TRect& r) const override;
    void LoadFromBytes(std::span<const unsigned char> data) override;
    std::unique_ptr<TGraphic> Clone() const override;
    // Writes the bitmap to a PNG file; throws Exception when the file cannot be written.
    void SaveToFile(const std::string& path) const;

    // Layer internals.
    const QImage& Image() const { return *FImage; }
    void SetImage(const QImage& image);

private:
    void Rebind();

    std::unique_ptr<QImage> FImage;
    std::unique_ptr<TCanvas> FCanvas;
};

} // namespace ui

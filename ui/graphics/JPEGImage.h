#pragma once
// A JPEG picture, decoded into 32-bit pixels (JpegDecoder.h).

#include "ui/graphics/Graphic.h"
#include "ui/graphics/GraphicsBackend.h"
#include "ui/graphics/PixelBuffer.h"

#include <memory>

namespace ui {

class TJPEGImage : public TGraphic {
public:
    TJPEGImage();
    ~TJPEGImage() override;
    UI_CLASS(TJPEGImage, TGraphic)

    // The largest width and height taken, far beyond any screen: larger pictures are refused
    // before memory is taken for them.
    static constexpr int MaxSide = MaxPictureSide;

    int Width() const override;
    int Height() const override;
    void Draw(TCanvas& canvas, const TRect& r) const override;
    // Decodes baseline and progressive JPEG, greyscale or colour. Truncated or corrupt
    // data, a size beyond MaxSide or a picture that memory cannot hold throws
    // EInvalidGraphic with the reason, and the old picture stays.
    void LoadFromBytes(std::span<const unsigned char> data) override;
    std::unique_ptr<TGraphic> Clone() const override;

private:
    TPixelBuffer FImage;
};

// Makes TPicture load .jpg and .jpeg files (and resources) as TJPEGImage.
void RegisterJPEGFormat();

} // namespace ui

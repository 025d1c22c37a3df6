/*
 * Holds a JPEG picture as decoded pixels, which drawing and cloning then use without going back to
 * the file data.
 */
#include "ui/graphics/JPEGImage.h"

#include "ui/base/Exception.h"
#include "ui/graphics/Canvas.h"
#include "ui/graphics/JpegDecoder.h"
#include "ui/graphics/Picture.h"

namespace ui {

TJPEGImage::TJPEGImage() = default;

TJPEGImage::~TJPEGImage() = default;

int TJPEGImage::Width() const {
    return FImage.Width();
}
int TJPEGImage::Height() const {
    return FImage.Height();
}

void TJPEGImage::Draw(TCanvas& canvas, const TRect& r) const {
    canvas.DrawPixels(r, FImage);
}

void TJPEGImage::LoadFromBytes(std::span<const unsigned char> data) {
    if (data.empty())
        throw EInvalidGraphic("JPEG error: no data");
    // DecodeJpeg throws before the assignment, so bad data leaves the old pixels and fires no
    // OnChange.
    FImage = DecodeJpeg(data);
    Changed();
}

// The copy starts without an OnChange handler; its new owner sets one.
std::unique_ptr<TGraphic> TJPEGImage::Clone() const {
    auto copy = std::make_unique<TJPEGImage>();
    copy->FImage = FImage;
    copy->SetTransparent(Transparent());
    return copy;
}

// TPicture's own table starts with bmp and png only, so this must run before a JPEG is loaded
// through it.
void RegisterJPEGFormat() {
    for (const char* ext : {"jpg", "jpeg"})
        TPicture::RegisterFileFormat(ext, "JPEG Image File", [] { return std::make_unique<TJPEGImage>(); });
}

} // namespace ui

#include "ui/graphics/Page.h"

#include "ui/graphics/Bitmap.h"
#include "ui/graphics/Canvas.h"

#include <cmath>

namespace ui {

namespace {

// A face of outlines: the bitmap faces of the forms' fonts do not make text in a PDF file.
const char* const PageFontName = "Sans Serif";

} // namespace

TPage::TPage(std::unique_ptr<TPageSurface> surface)
    : FSurface(std::move(surface)), FFont(std::make_unique<TFont>()) {
    FFont->SetName(PageFontName);
}

TPage::~TPage() = default;

double TPage::PixelRatio() const {
    return FSurface->PixelRatio();
}

int TPage::Width() const {
    return static_cast<int>(FSurface->Size().X / PixelRatio());
}

int TPage::Height() const {
    return static_cast<int>(FSurface->Size().Y / PixelRatio());
}

void TPage::TextOut(int x, int y, const std::string& text) {
    FSurface->TextOut({DevicePixelEdge(x, PixelRatio()), DevicePixelEdge(y, PixelRatio())}, *FFont, text);
}

void TPage::TextInRect(const TRect& r, const std::string& text, TAlignment alignment, TTextLayout layout,
                       bool wordWrap) {
    FSurface->TextInRect({DevicePixelRect(r, PixelRatio()), alignment, layout, wordWrap}, *FFont, text);
}

int TPage::TextWidth(const std::string& text) const {
    return Logical(FSurface->TextWidth(*FFont, text));
}

int TPage::TextHeight(const std::string&) const {
    return Logical(FSurface->TextHeight(*FFont));
}

int TPage::Logical(double device) const {
    return static_cast<int>(std::ceil(device / PixelRatio()));
}

// On the device pixels between r's mapped edges, as a canvas would put it. Those edges may lie a
// pixel further apart than a bitmap of r's size has pixels: a viewer or printer spreads it over
// them, but on a picture's own pixels it goes pixel for pixel from r's corner, since stretching
// it by one would double a row or column of it.
void TPage::Draw(const TRect& r, const TBitmap& bitmap) {
    const bool pixelForPixel = FSurface->OwnPixels() && bitmap.PixelRatio() == PixelRatio() &&
                               bitmap.Width() == r.Width() && bitmap.Height() == r.Height();
    FSurface->Draw(DevicePixelRect(r, PixelRatio()), bitmap.Pixels(), pixelForPixel);
}

void TPage::Finish() {
    FSurface->Finish();
}

} // namespace ui

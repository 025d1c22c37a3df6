#include "ui/win32/PngPageSurface.h"

#include "ui/base/Exception.h"
#include "ui/graphics/Colors.h"
#include "ui/graphics/GraphicsObjects.h"
#include "ui/win32/GraphicsService.h"
#include "ui/win32/ImagingCodec.h"
#include "ui/win32/ScaledPixels.h"
#include "ui/win32/WholeFile.h"

#include <cmath>
#include <new>

#include <windows.h>

// The page's TextOut, not the macro of the Windows API's that names TextOutW.
#undef TextOut

namespace ui::win32 {

namespace {

constexpr int Dpi = 300;
constexpr double LogicalDpi = 96;
// Half an inch: a whole number of device pixels, so that the area starts on one.
constexpr int Margin = Dpi / 2;

int Pixels(double millimetres) {
    return static_cast<int>(std::lround(millimetres / 25.4 * Dpi));
}

// The whole sheet in device pixels: Letter where the user's locale measures in inches, A4
// elsewhere.
TPoint SheetSize() {
    wchar_t measure[2] = {};
    const bool inches =
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_IMEASURE, measure, 2) == 2 && measure[0] == L'1';
    return inches ? TPoint{Pixels(215.9), Pixels(279.4)} : TPoint{Pixels(210), Pixels(297)};
}

class PngPageSurface : public TPageSurface {
public:
    PngPageSurface(GraphicsService& graphics, const std::string& path);

    TPoint Size() const override;
    double PixelRatio() const override;
    bool OwnPixels() const override { return true; }
    void TextOut(TPoint at, const TFont& font, const std::string& text) override;
    void TextInRect(const TTextBox& box, const TFont& font, const std::string& text) override;
    double TextWidth(const TFont& font, const std::string& text) const override;
    double TextHeight(const TFont& font) const override;
    void Draw(const TRect& area, const TPixelBuffer& pixels, bool onePerPixel) override;
    void Finish() override;

private:
    // The area inside the margin, as a view of the sheet's pixels, and all of it as a clip.
    TPixelBuffer Area();
    TRegion WholeArea() const;
    std::string Failure() const;

    GraphicsService& FGraphics;
    std::string FPath;
    TPixelBuffer FSheet;
};

PngPageSurface::PngPageSurface(GraphicsService& graphics, const std::string& path)
    : FGraphics(graphics), FPath(path) {
    // Refused now rather than when the sheet is done: the user learns before it is drawn.
    CheckWritable(FPath, Failure());
    const TPoint sheet = SheetSize();
    try {
        FSheet = TPixelBuffer(sheet.X, sheet.Y, PixelRatio());
    } catch (const std::bad_alloc&) {
        throw Exception(Failure() + ": not enough memory for the picture");
    }
    FSheet.Fill(ToPixel(clWhite));
}

std::string PngPageSurface::Failure() const {
    return "Cannot write \"" + FPath + "\"";
}

TPoint PngPageSurface::Size() const {
    return {FSheet.Width() - 2 * Margin, FSheet.Height() - 2 * Margin};
}

double PngPageSurface::PixelRatio() const {
    return Dpi / LogicalDpi;
}

TPixelBuffer PngPageSurface::Area() {
    const TPoint size = Size();
    return TPixelBuffer::View(FSheet.Row(Margin) + Margin * 4, size.X, size.Y, FSheet.Stride(), PixelRatio());
}

TRegion PngPageSurface::WholeArea() const {
    return TRegion(Rect(0, 0, Size().X, Size().Y));
}

void PngPageSurface::TextOut(TPoint at, const TFont& font, const std::string& text) {
    TPixelBuffer area = Area();
    FGraphics.DeviceTextOut(area, WholeArea(), font, PixelRatio(),
                            ColorToRGB(font.Color(), TColorScheme::Classic), clNone, at, text);
}

void PngPageSurface::TextInRect(const TTextBox& box, const TFont& font, const std::string& text) {
    TPixelBuffer area = Area();
    FGraphics.DeviceTextInRect(area, WholeArea(), font, PixelRatio(),
                               ColorToRGB(font.Color(), TColorScheme::Classic), box, text);
}

double PngPageSurface::TextWidth(const TFont& font, const std::string& text) const {
    return FGraphics.DeviceTextExtent(font, PixelRatio(), text).X;
}

double PngPageSurface::TextHeight(const TFont& font) const {
    return FGraphics.DeviceTextExtent(font, PixelRatio(), {}).Y;
}

// Square pixels, as a bitmap on the page keeps its exact colours and edges.
void PngPageSurface::Draw(const TRect& area, const TPixelBuffer& pixels, bool onePerPixel) {
    const TRect onto = onePerPixel
                           ? Rect(area.Left, area.Top, area.Left + pixels.Width(), area.Top + pixels.Height())
                           : area;
    TPixelBuffer target = Area();
    DrawScaledPixels(target, WholeArea(), onto, pixels, false);
}

void PngPageSurface::Finish() {
    std::vector<unsigned char> png;
    try {
        png = EncodePng(FSheet, Dpi);
    } catch (const Exception&) {
        throw Exception(Failure());
    }
    WriteWholeFile(FPath, png, Failure());
}

} // namespace

std::unique_ptr<TPageSurface> NewPngPageSurface(GraphicsService& graphics, const std::string& path) {
    return std::make_unique<PngPageSurface>(graphics, path);
}

} // namespace ui::win32

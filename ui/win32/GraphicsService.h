#pragma once
// The graphics part's platform on Windows: text through GDI's fonts, drawn into a DIB section and
// copied into the layer's pixels; scaled pictures drawn pixel by pixel; picture files through the
// imaging component; the jumper sheet as a PNG picture of its pixels (not yet as a PDF file or
// on a printer).

#include "ui/graphics/GraphicsBackend.h"

#include <memory>

namespace ui::win32 {

class DibSection;
class FontCache;

// Its header leaves the Windows API out: windows.h names TextOut as a macro.
class GraphicsService : public TGraphicsBackend {
public:
    GraphicsService();
    ~GraphicsService();

    int TextWidth(const TFont& font, const std::string& text) override;
    int TextHeight(const TFont& font) override;
    std::unique_ptr<TTextMeasure> NewTextMeasure(const TFont& font) override;
    void TextOut(TPixelBuffer& target, const TDeviceMapping& mapping, const TFont& font, TColor color,
                 TColor background, TPoint at, const std::string& text) override;
    void TextInRect(TPixelBuffer& target, const TDeviceMapping& mapping, const TFont& font, TColor color,
                    const TTextBox& box, const std::string& text) override;
    void DrawScaled(TPixelBuffer& target, const TRegion& clip, const TRect& area, const TPixelBuffer& picture,
                    bool smooth) override;
    TPixelBuffer DecodePicture(std::span<const unsigned char> data) override;
    void SavePng(const TPixelBuffer& pixels, const std::string& path) override;
    std::unique_ptr<TPageSurface> NewPdfPage(const std::string& path) override;
    std::unique_ptr<TPageSurface> NewPngPage(const std::string& path) override;
    std::unique_ptr<TPrinterDevice> NewPrinter() override;

    // The same in device pixels, for the backend's pages, whose text is placed in their pixels:
    // the font scaled by ratio, the text's extent (one line), text from a point or in a box,
    // drawn inside clip only.
    TPoint DeviceTextExtent(const TFont& font, double ratio, const std::string& text);
    void DeviceTextOut(TPixelBuffer& target, const TRegion& clip, const TFont& font, double ratio,
                       TColor color, TColor background, TPoint at, const std::string& text);
    void DeviceTextInRect(TPixelBuffer& target, const TRegion& clip, const TFont& font, double ratio,
                          TColor color, const TTextBox& box, const std::string& text);

private:
    std::unique_ptr<FontCache> FFonts;
    std::unique_ptr<DibSection> FMeasuring; // a pixel's DC, for measuring only
};

} // namespace ui::win32

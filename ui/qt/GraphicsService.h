#pragma once
// The graphics part's platform on Qt: text through Qt's fonts, scaled pictures through its
// painter, picture files through its image readers and writers, pages on its PDF writer,
// images and printers.

#include "ui/graphics/GraphicsBackend.h"

namespace ui::qt {

class GraphicsService : public TGraphicsBackend {
public:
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
};

} // namespace ui::qt

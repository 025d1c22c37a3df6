#pragma once
// A page that Qt paints: text and pictures through a painter on the target's device, which
// completes the page once the painter has ended. Internal to the layer.

#include "ui/graphics/GraphicsBackend.h"
#include "ui/qt/PageTarget.h"

#include <QPainter>

#include <memory>

namespace ui::qt {

class PageSurface : public TPageSurface {
public:
    // Begins painting on the target; throws Exception when it cannot.
    explicit PageSurface(std::unique_ptr<TPageTarget> target);
    ~PageSurface() override;

    TPoint Size() const override;
    double PixelRatio() const override { return FTarget->PixelRatio(); }
    bool OwnPixels() const override { return FTarget->OwnPixels(); }
    void TextOut(TPoint at, const TFont& font, const std::string& text) override;
    void TextInRect(const TTextBox& box, const TFont& font, const std::string& text) override;
    double TextWidth(const TFont& font, const std::string& text) const override;
    double TextHeight(const TFont& font) const override;
    void Draw(const TRect& area, const TPixelBuffer& pixels, bool onePerPixel) override;
    void Finish() override;

private:
    QFont DeviceFont(const TFont& font) const;

    // The painter is declared after the target it paints on, so it ends first.
    std::unique_ptr<TPageTarget> FTarget;
    QPainter FPainter;
};

} // namespace ui::qt

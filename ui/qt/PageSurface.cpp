#include "ui/qt/PageSurface.h"

#include "ui/base/Exception.h"
#include "ui/qt/PixelView.h"
#include "ui/qt/QtConvert.h"
#include "ui/qt/TextFlags.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace ui::qt {

PageSurface::PageSurface(std::unique_ptr<TPageTarget> target) : FTarget(std::move(target)) {
    if (!FPainter.begin(&FTarget->Device()))
        throw Exception(FTarget->Failure());
    // The layer's drawings keep their exact pixels; JPEG would smear their edges and colours.
    FPainter.setRenderHint(QPainter::LosslessImageRendering);
    FTarget->Begin(FPainter);
}

// A page left unfinished reaches nothing: a printer's job is called off before the painter ends.
PageSurface::~PageSurface() {
    if (FPainter.isActive())
        FTarget->Abandon();
}

TPoint PageSurface::Size() const {
    const QSize area = FTarget->Area();
    return {area.width(), area.height()};
}

// The font at the page's resolution, its glyphs placed as designed: hinting to a screen's
// pixels would space the letters of a page's text unevenly. Unshaped, as on screen, the text
// keeps no ligatures, so it reads back letter for letter.
QFont PageSurface::DeviceFont(const TFont& font) const {
    QFont f = ToQFont(font);
    f.setPixelSize(std::max(1, static_cast<int>(std::abs(font.Height()) * PixelRatio() + 0.5)));
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

void PageSurface::TextOut(TPoint at, const TFont& font, const std::string& text) {
    FPainter.setFont(DeviceFont(font));
    FPainter.setPen(ToQColor(font.Color(), TColorScheme::Classic));
    FPainter.drawText(QPointF(at.X, at.Y + FPainter.fontMetrics().ascent()), ToQString(text));
}

void PageSurface::TextInRect(const TTextBox& box, const TFont& font, const std::string& text) {
    FPainter.setFont(DeviceFont(font));
    FPainter.setPen(ToQColor(font.Color(), TColorScheme::Classic));
    FPainter.drawText(ToQRect(box.Box), TextFlags(box.Alignment, box.Layout, box.WordWrap), ToQString(text));
}

double PageSurface::TextWidth(const TFont& font, const std::string& text) const {
    return QFontMetricsF(DeviceFont(font), &FTarget->Device()).horizontalAdvance(ToQString(text));
}

double PageSurface::TextHeight(const TFont& font) const {
    return QFontMetricsF(DeviceFont(font), &FTarget->Device()).height();
}

void PageSurface::Draw(const TRect& area, const TPixelBuffer& pixels, bool onePerPixel) {
    const QImage image = ImageOf(pixels);
    FPainter.drawImage(
        onePerPixel ? QRect(area.Left, area.Top, pixels.Width(), pixels.Height()) : ToQRect(area), image);
}

void PageSurface::Finish() {
    FTarget->Commit(FPainter.end());
}

} // namespace ui::qt

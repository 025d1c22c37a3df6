#include "ui/qt/QtConvert.h"

#include <cstdlib>

namespace ui::qt {

// Rectangles in bands are handed over as they are; others are united one by one, as Qt takes
// them as they are only in bands.
QRegion ToQRegion(const TRegion& region) {
    if (region.IsRectangle())
        return QRegion(ToQRect(region.Bounds()));
    QList<QRect> rects;
    for (const TRect& r : region.Rects())
        rects.push_back(ToQRect(r));
    QRegion converted;
    if (region.InBands())
        converted.setRects(rects.constData(), static_cast<int>(rects.size()));
    else
        for (const QRect& r : rects)
            converted += r;
    return converted;
}

TRegion FromQRegion(const QRegion& region) {
    if (region.rectCount() <= 1)
        return TRegion(FromQRect(region.boundingRect()));
    std::vector<TRect> rects;
    rects.reserve(static_cast<size_t>(region.rectCount()));
    for (const QRect& r : region)
        rects.push_back(FromQRect(r));
    return TRegion(std::move(rects));
}

QFont ToQFont(const TFont& font) {
    QFont f(ToQString(font.Name()));
    // A negative height is the character height, which is what a pixel size measures.
    f.setPixelSize(std::max(1, std::abs(font.Height())));
    f.setBold(font.Style().Contains(TFontStyle::fsBold));
    f.setItalic(font.Style().Contains(TFontStyle::fsItalic));
    f.setUnderline(font.Style().Contains(TFontStyle::fsUnderline));
    f.setStrikeOut(font.Style().Contains(TFontStyle::fsStrikeOut));
    // Text is drawn as the classic desktop draws it: no smoothing, kerning or ligatures. That
    // also spares the shaping of plain text, which measuring a label's caption would pay for.
    f.setStyleStrategy(static_cast<QFont::StyleStrategy>(QFont::NoAntialias | QFont::PreferNoShaping));
    return f;
}

} // namespace ui::qt

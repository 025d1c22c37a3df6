/*
 * Small inline conversions of text, colours and rectangles, with regions and fonts left to the
 * source file. Colours pass through ColorToRGB with a scheme before their channels are read.
 */
#pragma once
// Conversions between the layer's types and Qt's. Internal to the layer.

#include "ui/base/Region.h"
#include "ui/base/Types.h"
#include "ui/graphics/Colors.h"
#include "ui/graphics/GraphicsObjects.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QRegion>
#include <QString>
#include <string>

namespace ui::qt {

inline QString ToQString(const std::string& s) {
    // The length is passed along, so a zero byte within the text does not end it.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
inline std::string FromQString(const QString& s) {
    return s.toStdString();
}

inline QColor ToQColor(TColor color, TColorScheme scheme = TColorScheme::Palette) {
    const TColor c = ColorToRGB(color, scheme);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}
inline uint32_t ToRgb32(TColor color, TColorScheme scheme = TColorScheme::Palette) {
    const TColor c = ColorToRGB(color, scheme);
    // Opaque alpha goes on top, then red, green and blue: channels 255, 128, 0 give 0xFFFF8000.
    // FromRgb32 drops the alpha again.
    return 0xFF000000u | (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}
inline TColor FromRgb32(uint32_t p) {
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

inline QRect ToQRect(const TRect& r) {
    return QRect(r.Left, r.Top, r.Width(), r.Height());
}
inline TRect FromQRect(const QRect& r) {
    // Passes the width and height, since QRect's right() and bottom() lie one pixel short of the
    // actual edge.
    return Bounds(r.x(), r.y(), r.width(), r.height());
}

// Qt keeps a region's rectangles in bands, and so does the conversion.
QRegion ToQRegion(const TRegion& region);
TRegion FromQRegion(const QRegion& region);

QFont ToQFont(const TFont& font);

} // namespace ui::qt

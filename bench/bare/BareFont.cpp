/*
 * Sizes fonts in pixels, so the screen's DPI does not alter them, and joins two strategy flags by
 * a cast.
 */
#include "bench/bare/BareFont.h"

namespace ui::testing {

QFont BareFont(const char* family, int pixelSize, bool bold) {
    QFont font(QString::fromUtf8(family));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(static_cast<QFont::StyleStrategy>(QFont::NoAntialias | QFont::PreferNoShaping));
    return font;
}

} // namespace ui::testing

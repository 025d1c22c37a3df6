/*
 * Measures text by two routes: a plain line is summed from cached advances, and all other text
 * goes to Qt's bounding rectangle. The cache fills during const calls without a lock, so one
 * object must not be used from two threads at once.
 */
#include "ui/qt/TextMeasure.h"

#include <cmath>

namespace ui::qt {

TextMeasure::TextMeasure(const QFont& font) : FMetrics(font), FMetricsF(font) {
    FAdvances.fill(-1);
}

// Control characters and bytes above 0x7F fail the range test whether char is signed or not, and
// '&' needs Qt to treat it as a mnemonic. Empty text counts as plain and gets width 0 with the
// full line height.
bool TextMeasure::IsPlainLine(const std::string& text) {
    for (const char c : text)
        if (c < ' ' || c > '~' || c == '&')
            return false;
    return true;
}

// c must lie between ' ' and '~', as it indexes the table unchecked: 'A' (65) uses entry 33.
qreal TextMeasure::Advance(char16_t c) const {
    qreal& advance = FAdvances[c - u' '];
    if (advance < 0)
        advance = FMetricsF.horizontalAdvance(QChar(c));
    return advance;
}

TPoint TextMeasure::Extent(const std::string& utf8, int wrapWidth) const {
    if (wrapWidth <= 0 && IsPlainLine(utf8)) {
        qreal width = 0;
        for (const char c : utf8)
            width += Advance(static_cast<char16_t>(c));
        // Rounding once, after the sum, keeps fractions from being lost: ten advances of 6.4 give
        // 64, not 60.
        return {static_cast<int>(std::lround(width)), FMetrics.height()};
    }
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const QRect extent = wrapWidth > 0 ? FMetrics.boundingRect(QRect(0, 0, wrapWidth, 1 << 20),
                                                               Qt::TextShowMnemonic | Qt::TextWordWrap, text)
                                       : FMetrics.boundingRect(QRect(), Qt::TextShowMnemonic, text);
    return {extent.width(), extent.height()};
}

} // namespace ui::qt

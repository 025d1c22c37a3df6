#include "ui/qt/TextMeasure.h"

#include <cmath>

namespace ui::qt {

TextMeasure::TextMeasure(const QFont& font) : FMetrics(font), FMetricsF(font) {
    FAdvances.fill(-1);
}

bool TextMeasure::IsPlainLine(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() < u' ' || c.unicode() > u'~' || c == QLatin1Char('&'))
            return false;
    return true;
}

qreal TextMeasure::Advance(char16_t c) const {
    qreal& advance = FAdvances[c - u' '];
    if (advance < 0)
        advance = FMetricsF.horizontalAdvance(QChar(c));
    return advance;
}

TPoint TextMeasure::Extent(const QString& text, int wrapWidth) const {
    if (wrapWidth <= 0 && IsPlainLine(text)) {
        qreal width = 0;
        for (const QChar c : text)
            width += Advance(c.unicode());
        return {static_cast<int>(std::lround(width)), FMetrics.height()};
    }
    const QRect extent = wrapWidth > 0 ? FMetrics.boundingRect(QRect(0, 0, wrapWidth, 1 << 20),
                                                               Qt::TextShowMnemonic | Qt::TextWordWrap, text)
                                       : FMetrics.boundingRect(QRect(), Qt::TextShowMnemonic, text);
    return {extent.width(), extent.height()};
}

} // namespace ui::qt

#pragma once
// Measures text in one font as a label needs it. Plain printable ASCII on one line is the sum
// of its characters' advances, kept in a table: the layer draws text without kerning or
// ligatures, so that is what laying the text out would give, at a fraction of the cost. A
// label that shows a changing value measures on every change.

#include "ui/base/Types.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <array>
#include <string>

namespace ui::qt {

class TextMeasure {
public:
    explicit TextMeasure(const QFont& font);
    // The extent of UTF-8 text, wrapped at wrapWidth when that is positive; '&' marks an
    // accelerator.
    TPoint Extent(const std::string& text, int wrapWidth) const;

private:
    static bool IsPlainLine(const std::string& text);
    qreal Advance(char16_t c) const;

    QFontMetrics FMetrics;
    QFontMetricsF FMetricsF;
    mutable std::array<qreal, 95> FAdvances; // of ' ' to '~'; negative until measured
};

} // namespace ui::qt

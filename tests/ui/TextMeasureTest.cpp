#include "ui/qt/TextMeasure.h"
#include "ui/graphics/GraphicsObjects.h"
#include "ui/qt/QtConvert.h"

#include <QFontMetrics>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using ui::TFont;
using ui::TFontStyle;

// The Qt font that the layer makes of a font of the programs.
QFont Font(const std::string& name, int height, bool bold) {
    TFont font;
    font.SetName(name);
    font.SetHeight(height);
    if (bold)
        font.SetStyle({TFontStyle::fsBold});
    return ui::qt::ToQFont(font);
}

// The table of advances must give what Qt's own layout of the same line gives, or labels
// would size themselves differently from the text they draw.
TEST(TextMeasure, PlainLinesMeasureAsQtLaysThemOut) {
    const std::vector<QFont> fonts = {Font("MS Sans Serif", -11, false), Font("Courier New", -16, true),
                                      Font("DejaVu Sans", -13, false), Font("Serif", -20, true)};
    const std::vector<QString> lines = {"xxxx110000000000  C00 7.500000 Volts",
                                        "DACs update as you move the slider", "Win32 DAC Sample",
                                        "WAVE fi ffl AV To.", " "};
    for (const QFont& font : fonts) {
        const ui::qt::TextMeasure measure(font);
        const QFontMetrics metrics(font);
        for (const QString& line : lines) {
            const ui::TPoint extent = measure.Extent(line.toStdString(), 0);
            EXPECT_EQ(extent.X, metrics.horizontalAdvance(line))
                << font.family().toStdString() << ": " << line.toStdString();
            EXPECT_EQ(extent.Y, metrics.height());
        }
    }
}

TEST(TextMeasure, AcceleratorsAndOtherTextGoThroughTheLayout) {
    const QFont qfont = Font("DejaVu Sans", -13, false);
    const ui::qt::TextMeasure measure(qfont);
    const QFontMetrics metrics(qfont);
    for (const QString& text : {QString("&Values"), QString("Grüße"), QString("two\nlines")}) {
        const QRect expected = metrics.boundingRect(QRect(), Qt::TextShowMnemonic, text);
        EXPECT_EQ(measure.Extent(text.toStdString(), 0), (ui::TPoint{expected.width(), expected.height()}))
            << text.toStdString();
    }
}

} // namespace

#include "ui/qt/RichTextDocument.h"

#include "ui/qt/QtConvert.h"

#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

namespace ui::qt {

namespace {

QFont::StyleHint StyleHintOf(TRichFontFamily family) {
    switch (family) {
    case TRichFontFamily::Roman:
        return QFont::Serif;
    case TRichFontFamily::Swiss:
        return QFont::SansSerif;
    case TRichFontFamily::Modern:
        return QFont::Monospace;
    case TRichFontFamily::Script:
        return QFont::Cursive;
    case TRichFontFamily::Decor:
        return QFont::Decorative;
    case TRichFontFamily::Any:
        break;
    }
    return QFont::AnyStyle;
}

// Sizes become pixels as the layer's fonts do, with points at 96 dots per inch, so that
// rich text matches the labels beside it on every screen.
int PixelsOfHalfPoints(int halfPoints) {
    return std::max(1, static_cast<int>(std::lround(halfPoints * 96.0 / 144.0)));
}

QTextCharFormat CharFormatOf(const TRichFormat& format, const TFont& font, TColorScheme scheme) {
    QFont qfont = ToQFont(font);
    if (format.Font) {
        qfont.setFamilies({ToQString(format.Font->Name)});
        qfont.setStyleHint(StyleHintOf(format.Font->Family), qfont.styleStrategy());
    }
    if (format.HalfPoints)
        qfont.setPixelSize(PixelsOfHalfPoints(*format.HalfPoints));
    qfont.setBold(format.Bold);
    qfont.setItalic(format.Italic);
    qfont.setUnderline(format.Underline);
    QTextCharFormat result;
    result.setFont(qfont);
    result.setForeground(ToQColor(format.Color.value_or(font.Color()), scheme));
    return result;
}

// A line break within a paragraph is Unicode's line separator in a Qt document; a '\n'
// there would start a new block.
QString RunText(const std::string& text) {
    QString result = ToQString(text);
    result.replace(QChar('\n'), QChar::LineSeparator);
    return result;
}

} // namespace

void FillTextDocument(QTextDocument& target, const TRichDocument& document, const TFont& font,
                      TColorScheme scheme) {
    target.clear();
    target.setDefaultFont(ToQFont(font));
    QTextCursor cursor(&target);
    for (const TRichParagraph& paragraph : document.Paragraphs) {
        if (&paragraph == &document.Paragraphs.front())
            cursor.setBlockCharFormat(CharFormatOf(paragraph.Mark, font, scheme));
        else
            cursor.insertBlock(QTextBlockFormat(), CharFormatOf(paragraph.Mark, font, scheme));
        for (const TRichRun& run : paragraph.Runs)
            cursor.insertText(RunText(run.Text), CharFormatOf(run.Format, font, scheme));
    }
}

} // namespace ui::qt

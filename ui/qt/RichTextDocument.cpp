#include "ui/qt/RichTextDocument.h"

#include "ui/qt/QtConvert.h"

#include <QTextCursor>
#include <QTextDocument>
#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>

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

struct FormatHash {
    size_t operator()(const TRichFormat& f) const {
        size_t h = f.Font ? std::hash<std::string>()(f.Font->Name) ^ static_cast<size_t>(f.Font->Family) : 0;
        h = h * 31 + static_cast<size_t>(f.HalfPoints.value_or(-1));
        h = h * 31 + static_cast<size_t>(f.Color.value_or(-1));
        return h * 8 + (f.Bold ? 4u : 0u) + (f.Italic ? 2u : 0u) + (f.Underline ? 1u : 0u);
    }
};

// A document has few distinct formats among its many runs, and a Qt format is costly to make
// (a font each), so each is made once.
class CharFormats {
public:
    CharFormats(const TFont& font, TColorScheme scheme) : FFont(font), FScheme(scheme) {}
    const QTextCharFormat& Of(const TRichFormat& format) {
        auto it = FMade.find(format);
        if (it == FMade.end())
            it = FMade.emplace(format, CharFormatOf(format, FFont, FScheme)).first;
        return it->second;
    }

private:
    const TFont& FFont;
    TColorScheme FScheme;
    std::unordered_map<TRichFormat, QTextCharFormat, FormatHash> FMade;
};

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
    CharFormats formats(font, scheme);
    QTextCursor cursor(&target);
    // One edit: the document is laid out once, when it is shown and as far as it is seen, not
    // again after every run put in.
    cursor.beginEditBlock();
    for (const TRichParagraph& paragraph : document.Paragraphs) {
        if (&paragraph == &document.Paragraphs.front())
            cursor.setBlockCharFormat(formats.Of(paragraph.Mark));
        else
            cursor.insertBlock(QTextBlockFormat(), formats.Of(paragraph.Mark));
        for (const TRichRun& run : paragraph.Runs)
            cursor.insertText(RunText(run.Text), formats.Of(run.Format));
    }
    cursor.endEditBlock();
}

} // namespace ui::qt

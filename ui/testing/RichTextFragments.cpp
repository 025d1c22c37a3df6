#include "ui/testing/RichTextFragments.h"
#include "ui/testing/Widgets.h"

#include "ui/controls/RichEdit.h"
#include "ui/qt/QtConvert.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace ui::testing {

TFragment TFragment::WithPoints(int points) const {
    return WithPixels(PixelsOfPoints(points));
}

int PixelsOfPoints(int points) {
    TFont font;
    font.SetSize(points);
    return -font.Height();
}

TFragment PlainFragment(const std::string& text, const TFont& font) {
    return {text, font.Name(), -font.Height(), false, false, false, ColorToRGB(font.Color())};
}

std::string BlockTexts(const QTextDocument& document) {
    std::string text;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            text += '\n';
        text += qt::FromQString(block.text());
    }
    return text;
}

std::vector<TFragment> Fragments(const QTextDocument& document) {
    std::vector<TFragment> fragments;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const QFont font = format.font();
            fragments.push_back({qt::FromQString(fragment.text()), qt::FromQString(font.family()),
                                 font.pixelSize(), font.bold(), font.italic(), font.underline(),
                                 qt::FromRgb32(format.foreground().color().rgb())});
        }
    }
    return fragments;
}

namespace {

const QTextDocument& Shown(const TRichEdit& rich) {
    return *static_cast<const QTextEdit*>(ui::testing::WidgetOf(&rich))->document();
}

} // namespace

std::string BlockTexts(const TRichEdit& rich) {
    return BlockTexts(Shown(rich));
}

std::vector<TFragment> Fragments(const TRichEdit& rich) {
    return Fragments(Shown(rich));
}

void PrintTo(const TFragment& f, std::ostream* os) {
    *os << "\"" << f.Text << "\" " << f.Family << " " << f.PixelSize << "px" << (f.Bold ? " bold" : "")
        << (f.Italic ? " italic" : "") << (f.Underline ? " underline" : "") << " colour $" << std::hex
        << f.Color << std::dec;
}

} // namespace ui::testing

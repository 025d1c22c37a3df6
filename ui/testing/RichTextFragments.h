#pragma once
// What a rich-text box or a Qt text document shows, in terms a test can compare: its
// paragraphs' text, and each stretch of text of one format with that format. Tests above the
// layer read a box; the layer's own tests may read any Qt document.

#include "ui/graphics/Colors.h"
#include "ui/graphics/GraphicsObjects.h"

#include <ostream>
#include <string>
#include <vector>

class QTextDocument;

namespace ui {
class TRichEdit;
}

namespace ui::testing {

struct TFragment {
    std::string Text;
    std::string Family;
    int PixelSize = 0;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    TColor Color = clBlack;
    bool operator==(const TFragment&) const = default;

    // Changes for the expectations of a table row.
    TFragment WithText(const std::string& text) const { return Changed(&TFragment::Text, text); }
    TFragment WithFamily(const std::string& family) const { return Changed(&TFragment::Family, family); }
    TFragment WithPixels(int pixels) const { return Changed(&TFragment::PixelSize, pixels); }
    TFragment WithPoints(int points) const;
    TFragment WithBold() const { return Changed(&TFragment::Bold, true); }
    TFragment WithItalic() const { return Changed(&TFragment::Italic, true); }
    TFragment WithUnderline() const { return Changed(&TFragment::Underline, true); }
    TFragment WithColor(TColor color) const { return Changed(&TFragment::Color, color); }

private:
    template <class T> TFragment Changed(T TFragment::*field, const T& value) const {
        TFragment changed = *this;
        changed.*field = value;
        return changed;
    }
};

// A fragment of text in font, as a document shows text that sets no format of its own.
TFragment PlainFragment(const std::string& text, const TFont& font);
// The pixel size of a font of that many points, as the layer's fonts have it.
int PixelsOfPoints(int points);

// The text of every block, joined by '\n'; line separators and no-break spaces stay as they are.
std::string BlockTexts(const QTextDocument& document);
std::vector<TFragment> Fragments(const QTextDocument& document);
// The same of what the box's window shows; the box must have its window.
std::string BlockTexts(const TRichEdit& rich);
std::vector<TFragment> Fragments(const TRichEdit& rich);

void PrintTo(const TFragment& fragment, std::ostream* os);

} // namespace ui::testing

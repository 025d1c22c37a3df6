#pragma once
// What rich text says, apart from any widget: paragraphs of runs of UTF-8 text, each run in
// one character format. A format leaves out what the text did not give (no font table, no
// size, no colour), and whoever shows the document fills the gaps from its own font.

#include "ui/base/ColorValue.h"

#include <optional>
#include <string>
#include <vector>

namespace ui {

// The family that a font-table entry names, which picks a similar font when the named one
// is not installed.
enum class TRichFontFamily { Any, Roman, Swiss, Modern, Script, Decor };

struct TRichFont {
    std::string Name;
    TRichFontFamily Family = TRichFontFamily::Any;
    bool operator==(const TRichFont&) const = default;
};

struct TRichFormat {
    std::optional<TRichFont> Font;
    // Half-points, as the text gives sizes.
    std::optional<int> HalfPoints;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    std::optional<TColor> Color;
    bool operator==(const TRichFormat&) const = default;
};

struct TRichRun {
    TRichFormat Format;
    // A line break within the paragraph is '\n'.
    std::string Text;
};

struct TRichParagraph {
    std::vector<TRichRun> Runs;
    // The format at the paragraph's end, which sets the height of an empty paragraph.
    TRichFormat Mark;
    std::string Text() const;
};

struct TRichDocument {
    // Never empty: a document without text is one empty paragraph.
    std::vector<TRichParagraph> Paragraphs = std::vector<TRichParagraph>(1);
    // The text without formats, paragraphs separated by '\n'.
    std::string PlainText() const;
};

// A document of plain text, one paragraph per line, with no format of its own.
TRichDocument PlainDocument(const std::string& text);

} // namespace ui

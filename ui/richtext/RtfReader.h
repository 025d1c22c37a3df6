#pragma once
// Reads rich text (RTF) into a document: groups, the font and colour tables, character
// formats (font, size, bold, italic, underline, colour), paragraphs and line breaks, special
// characters, characters in the document's code page and in Unicode. Unknown control words
// are ignored and unknown destinations skipped, as RTF asks of every reader; paragraph
// properties (alignment, indents, tabs) are not kept.
//
// Any input is accepted: malformed text (unbalanced braces, truncation, huge numbers, deep
// nesting, indices out of range) gives what could be read, in time and memory linear in its
// size. Text nested deeper than a limit far above any real document is left out.

#include "ui/richtext/RichDocument.h"

#include <cstddef>
#include <string_view>

namespace ui {

TRichDocument ReadRichText(const char* data, size_t size);
inline TRichDocument ReadRichText(std::string_view text) {
    return ReadRichText(text.data(), text.size());
}

} // namespace ui

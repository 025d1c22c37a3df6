/*
 * Turns UTF-8 text into rich text one code point at a time: NextUtf8 decodes and moves the
 * position on, then AppendEscaped writes the character's escaped form.
 */
#include "ui/richtext/RtfEscape.h"

#include "ui/richtext/Encoding.h"

namespace ui {

namespace {

// Writers give \u numbers as signed 16-bit values.
void AppendUnicodeUnit(std::string& out, char32_t unit) {
    // U+F020 is 61472, above 0x7FFF, so it is written as -4064.
    const int number = unit > 0x7FFF ? static_cast<int>(unit) - 0x10000 : static_cast<int>(unit);
    out += "\\u" + std::to_string(number) + "?";
}

void AppendEscaped(std::string& out, char32_t cp) {
    if (cp == U'\\' || cp == U'{' || cp == U'}') {
        out += '\\';
        out += static_cast<char>(cp);
    } else if (cp == U'\n') {
        out += "\\line ";
    } else if (cp == U'\t') {
        out += "\\tab ";
    } else if (cp < 0x20 || cp == 0x7F) {
        return;
    } else if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x10000) {
        AppendUnicodeUnit(out, cp);
    } else {
        // For U+1F600 the offset is 0xF600: its upper bits give 0xD83D, its low ten bits 0xDE00.
        AppendUnicodeUnit(out, 0xD800 + ((cp - 0x10000) >> 10));
        AppendUnicodeUnit(out, 0xDC00 + ((cp - 0x10000) & 0x3FF));
    }
}

} // namespace

std::string EscapeRichText(std::string_view text) {
    std::string out;
    for (size_t pos = 0; pos < text.size();)
        AppendEscaped(out, NextUtf8(text, pos));
    return out;
}

} // namespace ui

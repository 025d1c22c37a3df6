/*
 * Converts between code page bytes, surrogate pairs, UTF-8 and code points, and decides which code
 * points count as text. The functions keep no state between calls. Decoding answers bad input with
 * the replacement character, whereas CombineSurrogates and AppendUtf8 check nothing and rely on
 * the caller for valid values.
 */
#include "ui/richtext/Encoding.h"

namespace ui {

namespace {

// Bytes 0x80 to 0x9F of Windows Latin 1, where it differs from ISO Latin 1. The five bytes
// that the page leaves unassigned give the replacement character.
constexpr char32_t WindowsLatin1High[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                            0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

} // namespace

char32_t DecodeByte(unsigned char byte, int codePage) {
    if (byte < 0x80)
        return byte;
    if (codePage != CodePageWindowsLatin1)
        return ReplacementCharacter;
    // From 0xA0 up the byte equals its code point; below that the table decides, so 0x80 gives
    // 0x20AC.
    return byte < 0xA0 ? WindowsLatin1High[byte - 0x80] : byte;
}

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Each half carries ten bits: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
char32_t CombineSurrogates(char32_t high, char32_t low) {
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

bool IsShown(char32_t cp) {
    const bool control = cp < 0x20 || (cp >= 0x7F && cp < 0xA0);
    // The mask catches the last two code points of each plane, such as 0xFFFE and 0x1FFFF.
    const bool noncharacter = (cp >= 0xFDD0 && cp <= 0xFDEF) || (cp & 0xFFFE) == 0xFFFE;
    return cp == U'\t' || cp == U'\n' || (!control && !noncharacter && cp != 0xFFFC);
}

// pos must be below text.size(). It passes the lead byte at once, so every failure below returns
// with pos one byte on, and the next call starts at the following byte.
char32_t NextUtf8(std::string_view text, size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80)
        return lead;
    // The length that the lead byte announces, and the least character of that length.
    const int length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    // Refuses overlong forms: C0 80 would decode to 0, which is less than 0x80.
    const char32_t least = length == 4 ? 0x10000 : length == 3 ? 0x800 : 0x80;
    if (length == 0 || pos + length - 1 > text.size())
        return ReplacementCharacter;
    // Keeps the lead's own bits: in E2 82 AC the mask is 0x0F, leaving 2, and the next two bytes
    // make it 0x82 and then 0x20AC.
    char32_t cp = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i - 1]);
        if ((next & 0xC0) != 0x80)
            return ReplacementCharacter;
        cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || IsHighSurrogate(cp) || IsLowSurrogate(cp))
        return ReplacementCharacter;
    pos += length - 1;
    return cp;
}

// The lead byte holds the bits left over from the six in each following byte: 0x20AC becomes E2 82
// AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace ui

#pragma once
// The characters that rich text meets: bytes in the 8-bit code page of the document, Unicode
// code units, and UTF-8, in which the layer keeps all text.

#include <string>
#include <string_view>

namespace ui {

constexpr int CodePageWindowsLatin1 = 1252;
constexpr char32_t ReplacementCharacter = 0xFFFD;

// The character that byte stands for in codePage. ASCII is the same in every code page;
// above it only Windows Latin 1 is known, and other pages give the replacement character.
char32_t DecodeByte(unsigned char byte, int codePage);

bool IsHighSurrogate(char32_t unit);
bool IsLowSurrogate(char32_t unit);
char32_t CombineSurrogates(char32_t high, char32_t low);

// Whether cp is text to show: tabs, line breaks and printable characters, but no control
// characters, no noncharacters (Qt's documents use some as marks of their own) and no
// stand-in for an embedded object (there is no object).
bool IsShown(char32_t cp);

// The character of the UTF-8 text that starts at pos, moving pos past it. A malformed
// sequence gives the replacement character and moves on by one byte.
char32_t NextUtf8(std::string_view text, size_t& pos);

// Appends cp as UTF-8; cp is a Unicode scalar value (no surrogate, at most U+10FFFF).
void AppendUtf8(std::string& out, char32_t cp);

} // namespace ui

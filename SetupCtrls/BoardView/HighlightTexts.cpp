/*
 * Filters a title byte by byte, by fixed ASCII ranges that no locale can change, into a caption or
 * an identifier.
 */
#include "SetupCtrls/BoardView/HighlightTexts.h"

#include <algorithm>
#include <iterator>

namespace setupctrls {

namespace {

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsIdentStart(char c) {
    return IsLetter(c) || c == '_';
}

bool IsIdentChar(char c) {
    return IsIdentStart(c) || (c >= '0' && c <= '9');
}

} // namespace

std::string StripAmpersands(const std::string& text) {
    std::string result = text;
    std::erase(result, '&');
    return result;
}

std::string MakeIdentifier(const std::string& text) {
    // "2nd Port-A" starts at the n and gives "ndPortA"; with no start found, the copy is empty.
    const auto start = std::ranges::find_if(text, IsIdentStart);
    std::string result;
    std::copy_if(start, text.end(), std::back_inserter(result), IsIdentChar);
    return result;
}

} // namespace setupctrls

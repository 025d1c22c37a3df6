/*
 * Converts text between UTF-8 and UTF-16 through the Windows API, in both directions by the same
 * pair of calls: the first only measures the result, the second fills a string of that size.
 */
#include "hwlink/Win32Text.h"

#include <windows.h>

namespace hwlink {

std::wstring Utf16(std::string_view utf8) {
    const int size = static_cast<int>(utf8.size());
    // The explicit length keeps a terminator out of the count; for empty text the call returns 0
    // and the result stays empty.
    std::wstring utf16(
        static_cast<std::size_t>(::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0)), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, utf16.data(), static_cast<int>(utf16.size()));
    return utf16;
}

std::string Utf8(std::wstring_view utf16) {
    const int size = static_cast<int>(utf16.size());
    std::string utf8(static_cast<std::size_t>(
                         ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr)),
                     '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, utf8.data(), static_cast<int>(utf8.size()), nullptr,
                          nullptr);
    return utf8;
}

} // namespace hwlink

#pragma once
// Text between UTF-8, in which the library keeps it, and UTF-16, in which Windows takes and gives it.

#include <string>
#include <string_view>

namespace hwlink {

std::wstring Utf16(std::string_view utf8);
std::string Utf8(std::wstring_view utf16);

} // namespace hwlink

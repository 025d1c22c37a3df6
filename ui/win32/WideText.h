#pragma once
// The layer's text is UTF-8, the Windows API's UTF-16.

#include <string>

namespace ui::win32 {

std::wstring ToWide(const std::string& text);
std::string FromWide(const std::wstring& text);

} // namespace ui::win32

#pragma once
// The layer's strings are UTF-8; the Windows API's are UTF-16. Internal to the backend.

#include <string>

namespace ui::win32 {

// Bytes that are not UTF-8 become the replacement character rather than an error: a caption is
// still shown, a file name still names something the system can refuse.
std::wstring ToWide(const std::string& text);
std::string FromWide(const std::wstring& text);

} // namespace ui::win32

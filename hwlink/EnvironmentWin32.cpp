#include "hwlink/Environment.h"

#include "hwlink/Win32Text.h"

#include <cstdlib>

namespace hwlink {

// The C library's narrow environment holds the values in the system's code page, which cannot spell
// every path; the wide one holds them as they are.
std::optional<std::string> EnvironmentValue(const char* name) {
    const wchar_t* value = ::_wgetenv(Utf16(name).c_str());
    if (value == nullptr)
        return std::nullopt;
    return Utf8(value);
}

} // namespace hwlink

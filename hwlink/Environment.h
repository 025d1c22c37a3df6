#pragma once

#include <optional>
#include <string>

namespace hwlink {

// The value of the environment variable name, in UTF-8 on every platform; nothing when it is unset.
// Environment.cpp reads it as the C library keeps it, EnvironmentWin32.cpp as Windows does, in UTF-16.
std::optional<std::string> EnvironmentValue(const char* name);

} // namespace hwlink

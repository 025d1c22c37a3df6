/*
 * Copies the variable's value out, keeping an unset variable apart from an empty one.
 */
#include "hwlink/Environment.h"

#include <cstdlib>

namespace hwlink {

std::optional<std::string> EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr)
        return std::nullopt;
    return value;
}

} // namespace hwlink

/*
 * Merges the inherited environment with a test's own variables, comparing entries by the name
 * before "=".
 */
#include "ChildEnvironment.h"

#include <algorithm>
#include <string_view>

namespace {

// Without "=" the whole text is the name.
std::string_view NameOf(std::string_view variable) {
    return variable.substr(0, variable.find('='));
}

bool SetBy(const std::vector<std::string>& variables, std::string_view inherited) {
    return std::any_of(variables.begin(), variables.end(),
                       [&](const std::string& v) { return NameOf(v) == NameOf(inherited); });
}

} // namespace

std::vector<std::string> ChildEnvironment(const std::vector<std::string>& inherited,
                                          const std::vector<std::string>& variables) {
    std::vector<std::string> environment;
    for (const std::string& entry : inherited) {
        // Inherited HWLINK_SIM_ variables go even when the test sets none, so the caller's shell
        // cannot change a result.
        if (!entry.starts_with("HWLINK_SIM_") && !SetBy(variables, entry)) {
            environment.push_back(entry);
        }
    }
    environment.insert(environment.end(), variables.begin(), variables.end());
    return environment;
}

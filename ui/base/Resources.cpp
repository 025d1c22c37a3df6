/*
 * Keeps a table from names to embedded bytes, filled by registrars and read by the lookups.
 */
#include "ui/base/Resources.h"

#include "ui/base/Exception.h"

#include <map>

namespace ui {

namespace {

std::map<std::string, std::span<const unsigned char>, std::less<>>& Registry() {
    // Made on first use, so a static registrar in another source file can run before this one's
    // statics are set up.
    static std::map<std::string, std::span<const unsigned char>, std::less<>> registry;
    return registry;
}

} // namespace

TResourceRegistrar::TResourceRegistrar(const char* name, const unsigned char* data, std::size_t size) {
    // Only a view is stored, so the bytes must outlive the table; a repeated name replaces the
    // earlier entry.
    Registry()[name] = std::span<const unsigned char>(data, size);
}

std::span<const unsigned char> FindResource(std::string_view name) {
    const auto it = Registry().find(name);
    if (it == Registry().end())
        throw EResNotFound("Resource " + std::string(name) + " not found");
    return it->second;
}

bool HasResource(std::string_view name) {
    return Registry().contains(name);
}

} // namespace ui

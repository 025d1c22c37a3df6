#pragma once
// Files compiled into a program (stored forms, pictures), found by file name.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace ui {

// A static instance of this registers one embedded file; the build generates them.
class TResourceRegistrar {
public:
    TResourceRegistrar(const char* name, const unsigned char* data, std::size_t size);
};

// The bytes of the named resource; throws EResNotFound when the program holds none of that name.
std::span<const unsigned char> FindResource(std::string_view name);
bool HasResource(std::string_view name);

} // namespace ui

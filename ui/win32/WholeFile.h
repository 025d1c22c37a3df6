#pragma once
// A file written whole or not at all. Internal to the backend.

#include <span>
#include <string>

namespace ui::win32 {

// Writes the bytes to the file at path (UTF-8), replacing it; throws Exception naming the path
// when it cannot, and then leaves no file of its own behind: the bytes go to a temporary file
// beside it first, which then takes the name.
void WriteWholeFile(const std::string& path, std::span<const unsigned char> bytes,
                    const std::string& failure);

// Throws Exception with failure when no file can be made at path (the folder is missing, or
// refuses it); makes none.
void CheckWritable(const std::string& path, const std::string& failure);

} // namespace ui::win32

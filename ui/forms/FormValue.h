#pragma once
// A property value as a stored form writes it.

#include <cstdint>
#include <string>
#include <vector>

namespace ui {

struct TFormValue {
    enum class Kind { Integer, Float, String, Identifier, Set, List, File };
    Kind ValueKind = Kind::Integer;
    int64_t Integer = 0;
    double Float = 0;
    std::string Text;               // String, Identifier, File
    std::vector<std::string> Items; // Set (identifiers), List (strings)
    int Line = 0;

    static const char* KindName(Kind kind);
};

} // namespace ui

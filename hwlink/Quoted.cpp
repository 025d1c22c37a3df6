#include "Quoted.h"

#include <cstdio>

namespace hwlink {

namespace {

void AppendEscaped(std::string& into, char c) {
    switch (c) {
    case '"':
        into += "\\\"";
        return;
    case '\\':
        into += "\\\\";
        return;
    case '\n':
        into += "\\n";
        return;
    case '\t':
        into += "\\t";
        return;
    default:
        break;
    }
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
        into += c;
        return;
    }
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02X", byte);
    into += hex;
}

} // namespace

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text.substr(0, MaxQuoted)) {
        AppendEscaped(quoted, c);
    }
    quoted += '"';
    if (text.size() > MaxQuoted) {
        quoted += "... (" + std::to_string(text.size()) + " bytes)";
    }
    return quoted;
}

} // namespace hwlink

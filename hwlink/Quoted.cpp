/*
 * Escapes a text byte by byte until the limit is reached, then adds the quotes and, after a cut,
 * the full length.
 */
#include "hwlink/Quoted.h"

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
    // Room for the backslash, the x, two digits and the terminating NUL.
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02X", byte);
    into += hex;
}

} // namespace

std::string Quoted(std::string_view text) {
    std::string shown;
    std::size_t used = 0;
    // The limit is tested between bytes, so an escape is never split: 79 characters followed by a
    // \x07 come to 83.
    for (; used < text.size() && shown.size() < MaxQuoted; ++used)
        AppendEscaped(shown, text[used]);
    std::string quoted = '"' + shown + '"';
    if (used < text.size())
        quoted += "... (" + std::to_string(text.size()) + " bytes)";
    return quoted;
}

} // namespace hwlink

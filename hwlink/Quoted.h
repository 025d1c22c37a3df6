#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hwlink {

// The longest part of a quoted text that a message shows.
inline constexpr std::size_t MaxQuoted = 80;

// Text from the environment as a one-line message shows it: in double quotes, every byte that
// would not print as itself escaped (\", \\, \n, \t, \xHH), and cut after MaxQuoted bytes with
// the whole length named ("AAAA"... (120000 bytes)). Whatever the variable holds, the message
// stays one readable line that cannot drive the terminal.
std::string Quoted(std::string_view text);

} // namespace hwlink

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hwlink {

// About the most characters of a quoted text that a message shows, escapes included.
inline constexpr std::size_t MaxQuoted = 80;

// Text from the environment as a one-line message shows it: in double quotes, every byte that
// would not print as itself escaped (\", \\, \n, \t, \xHH), and cut once MaxQuoted characters are
// shown, with the whole length named ("AAAA"... (120000 bytes)). Whatever the variable holds, the
// message stays one short line that cannot drive the terminal.
std::string Quoted(std::string_view text);

} // namespace hwlink

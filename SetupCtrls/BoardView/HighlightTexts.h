#pragma once
// The texts a highlight derives from its Title: the popup caption and the stem of its menu
// entry's component name.

#include <string>

namespace setupctrls {

// The text without any ampersand; a doubled ampersand goes as well.
std::string StripAmpersands(const std::string& text);

// The text as an identifier: unchanged when it is one (a letter or underscore, then
// letters, digits and underscores; letters A to Z and a to z only) or empty; otherwise
// without its leading characters up to the first letter or underscore and without every
// later character that is not a letter, a digit or an underscore. "123" gives "".
std::string MakeIdentifier(const std::string& text);

} // namespace setupctrls

#pragma once
// Plain text to put into rich text: a value that goes into a document (a company or card
// name, say) must not be read as control words or groups, and its letters beyond ASCII must
// not depend on the document's code page.

#include <string>
#include <string_view>

namespace ui {

// The rich text that shows text as it is. Braces and backslashes are escaped, line breaks
// and tabs become \line and \tab, other control characters are left out, and characters
// beyond ASCII become \u words with one stand-in each (as \uc1, the default, expects).
// Malformed UTF-8 shows as the replacement character.
std::string EscapeRichText(std::string_view text);

} // namespace ui

#pragma once
// The desktop's dialog that asks for the name of a file to save.

#include <string>

namespace ui {

// Asks, over the active window, for a file of the kind that filter names ("PDF files (*.pdf)")
// with the given suffix added to a name without one ("pdf"); empty when the user cancels.
std::string PromptForSaveFileName(const std::string& caption, const std::string& filter,
                                  const std::string& suffix);

} // namespace ui

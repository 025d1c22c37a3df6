#pragma once
// The desktop's dialog that asks for the name of a file to save.

#include <cstddef>
#include <string>
#include <vector>

namespace ui {

// A kind of file the dialog offers: "PDF document" with the suffix "pdf".
struct TFileType {
    std::string Name;
    std::string Suffix;
};

// The name chosen and the index of the type chosen with it; an empty name when the user cancels.
struct TSaveChoice {
    std::string Path;
    size_t Type = 0;
};

// Asks, over the active window, for a file of one of the types, the first offered first; the
// suffix of the type chosen is added to a name without one.
TSaveChoice PromptForSaveFileName(const std::string& caption, const std::vector<TFileType>& types);

} // namespace ui

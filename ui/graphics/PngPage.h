#pragma once
// A page written to a PNG picture of the whole sheet of paper, A4 or Letter as the locale
// measures paper, at 300 dpi on white.

#include "ui/graphics/Page.h"

#include <string>

namespace ui {

class TPngPage : public TPage {
public:
    // Starts the page for path; throws Exception when the folder cannot take the file.
    explicit TPngPage(const std::string& path);
};

} // namespace ui

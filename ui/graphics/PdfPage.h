#pragma once
// A page written to a PDF file on the locale's paper, A4 or Letter, at 300 dpi.

#include "ui/graphics/Page.h"

#include <string>

namespace ui {

class TPdfPage : public TPage {
public:
    // Starts the page for path; throws Exception when the folder cannot take the file.
    explicit TPdfPage(const std::string& path);
};

} // namespace ui

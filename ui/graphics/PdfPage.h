#pragma once
// A page written to a PDF file: on the locale's paper, A4 or Letter, or on a layout the printer
// chose, at 300 dpi.

#include "ui/graphics/Page.h"

#include <string>

class QPageLayout;

namespace ui {

class TPdfPage : public TPage {
public:
    // Starts the page for path on the locale's paper; throws Exception when the folder cannot
    // take the file.
    explicit TPdfPage(const std::string& path);
    // The same on the paper and margins of the layout.
    TPdfPage(const std::string& path, const QPageLayout& layout);
};

} // namespace ui

#pragma once
// The printer that pages go to: the system's default, or the one chosen in the desktop's print
// dialog, with the paper it holds; or a PDF file, as the dialog's printing to a file.

#include "ui/graphics/GraphicsBackend.h"
#include "ui/graphics/Page.h"

#include <memory>
#include <string>

namespace ui {

class TPrinter {
public:
    TPrinter();
    ~TPrinter();
    TPrinter(const TPrinter&) = delete;
    TPrinter& operator=(const TPrinter&) = delete;

    // Asks with the desktop's print dialog, over the active window, where to print and on what
    // paper; false when the user cancels.
    bool Prompt(const std::string& caption);
    // Prints to a PDF file at path rather than on a printer.
    void SetFileName(const std::string& path);

    // A page on the printer's paper, at 300 dpi; the printer gets it when it is finished. A page
    // printed to a file is written as a PDF page is, whole or not at all. Throws Exception when
    // there is no printer to print on, or the file's folder cannot take it.
    std::unique_ptr<TPage> NewPage();

private:
    std::unique_ptr<TPrinterDevice> FDevice;
};

} // namespace ui

/*
 * Passes each request to the device that the graphics backend makes, and wraps each of the
 * device's pages in a TPage.
 */
#include "ui/graphics/Printer.h"

namespace ui {

TPrinter::TPrinter() : FDevice(GraphicsBackend().NewPrinter()) {}

TPrinter::~TPrinter() = default;

bool TPrinter::Prompt(const std::string& caption) {
    return FDevice->Prompt(caption);
}

void TPrinter::SetFileName(const std::string& path) {
    FDevice->SetFileName(path);
}

std::unique_ptr<TPage> TPrinter::NewPage() {
    return std::make_unique<TPage>(FDevice->NewPage());
}

} // namespace ui

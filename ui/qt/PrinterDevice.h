#pragma once
// The printer that pages go to, with the desktop's print dialog. Internal to the layer.

#include "ui/graphics/GraphicsBackend.h"

#include <QPrinter>

namespace ui::qt {

class PrinterDevice : public TPrinterDevice {
public:
    PrinterDevice() : FPrinter(QPrinter::HighResolution) {}
    bool Prompt(const std::string& caption) override;
    void SetFileName(const std::string& path) override;
    std::unique_ptr<TPageSurface> NewPage() override;

private:
    QPrinter FPrinter;
};

} // namespace ui::qt

#include "ui/qt/PrinterDevice.h"

#include "ui/qt/ModalDialog.h"
#include "ui/qt/PageSurface.h"
#include "ui/qt/QtConvert.h"

#include <QApplication>
#include <QPrintDialog>

namespace ui::qt {

bool PrinterDevice::Prompt(const std::string& caption) {
    QPrintDialog dialog(&FPrinter, QApplication::activeWindow());
    dialog.setWindowTitle(ToQString(caption));
    KeepAboveWindowsOnTop(dialog);
    return dialog.exec() == QDialog::Accepted;
}

void PrinterDevice::SetFileName(const std::string& path) {
    FPrinter.setOutputFileName(ToQString(path));
}

// Printed to a file, the page is written as a PDF page is, whole or not at all, on the paper
// that the printer was given.
std::unique_ptr<TPageSurface> PrinterDevice::NewPage() {
    const QString file = FPrinter.outputFileName();
    if (!file.isEmpty())
        return std::make_unique<PageSurface>(
            NewPdfTarget(FromQString(file), pagesetup::WithMargin(FPrinter.pageLayout())));
    return std::make_unique<PageSurface>(NewPrinterTarget(FPrinter));
}

} // namespace ui::qt

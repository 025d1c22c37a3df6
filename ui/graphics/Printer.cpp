#include "ui/graphics/Printer.h"

#include "ui/base/Exception.h"
#include "ui/graphics/PdfPage.h"
#include "ui/qt/ModalDialog.h"
#include "ui/qt/PageTarget.h"
#include "ui/qt/QtConvert.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

namespace ui {

namespace {

// The print job of one page, which the printer gets as the painter ends.
class TPrinterTarget : public TPageTarget {
public:
    explicit TPrinterTarget(QPrinter& printer) : FPrinter(printer) {
        FPrinter.setResolution(pagesetup::Dpi);
        FPrinter.setPageLayout(pagesetup::WithMargin(FPrinter.pageLayout()));
    }
    QPaintDevice& Device() override { return FPrinter; }
    double PixelRatio() const override { return FPrinter.resolution() / pagesetup::LogicalDpi; }
    QSize Area() const override { return {FPrinter.width(), FPrinter.height()}; }
    void Abandon() override { FPrinter.abort(); }
    void Commit(bool painted) override {
        if (!painted || FPrinter.printerState() == QPrinter::Error)
            throw Exception(Failure());
    }
    std::string Failure() const override {
        const std::string name = qt::FromQString(FPrinter.printerName());
        return name.empty() ? "There is no printer to print on." : "Cannot print on \"" + name + "\".";
    }

private:
    QPrinter& FPrinter;
};

} // namespace

TPrinter::TPrinter() : FPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

TPrinter::~TPrinter() = default;

bool TPrinter::Prompt(const std::string& caption) {
    QPrintDialog dialog(FPrinter.get(), QApplication::activeWindow());
    dialog.setWindowTitle(qt::ToQString(caption));
    qt::KeepAboveWindowsOnTop(dialog);
    return dialog.exec() == QDialog::Accepted;
}

void TPrinter::SetFileName(const std::string& path) {
    FPrinter->setOutputFileName(qt::ToQString(path));
}

std::unique_ptr<TPage> TPrinter::NewPage() {
    const QString file = FPrinter->outputFileName();
    if (!file.isEmpty())
        return std::make_unique<TPdfPage>(qt::FromQString(file),
                                          pagesetup::WithMargin(FPrinter->pageLayout()));
    return std::make_unique<TPage>(std::make_unique<TPrinterTarget>(*FPrinter));
}

} // namespace ui

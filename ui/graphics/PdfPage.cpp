#include "ui/graphics/PdfPage.h"

#include "ui/base/Exception.h"
#include "ui/qt/PageTarget.h"
#include "ui/qt/QtConvert.h"
#include "ui/qt/SaveFile.h"

#include <QPdfWriter>

namespace ui {

namespace {

// Written to a temporary file beside the target, renamed into place by Commit; a target
// destroyed uncommitted discards it.
class TPdfTarget : public TPageTarget {
public:
    TPdfTarget(const std::string& path, const QPageLayout& layout) : FFile(path), FPdf(&FFile) {
        FFile.Open();
        FPdf.setResolution(pagesetup::Dpi);
        FPdf.setPageLayout(layout);
    }
    QPaintDevice& Device() override { return FPdf; }
    double PixelRatio() const override { return pagesetup::Dpi / pagesetup::LogicalDpi; }
    QSize Area() const override { return {FPdf.width(), FPdf.height()}; }
    void Commit(bool painted) override {
        if (!painted)
            throw Exception(Failure());
        FFile.CommitWhole();
    }
    std::string Failure() const override { return FFile.Failure(); }

private:
    TSaveFile FFile;
    QPdfWriter FPdf;
};

} // namespace

TPdfPage::TPdfPage(const std::string& path) : TPdfPage(path, pagesetup::LocaleLayout()) {}

TPdfPage::TPdfPage(const std::string& path, const QPageLayout& layout)
    : TPage(std::make_unique<TPdfTarget>(path, layout)) {}

} // namespace ui

/*
 * Implements the three kinds of page behind TPageTarget, and the page setup they share. The file
 * targets own a TSaveFile: the PDF one streams into it while painting goes on, the PNG one paints
 * an image in memory and touches the file's content only in Commit. The printer target borrows the
 * caller's QPrinter, which must outlive it. A target is ready to paint once constructed, and
 * Commit turns a false painted, or a failure of its own, into an Exception with Failure's text.
 */
#include "ui/qt/PageTarget.h"

#include "ui/base/Exception.h"
#include "ui/qt/QtConvert.h"
#include "ui/qt/SaveFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr double MillimetresPerInch = 25.4;

// Whole device pixels of a length in millimetres, in which paper sizes are exact (Qt's whole
// points and inches to two places are not), so that the picture has the size that a PDF page
// of it renders to.
int Pixels(double millimetres) {
    // The width of A4, 210 mm, gives 210 / 25.4 * 300 = 2480.3, so 2480 pixels; its height, 297
    // mm, gives 3507.9, rounded up to 3508.
    return static_cast<int>(std::lround(millimetres / MillimetresPerInch * pagesetup::Dpi));
}

QSize Pixels(const QSizeF& millimetres) {
    return {Pixels(millimetres.width()), Pixels(millimetres.height())};
}

class TPdfTarget : public TPageTarget {
public:
    // The file must be open before a painter begins on the writer, which sends its output there;
    // Open throws when it cannot be, and no target is made.
    TPdfTarget(const std::string& path, const QPageLayout& layout) : FFile(path), FPdf(&FFile) {
        FFile.Open();
        FPdf.setResolution(pagesetup::Dpi);
        FPdf.setPageLayout(layout);
    }
    QPaintDevice& Device() override { return FPdf; }
    // 300 / 96.0 = 3.125 device pixels to a logical one. LogicalDpi is a double, so the fraction
    // is kept.
    double PixelRatio() const override { return pagesetup::Dpi / pagesetup::LogicalDpi; }
    QSize Area() const override { return {FPdf.width(), FPdf.height()}; }
    void Commit(bool painted) override {
        // Throwing here leaves the file uncommitted, so that its temporary is discarded with the
        // target.
        if (!painted)
            throw Exception(Failure());
        FFile.CommitWhole();
    }
    std::string Failure() const override { return FFile.Failure(); }

private:
    // Declared before the writer, which keeps a pointer to it: the file is made first and
    // destroyed last.
    TSaveFile FFile;
    QPdfWriter FPdf;
};

// The paper painted in memory, then encoded and written by Commit.
class TPngTarget : public TPageTarget {
public:
    // The image takes its size from FLayout, so the layout must stay declared before it. Letter
    // paper makes 2550 x 3300 pixels.
    explicit TPngTarget(const std::string& path)
        : FPath(path), FFile(path), FLayout(pagesetup::LocaleLayout()),
          FImage(Pixels(FLayout.fullRect(QPageLayout::Millimeter).size()), QImage::Format_RGB32) {
        FFile.Open();
        if (FImage.isNull())
            throw Exception("Cannot write \"" + FPath + "\": not enough memory for the picture");
        // A new QImage holds whatever was in its memory, so the paper is made white before
        // anything is painted.
        FImage.fill(Qt::white);
        // PNG stores its resolution per metre: 300 * 1000 / 25.4 = 11811.02, rounded to 11811.
        const int dotsPerMetre = static_cast<int>(std::lround(pagesetup::Dpi * 1000 / MillimetresPerInch));
        FImage.setDotsPerMeterX(dotsPerMetre);
        FImage.setDotsPerMeterY(dotsPerMetre);
    }
    QPaintDevice& Device() override { return FImage; }
    double PixelRatio() const override { return pagesetup::Dpi / pagesetup::LogicalDpi; }
    // The image covers the whole sheet, so the area is taken from the layout rather than from the
    // image: on A4, 184.6 x 271.6 mm gives 2180 x 3208 pixels.
    QSize Area() const override { return Pixels(FLayout.paintRect(QPageLayout::Millimeter).size()); }
    bool OwnPixels() const override { return true; }
    void Begin(QPainter& painter) override {
        const QPointF corner = FLayout.paintRect(QPageLayout::Millimeter).topLeft();
        // The half-inch margin is 12.7 mm, which moves the origin by exactly 150 pixels each way.
        painter.translate(Pixels(corner.x()), Pixels(corner.y()));
    }
    // Encoded in memory first: the encoder, refused a write, gives up without freeing all it
    // holds, and a refusal is then the file's alone to tell.
    void Commit(bool painted) override {
        QByteArray png;
        QBuffer buffer(&png);
        if (!painted || !buffer.open(QIODevice::WriteOnly) || !FImage.save(&buffer, "PNG"))
            throw Exception(Failure());
        // The result of the write needs no check here: TSaveFile remembers a refusal, and
        // CommitWhole throws for it.
        FFile.write(png);
        FFile.CommitWhole();
    }
    std::string Failure() const override { return FFile.Failure(); }

private:
    std::string FPath;
    TSaveFile FFile;
    QPageLayout FLayout;
    QImage FImage;
};

// The print job of one page, which the printer gets as the painter ends.
class TPrinterTarget : public TPageTarget {
public:
    explicit TPrinterTarget(QPrinter& printer) : FPrinter(printer) {
        FPrinter.setResolution(pagesetup::Dpi);
        // Keeps the paper and orientation already chosen for the printer and changes only the
        // margins.
        FPrinter.setPageLayout(pagesetup::WithMargin(FPrinter.pageLayout()));
    }
    QPaintDevice& Device() override { return FPrinter; }
    // Read back from the printer, whose resolution may differ from the one asked for.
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

std::unique_ptr<TPageTarget> NewPdfTarget(const std::string& path, const QPageLayout& layout) {
    return std::make_unique<TPdfTarget>(path, layout);
}

std::unique_ptr<TPageTarget> NewPngTarget(const std::string& path) {
    return std::make_unique<TPngTarget>(path);
}

std::unique_ptr<TPageTarget> NewPrinterTarget(QPrinter& printer) {
    return std::make_unique<TPrinterTarget>(printer);
}

namespace pagesetup {

QPageLayout LocaleLayout() {
    // Only the US system selects Letter; a locale with UK imperial measures gets A4, as metric
    // ones do.
    const QPageSize paper(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                     : QPageSize::A4);
    return WithMargin(QPageLayout(paper, QPageLayout::Portrait, QMarginsF(), QPageLayout::Inch));
}

QPageLayout WithMargin(QPageLayout layout) {
    // The units change first, so that the least margins are read in inches and compare with
    // MarginInches. With least margins of 0.25 left and 0.6 at the bottom, the page gets 0.5 and
    // 0.6.
    layout.setUnits(QPageLayout::Inch);
    const QMarginsF least = layout.minimumMargins();
    layout.setMargins(QMarginsF(std::max(MarginInches, least.left()), std::max(MarginInches, least.top()),
                                std::max(MarginInches, least.right()),
                                std::max(MarginInches, least.bottom())));
    return layout;
}

} // namespace pagesetup

} // namespace ui

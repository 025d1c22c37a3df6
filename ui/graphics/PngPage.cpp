#include "ui/graphics/PngPage.h"

#include "ui/base/Exception.h"
#include "ui/qt/PageTarget.h"
#include "ui/qt/QtConvert.h"
#include "ui/qt/SaveFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace ui {

namespace {

constexpr double MillimetresPerInch = 25.4;

// Whole device pixels of a length in millimetres, in which paper sizes are exact (Qt's whole
// points and inches to two places are not), so that the picture has the size that a PDF page
// of it renders to.
int Pixels(double millimetres) {
    return static_cast<int>(std::lround(millimetres / MillimetresPerInch * pagesetup::Dpi));
}

QSize Pixels(const QSizeF& millimetres) {
    return {Pixels(millimetres.width()), Pixels(millimetres.height())};
}

// The paper painted in memory, then encoded to a temporary file beside the target and renamed
// into place by Commit; a target destroyed uncommitted discards the file.
class TPngTarget : public TPageTarget {
public:
    explicit TPngTarget(const std::string& path)
        : FPath(path), FFile(path), FLayout(pagesetup::LocaleLayout()),
          FImage(Pixels(FLayout.fullRect(QPageLayout::Millimeter).size()), QImage::Format_RGB32) {
        FFile.Open();
        if (FImage.isNull())
            throw Exception("Cannot write \"" + FPath + "\": not enough memory for the picture");
        FImage.fill(Qt::white);
        const int dotsPerMetre = static_cast<int>(std::lround(pagesetup::Dpi * 1000 / MillimetresPerInch));
        FImage.setDotsPerMeterX(dotsPerMetre);
        FImage.setDotsPerMeterY(dotsPerMetre);
    }
    QPaintDevice& Device() override { return FImage; }
    double PixelRatio() const override { return pagesetup::Dpi / pagesetup::LogicalDpi; }
    QSize Area() const override { return Pixels(FLayout.paintRect(QPageLayout::Millimeter).size()); }
    bool OwnPixels() const override { return true; }
    void Begin(QPainter& painter) override {
        const QPointF corner = FLayout.paintRect(QPageLayout::Millimeter).topLeft();
        painter.translate(Pixels(corner.x()), Pixels(corner.y()));
    }
    // Encoded in memory first: the encoder, refused a write, gives up without freeing all it
    // holds, and a refusal is then the file's alone to tell.
    void Commit(bool painted) override {
        QByteArray png;
        QBuffer buffer(&png);
        if (!painted || !buffer.open(QIODevice::WriteOnly) || !FImage.save(&buffer, "PNG"))
            throw Exception(Failure());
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

} // namespace

TPngPage::TPngPage(const std::string& path) : TPage(std::make_unique<TPngTarget>(path)) {}

} // namespace ui

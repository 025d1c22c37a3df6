#include "ui/graphics/PngPage.h"

#include "ui/base/Exception.h"
#include "ui/qt/PageTarget.h"
#include "ui/qt/QtConvert.h"

#include <QImage>
#include <QPainter>
#include <QSaveFile>

#include <cmath>

namespace ui {

namespace {

constexpr double InchesPerMetre = 1000 / 25.4;

// The paper painted in memory, then encoded to a temporary file beside the target and renamed
// into place by Commit; a target destroyed uncommitted discards the file.
class TPngTarget : public TPageTarget {
public:
    explicit TPngTarget(const std::string& path)
        : FPath(path), FFile(qt::ToQString(path)), FLayout(pagesetup::LocaleLayout()),
          FImage(FLayout.fullRectPixels(pagesetup::Dpi).size(), QImage::Format_RGB32) {
        pagefile::Open(FFile, FPath);
        if (FImage.isNull())
            throw Exception("Cannot write \"" + FPath + "\": not enough memory for the picture");
        FImage.fill(Qt::white);
        const int dotsPerMetre = static_cast<int>(std::lround(pagesetup::Dpi * InchesPerMetre));
        FImage.setDotsPerMeterX(dotsPerMetre);
        FImage.setDotsPerMeterY(dotsPerMetre);
    }
    QPaintDevice& Device() override { return FImage; }
    double PixelRatio() const override { return pagesetup::Dpi / pagesetup::LogicalDpi; }
    QSize Area() const override { return FLayout.paintRectPixels(pagesetup::Dpi).size(); }
    void Begin(QPainter& painter) override {
        painter.translate(FLayout.paintRectPixels(pagesetup::Dpi).topLeft());
    }
    void Commit(bool painted) override {
        if (!painted || !FImage.save(&FFile, "PNG"))
            throw Exception(Failure());
        pagefile::Commit(FFile, FPath);
    }
    std::string Failure() const override { return pagefile::Failure(FFile, FPath); }

private:
    std::string FPath;
    QSaveFile FFile;
    QPageLayout FLayout;
    QImage FImage;
};

} // namespace

TPngPage::TPngPage(const std::string& path) : TPage(std::make_unique<TPngTarget>(path)) {}

} // namespace ui

#include "ui/graphics/Bitmap.h"

#include "ui/base/Exception.h"

#include <QImage>
#include <cmath>

namespace ui {

TBitmap::TBitmap() : FImage(std::make_unique<QImage>()), FCanvas(std::make_unique<TCanvas>()) {}

TBitmap::~TBitmap() = default;

int TBitmap::Width() const {
    return static_cast<int>(std::lround(FImage->deviceIndependentSize().width()));
}
int TBitmap::Height() const {
    return static_cast<int>(std::lround(FImage->deviceIndependentSize().height()));
}

int TBitmap::PixelWidth() const {
    return FImage->width();
}
int TBitmap::PixelHeight() const {
    return FImage->height();
}

void TBitmap::Rebind() {
    FCanvas->Bind(FImage->isNull() ? nullptr : FImage.get(), {0, 0}, {0, 0},
                  TRegion(Rect(0, 0, Width(), Height())));
}

void TBitmap::Allocate(int width, int height) {
    if (width <= 0 || height <= 0) {
        *FImage = QImage();
    } else {
        *FImage =
            QImage(DevicePixelEdge(width, FRatio), DevicePixelEdge(height, FRatio), QImage::Format_RGB32);
        FImage->setDevicePixelRatio(FRatio);
    }
    Rebind();
    Changed();
}

void TBitmap::SetSize(int width, int height) {
    if (width == Width() && height == Height())
        return;
    Allocate(width, height);
}

void TBitmap::SetPixelRatio(double ratio) {
    if (ratio <= 0 || !StoreChanged(FRatio, ratio))
        return;
    Allocate(Width(), Height());
}

uint8_t* TBitmap::ScanLine(int row) {
    if (row < 0 || row >= PixelHeight())
        throw EListError("Scan line index out of range (" + std::to_string(row) + ")");
    return FImage->scanLine(row);
}

const uint8_t* TBitmap::ScanLine(int row) const {
    if (row < 0 || row >= PixelHeight())
        throw EListError("Scan line index out of range (" + std::to_string(row) + ")");
    return FImage->constScanLine(row);
}

void TBitmap::Draw(TCanvas& canvas, const TRect& r) const {
    canvas.DrawImage(r, *FImage);
}

void TBitmap::SetImage(const QImage& image) {
    *FImage = image.convertToFormat(QImage::Format_RGB32);
    FRatio = image.isNull() ? FRatio : image.devicePixelRatio();
    Rebind();
    Changed();
}

void TBitmap::LoadFromBytes(std::span<const unsigned char> data) {
    QImage image;
    if (!image.loadFromData(data.data(), static_cast<int>(data.size())))
        throw EInvalidGraphic("Bitmap image is not valid");
    SetImage(image);
}

void TBitmap::SaveToFile(const std::string& path) const {
    if (!FImage->save(QString::fromStdString(path), "PNG"))
        throw Exception("Cannot write the bitmap to " + path);
}

std::unique_ptr<TGraphic> TBitmap::Clone() const {
    auto copy = std::make_unique<TBitmap>();
    copy->SetImage(*FImage);
    copy->SetTransparent(Transparent());
    return copy;
}

} // namespace ui

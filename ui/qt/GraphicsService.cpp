/*
 * Draws text and pictures into pixel buffers with Qt, measures text, decodes and saves images, and
 * makes the page and printer objects. Each drawing call wraps the target's pixels in an image
 * view, opens a painter on it and sets the clip before drawing. The view is declared before the
 * painter, so that the painter ends first. Failures to decode or save are thrown as exceptions.
 */
#include "ui/qt/GraphicsService.h"

#include "ui/base/Exception.h"
#include "ui/qt/PageSurface.h"
#include "ui/qt/PixelView.h"
#include "ui/qt/PrinterDevice.h"
#include "ui/qt/QtConvert.h"
#include "ui/qt/TextFlags.h"
#include "ui/qt/TextMeasure.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>

namespace ui::qt {

namespace {

// Sets the painter's clip, in the pixels of its device; a rectangle is the painter's quickest.
void ClipPainter(QPainter& p, const TRegion& clip) {
    if (clip.IsRectangle())
        p.setClipRect(ToQRect(clip.Bounds()));
    else
        p.setClipRegion(ToQRegion(clip));
}

// A painter on the pixels that draws in logical coordinates, inside the clip.
void Aim(QPainter& p, const TDeviceMapping& mapping) {
    // The clip is set before the transform because a painter reads clip coordinates through the
    // transform in force; set afterwards, these device pixels would be scaled and shifted.
    ClipPainter(p, mapping.Clip);
    // With a ratio of 2 and an offset of 10, logical x 5 lands on device pixel 5 * 2 + 10 = 20.
    p.setTransform(QTransform(mapping.Ratio, 0, 0, mapping.Ratio, mapping.OffsetX, mapping.OffsetY));
}

QColor Rgb(TColor color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

// Holds the converted font, so that repeated measurements with one font convert it only once.
class Measure : public TTextMeasure {
public:
    explicit Measure(const TFont& font) : FMeasure(ToQFont(font)) {}
    TPoint Extent(const std::string& text, int wrapWidth) const override {
        return FMeasure.Extent(text, wrapWidth);
    }

private:
    TextMeasure FMeasure;
};

} // namespace

int GraphicsService::TextWidth(const TFont& font, const std::string& text) {
    // This is the advance, the distance to where following text would start, not the width of the
    // inked pixels.
    return QFontMetrics(ToQFont(font)).horizontalAdvance(ToQString(text));
}

int GraphicsService::TextHeight(const TFont& font) {
    return QFontMetrics(ToQFont(font)).height();
}

std::unique_ptr<TTextMeasure> GraphicsService::NewTextMeasure(const TFont& font) {
    return std::make_unique<Measure>(font);
}

void GraphicsService::TextOut(TPixelBuffer& target, const TDeviceMapping& mapping, const TFont& font,
                              TColor color, TColor background, TPoint at, const std::string& text) {
    QImage view = ImageOf(target);
    QPainter p(&view);
    Aim(p, mapping);
    p.setFont(ToQFont(font));
    // Taken from the painter's own font, so that the background and the baseline fit the text as
    // this painter draws it.
    const QFontMetrics metrics(p.font());
    const QString s = ToQString(text);
    // With clNone the pixels behind the text stay as they are.
    if (background != clNone)
        p.fillRect(QRect(at.X, at.Y, metrics.horizontalAdvance(s), metrics.height()), Rgb(background));
    p.setPen(Rgb(color));
    // Qt places text by its baseline while the caller gives the top: with a top of 10 and an
    // ascent of 12, the baseline is at 22.
    p.drawText(at.X, at.Y + metrics.ascent(), s);
}

void GraphicsService::TextInRect(TPixelBuffer& target, const TDeviceMapping& mapping, const TFont& font,
                                 TColor color, const TTextBox& box, const std::string& text) {
    QImage view = ImageOf(target);
    QPainter p(&view);
    Aim(p, mapping);
    p.setFont(ToQFont(font));
    p.setPen(Rgb(color));
    p.drawText(ToQRect(box.Box), TextFlags(box.Alignment, box.Layout, box.WordWrap), ToQString(text));
}

void GraphicsService::DrawScaled(TPixelBuffer& target, const TRegion& clip, const TRect& area,
                                 const TPixelBuffer& picture, bool smooth) {
    QImage view = ImageOf(target);
    QPainter p(&view);
    // No transform is set here, so both the clip and the area are in device pixels. The picture is
    // stretched to fill the area, whatever its proportions.
    ClipPainter(p, clip);
    p.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    p.drawImage(ToQRect(area), ImageOf(picture));
}

TPixelBuffer GraphicsService::DecodePicture(std::span<const unsigned char> data) {
    // The bytes are wrapped, not copied, so the caller's data must stay in place until the reader
    // is done.
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data.data()),
                                               static_cast<qsizetype>(data.size()));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    // The size is asked for before decoding, so that a picture over the limit is refused without
    // decoding its pixels. A side of exactly MaxPictureSide passes.
    const QSize size = reader.size();
    if (size.width() > MaxPictureSide || size.height() > MaxPictureSide)
        throw EInvalidGraphic(PictureTooLarge(size.width(), size.height()));
    const QImage image = reader.read();
    if (image.isNull())
        throw EInvalidGraphic("Bitmap image is not valid");
    return PixelsOf(image);
}

void GraphicsService::SavePng(const TPixelBuffer& pixels, const std::string& path) {
    // The format is named outright, so the file is a PNG whatever extension the path has.
    if (!ImageOf(pixels).save(ToQString(path), "PNG"))
        throw Exception("Cannot write the bitmap to " + path);
}

std::unique_ptr<TPageSurface> GraphicsService::NewPdfPage(const std::string& path) {
    // The page layout is taken from the locale at the time of this call.
    return std::make_unique<PageSurface>(NewPdfTarget(path, pagesetup::LocaleLayout()));
}

std::unique_ptr<TPageSurface> GraphicsService::NewPngPage(const std::string& path) {
    return std::make_unique<PageSurface>(NewPngTarget(path));
}

std::unique_ptr<TPrinterDevice> GraphicsService::NewPrinter() {
    return std::make_unique<PrinterDevice>();
}

} // namespace ui::qt

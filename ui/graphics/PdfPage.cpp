#include "ui/graphics/PdfPage.h"

#include "ui/base/Exception.h"
#include "ui/graphics/Bitmap.h"
#include "ui/graphics/Canvas.h"
#include "ui/qt/QtConvert.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ui {

namespace {

// Sharp enough for print, and a page of bitmaps at it stays a few megabytes.
constexpr int PageDpi = 300;
constexpr double LogicalDpi = 96;
// A face of outlines: the bitmap faces of the forms' fonts do not make text in a PDF file.
const char* const PageFontName = "Sans Serif";
// Half an inch: a whole number of device pixels, so that the page's area starts on one.
constexpr double MarginInches = 0.5;

QPageSize LocalePaper() {
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                : QPageSize::A4);
}

std::string Failure(const std::string& path, const QSaveFile& file) {
    return "Cannot write \"" + path + "\": " + file.errorString().toStdString();
}

} // namespace

// Destroyed in reverse: the painter ends the page before the file, unless committed, is
// discarded with its temporary file.
struct TPdfPage::Writer {
    explicit Writer(const std::string& path) : Path(path), File(qt::ToQString(path)), Pdf(&File) {}
    std::string Path;
    QSaveFile File;
    QPdfWriter Pdf;
    QPainter Painter;
};

TPdfPage::TPdfPage(const std::string& path)
    : FWriter(std::make_unique<Writer>(path)), FFont(std::make_unique<TFont>()) {
    FFont->SetName(PageFontName);
    Writer& w = *FWriter;
    if (!w.File.open(QIODevice::WriteOnly))
        throw Exception(Failure(path, w.File));
    w.Pdf.setResolution(PageDpi);
    w.Pdf.setPageLayout(QPageLayout(LocalePaper(), QPageLayout::Portrait,
                                    QMarginsF(MarginInches, MarginInches, MarginInches, MarginInches),
                                    QPageLayout::Inch));
    if (!w.Painter.begin(&w.Pdf))
        throw Exception(Failure(path, w.File));
    // The layer's drawings keep their exact pixels; JPEG would smear their edges and colours.
    w.Painter.setRenderHint(QPainter::LosslessImageRendering);
}

TPdfPage::~TPdfPage() = default;

double TPdfPage::PixelRatio() const {
    return PageDpi / LogicalDpi;
}

int TPdfPage::Width() const {
    return static_cast<int>(FWriter->Pdf.width() / PixelRatio());
}

int TPdfPage::Height() const {
    return static_cast<int>(FWriter->Pdf.height() / PixelRatio());
}

// The font at the page's resolution, its glyphs placed as designed: hinting to a screen's
// pixels would space the letters of a page's text unevenly. Unshaped, as on screen, the text
// keeps no ligatures, so it reads back letter for letter.
QFont TPdfPage::DeviceFont() const {
    QFont font = qt::ToQFont(*FFont);
    font.setPixelSize(std::max(1, static_cast<int>(std::abs(FFont->Height()) * PixelRatio() + 0.5)));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void TPdfPage::TextOut(int x, int y, const std::string& text) {
    QPainter& p = FWriter->Painter;
    p.setFont(DeviceFont());
    p.setPen(qt::ToQColor(FFont->Color(), TColorScheme::Classic));
    p.drawText(QPointF(DevicePixelEdge(x, PixelRatio()),
                       DevicePixelEdge(y, PixelRatio()) + p.fontMetrics().ascent()),
               qt::ToQString(text));
}

int TPdfPage::TextWidth(const std::string& text) const {
    return Logical(QFontMetricsF(DeviceFont(), &FWriter->Pdf).horizontalAdvance(qt::ToQString(text)));
}

int TPdfPage::TextHeight(const std::string&) const {
    return Logical(QFontMetricsF(DeviceFont(), &FWriter->Pdf).height());
}

int TPdfPage::Logical(double device) const {
    return static_cast<int>(std::ceil(device / PixelRatio()));
}

// On the device pixels between r's mapped edges, as a canvas would put it.
void TPdfPage::Draw(const TRect& r, const TBitmap& bitmap) {
    FWriter->Painter.drawImage(qt::ToQRect(DevicePixelRect(r, PixelRatio())), bitmap.Image());
}

void TPdfPage::Finish() {
    Writer& w = *FWriter;
    const bool ended = w.Painter.end();
    if (!ended || !w.File.commit())
        throw Exception(Failure(w.Path, w.File));
}

} // namespace ui

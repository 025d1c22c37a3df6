#include "ui/graphics/Page.h"

#include "ui/base/Exception.h"
#include "ui/graphics/Bitmap.h"
#include "ui/graphics/Canvas.h"
#include "ui/qt/PageTarget.h"
#include "ui/qt/QtConvert.h"
#include "ui/qt/TextFlags.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ui {

namespace {

// A face of outlines: the bitmap faces of the forms' fonts do not make text in a PDF file.
const char* const PageFontName = "Sans Serif";

} // namespace

TPage::TPage(std::unique_ptr<TPageTarget> target)
    : FTarget(std::move(target)), FPainter(std::make_unique<QPainter>()), FFont(std::make_unique<TFont>()) {
    FFont->SetName(PageFontName);
    if (!FPainter->begin(&FTarget->Device()))
        throw Exception(FTarget->Failure());
    // The layer's drawings keep their exact pixels; JPEG would smear their edges and colours.
    FPainter->setRenderHint(QPainter::LosslessImageRendering);
    FTarget->Begin(*FPainter);
}

// A page left unfinished reaches nothing: a printer's job is called off before the painter ends.
TPage::~TPage() {
    if (FPainter->isActive())
        FTarget->Abandon();
}

double TPage::PixelRatio() const {
    return FTarget->PixelRatio();
}

int TPage::Width() const {
    return static_cast<int>(FTarget->Area().width() / PixelRatio());
}

int TPage::Height() const {
    return static_cast<int>(FTarget->Area().height() / PixelRatio());
}

// The font at the page's resolution, its glyphs placed as designed: hinting to a screen's
// pixels would space the letters of a page's text unevenly. Unshaped, as on screen, the text
// keeps no ligatures, so it reads back letter for letter.
QFont TPage::DeviceFont() const {
    QFont font = qt::ToQFont(*FFont);
    font.setPixelSize(std::max(1, static_cast<int>(std::abs(FFont->Height()) * PixelRatio() + 0.5)));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void TPage::TextOut(int x, int y, const std::string& text) {
    QPainter& p = *FPainter;
    p.setFont(DeviceFont());
    p.setPen(qt::ToQColor(FFont->Color(), TColorScheme::Classic));
    p.drawText(QPointF(DevicePixelEdge(x, PixelRatio()),
                       DevicePixelEdge(y, PixelRatio()) + p.fontMetrics().ascent()),
               qt::ToQString(text));
}

void TPage::TextInRect(const TRect& r, const std::string& text, TAlignment alignment, TTextLayout layout,
                       bool wordWrap) {
    QPainter& p = *FPainter;
    p.setFont(DeviceFont());
    p.setPen(qt::ToQColor(FFont->Color(), TColorScheme::Classic));
    p.drawText(qt::ToQRect(DevicePixelRect(r, PixelRatio())), qt::TextFlags(alignment, layout, wordWrap),
               qt::ToQString(text));
}

int TPage::TextWidth(const std::string& text) const {
    return Logical(QFontMetricsF(DeviceFont(), &FTarget->Device()).horizontalAdvance(qt::ToQString(text)));
}

int TPage::TextHeight(const std::string&) const {
    return Logical(QFontMetricsF(DeviceFont(), &FTarget->Device()).height());
}

int TPage::Logical(double device) const {
    return static_cast<int>(std::ceil(device / PixelRatio()));
}

// On the device pixels between r's mapped edges, as a canvas would put it. Those edges may lie a
// pixel further apart than a bitmap of r's size has pixels: a viewer or printer spreads it over
// them, but on a picture's own pixels it goes pixel for pixel from r's corner, since stretching
// it by one would double a row or column of it.
void TPage::Draw(const TRect& r, const TBitmap& bitmap) {
    const TRect device = DevicePixelRect(r, PixelRatio());
    const bool pixelForPixel = FTarget->OwnPixels() && bitmap.PixelRatio() == PixelRatio() &&
                               bitmap.Width() == r.Width() && bitmap.Height() == r.Height();
    FPainter->drawImage(pixelForPixel
                            ? QRect(device.Left, device.Top, bitmap.PixelWidth(), bitmap.PixelHeight())
                            : qt::ToQRect(device),
                        bitmap.Image());
}

void TPage::Finish() {
    FTarget->Commit(FPainter->end());
}

} // namespace ui

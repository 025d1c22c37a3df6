#pragma once
// What a page draws onto: a paint device, the area of it inside the margin, and what completes
// the page once painting has ended. Internal to the layer; each kind of page has its own.

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QSize>

#include <memory>
#include <string>

class QPaintDevice;
class QPainter;
class QPrinter;

namespace ui {

class TPageTarget {
public:
    virtual ~TPageTarget() = default;

    virtual QPaintDevice& Device() = 0;
    // Device pixels to a logical one.
    virtual double PixelRatio() const = 0;
    // The area inside the margin in device pixels, from the origin that Begin leaves.
    virtual QSize Area() const = 0;
    // Whether the device's pixels are the page's own, as a picture's are, rather than mapped
    // onto paper or a screen by a viewer or printer.
    virtual bool OwnPixels() const { return false; }
    // Readies the painter that has begun on the device; its origin then is the area's corner.
    virtual void Begin(QPainter&) {}
    // Takes back what the painter would send when it ends on a page left unfinished.
    virtual void Abandon() {}
    // Puts the page in place once the painter has ended, which painted tells was done whole;
    // throws Exception when it cannot, and then leaves no file behind.
    virtual void Commit(bool painted) = 0;
    // The error message of a page that cannot be begun or completed: what it could not be
    // written to or printed on, and why where that is known.
    virtual std::string Failure() const = 0;
};

// The kinds of page: a PDF file on the paper of the layout, a PNG picture of the locale's whole
// sheet of paper, and a page of the printer's job. A file's target writes to a temporary file
// beside its name, renamed into place by Commit; one destroyed uncommitted discards it. Each
// throws Exception when the folder cannot take the file.
std::unique_ptr<TPageTarget> NewPdfTarget(const std::string& path, const QPageLayout& layout);
std::unique_ptr<TPageTarget> NewPngTarget(const std::string& path);
std::unique_ptr<TPageTarget> NewPrinterTarget(QPrinter& printer);

namespace pagesetup {

// Sharp enough for print, and a page of bitmaps at it stays a few megabytes.
inline constexpr int Dpi = 300;
inline constexpr double LogicalDpi = 96;
// Half an inch: a whole number of device pixels, so that the page's area starts on one.
inline constexpr double MarginInches = 0.5;

// The paper, A4 or Letter as the locale measures paper, upright with the page's margin.
QPageLayout LocaleLayout();
// The layout with the page's margin, or the printer's least where that is wider.
QPageLayout WithMargin(QPageLayout layout);

} // namespace pagesetup

} // namespace ui

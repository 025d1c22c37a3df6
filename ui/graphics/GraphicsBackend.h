#pragma once
// What the graphics part asks of the platform: text in a font, measured and drawn into pixels;
// pictures drawn smoothly at another size; picture files read and written; and pages, whatever
// takes them: PDF files, PNG pictures and printers. Everything else the canvas draws itself. A
// backend implements this, and ui::Start installs it before anything is drawn.

#include "ui/base/Region.h"
#include "ui/base/Types.h"
#include "ui/graphics/Colors.h"
#include "ui/graphics/PixelBuffer.h"

#include <memory>
#include <span>
#include <string>

namespace ui {

class TFont;

// The largest width and height of a picture read from a file, far beyond any screen: larger
// pictures are refused before memory is taken for them.
constexpr int MaxPictureSide = 8192;
// The words of the refusal.
std::string PictureTooLarge(int width, int height);

// How text lies in a rectangle, as a label puts its caption there.
struct TTextBox {
    TRect Box;
    TAlignment Alignment = TAlignment::taLeftJustify;
    TTextLayout Layout = TTextLayout::tlTop;
    bool WordWrap = false;
};

// Where drawing lands on a buffer: a logical point p lies on device pixel p x Ratio + Offset,
// and nothing is drawn outside Clip (device pixels of the buffer).
struct TDeviceMapping {
    double Ratio = 1;
    double OffsetX = 0, OffsetY = 0;
    TRegion Clip;
};

// The size that text takes in one font, for a control that measures its caption again and
// again (a label that shows a changing value).
class TTextMeasure {
public:
    virtual ~TTextMeasure() = default;
    // The width and height of the text (an ampersand marks the next letter as the accelerator
    // and takes no room), on one line, or broken into lines no wider than wrapWidth when that
    // is more than 0.
    virtual TPoint Extent(const std::string& text, int wrapWidth) const = 0;
};

// One page on its way to what takes it, in device pixels from the top-left corner inside the
// margin. Text goes as text in the font at the page's resolution (the font's height is in
// logical pixels, as on screen).
class TPageSurface {
public:
    // A page destroyed unfinished reaches nothing: its file is removed, its print job called off.
    virtual ~TPageSurface() = default;
    // The area inside the margin, in device pixels.
    virtual TPoint Size() const = 0;
    virtual double PixelRatio() const = 0;
    // Whether the page is made of pixels of its own (a picture), on which a bitmap of the page's
    // ratio goes pixel for pixel.
    virtual bool OwnPixels() const = 0;
    virtual void TextOut(TPoint at, const TFont& font, const std::string& text) = 0;
    virtual void TextInRect(const TTextBox& box, const TFont& font, const std::string& text) = 0;
    virtual double TextWidth(const TFont& font, const std::string& text) const = 0;
    virtual double TextHeight(const TFont& font) const = 0;
    // The pixels onto the area; at onePerPixel, one device pixel of the page each, from the
    // area's corner.
    virtual void Draw(const TRect& area, const TPixelBuffer& pixels, bool onePerPixel) = 0;
    // Completes the page; throws Exception when it cannot be written or printed whole, leaving
    // no file behind.
    virtual void Finish() = 0;
};

// A printer, with the paper it holds: the system's default, or the one the user chooses.
class TPrinterDevice {
public:
    virtual ~TPrinterDevice() = default;
    // Asks with the platform's print dialog, over the active window, where to print and on what
    // paper; false when the user cancels.
    virtual bool Prompt(const std::string& caption) = 0;
    // Prints to a PDF file at path rather than on a printer.
    virtual void SetFileName(const std::string& path) = 0;
    // A page on the printer's paper at 300 dpi, or a PDF page when it prints to a file; throws
    // Exception when there is nothing to print on.
    virtual std::unique_ptr<TPageSurface> NewPage() = 0;
};

class TGraphicsBackend {
public:
    // Text in the font: its size, and drawn onto the buffer in colour (an RGB value).
    virtual int TextWidth(const TFont& font, const std::string& text) = 0;
    virtual int TextHeight(const TFont& font) = 0;
    virtual std::unique_ptr<TTextMeasure> NewTextMeasure(const TFont& font) = 0;
    // With its top-left corner at the logical point; on a background of that colour unless
    // it is clNone.
    virtual void TextOut(TPixelBuffer& target, const TDeviceMapping& mapping, const TFont& font, TColor color,
                         TColor background, TPoint at, const std::string& text) = 0;
    virtual void TextInRect(TPixelBuffer& target, const TDeviceMapping& mapping, const TFont& font,
                            TColor color, const TTextBox& box, const std::string& text) = 0;
    // The picture onto area (device pixels of the target), scaled to fill it, smoothly or with
    // square pixels.
    virtual void DrawScaled(TPixelBuffer& target, const TRegion& clip, const TRect& area,
                            const TPixelBuffer& picture, bool smooth) = 0;

    // Decodes a picture file of a format the platform reads (PNG, BMP, ...); throws
    // EInvalidGraphic, also for a picture beyond MaxPictureSide
    // ("picture of 9000 x 20 pixels is larger than 8192 x 8192").
    virtual TPixelBuffer DecodePicture(std::span<const unsigned char> data) = 0;
    // Writes the pixels as a PNG picture; throws Exception when the file cannot be written.
    virtual void SavePng(const TPixelBuffer& pixels, const std::string& path) = 0;

    // A page written to a PDF file on the locale's paper (A4 or Letter), or to a PNG picture of
    // the whole sheet, at 300 dpi; throws Exception when the folder cannot take the file.
    virtual std::unique_ptr<TPageSurface> NewPdfPage(const std::string& path) = 0;
    virtual std::unique_ptr<TPageSurface> NewPngPage(const std::string& path) = 0;
    virtual std::unique_ptr<TPrinterDevice> NewPrinter() = 0;

protected:
    ~TGraphicsBackend() = default;
};

// The backend that ui::Start installed; throws EInvalidOperation before then.
TGraphicsBackend& GraphicsBackend();
void InstallGraphicsBackend(TGraphicsBackend* backend);

} // namespace ui

#pragma once
// One page of a PDF file, A4 or Letter as the locale measures paper, with a margin all round.
// Coordinates are logical pixels of 1/96 inch, as on a plain screen, from the top-left corner
// inside the margin. Text goes into the file as text, so it can be searched and selected; what
// the layer paints itself goes in as bitmaps made at the page's resolution (PixelRatio device
// pixels to a logical one), so a drawn control paints onto the page with its own code as sharp
// as the print, not enlarged from the screen.
//
// The file appears under its name only when Finish has written all of it: until then the page
// is written to a temporary file beside it, which a page destroyed unfinished, or a failed
// write, removes.

#include "ui/base/Types.h"
#include "ui/graphics/GraphicsObjects.h"

#include <memory>
#include <string>

class QFont;

namespace ui {

class TBitmap;

class TPdfPage {
public:
    // Starts the page for path; throws Exception when the folder cannot take the file.
    explicit TPdfPage(const std::string& path);
    ~TPdfPage();
    TPdfPage(const TPdfPage&) = delete;
    TPdfPage& operator=(const TPdfPage&) = delete;

    // The area inside the margin, in logical pixels.
    int Width() const;
    int Height() const;
    // Device pixels of the page to a logical one: the ratio to make its bitmaps at.
    double PixelRatio() const;

    // The font of the text calls, a sans serif face of outlines unless named otherwise; its
    // height is in logical pixels, as on screen.
    TFont* Font() const { return FFont.get(); }
    // Text with its top-left corner at (x, y), in the font and its colour.
    void TextOut(int x, int y, const std::string& text);
    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;
    // The bitmap onto the device pixels between r's edges, mapped as a canvas maps them: pixel
    // for pixel where it has r's size at the page's ratio.
    void Draw(const TRect& r, const TBitmap& bitmap);

    // Completes the file and puts it under its name; throws Exception when it cannot be
    // written whole, leaving no file behind.
    void Finish();

private:
    QFont DeviceFont() const;
    // A length in device pixels, in logical pixels rounded up.
    int Logical(double device) const;

    struct Writer;
    std::unique_ptr<Writer> FWriter;
    std::unique_ptr<TFont> FFont;
};

} // namespace ui

#pragma once
// One page that a program draws onto, whatever takes it: a PDF file, a PNG picture or a printer.
// Coordinates are logical pixels of 1/96 inch, as on a plain screen, from the top-left corner
// inside the margin. Text goes to the target as text, so a PDF file's can be searched and
// selected; what the layer paints itself goes as bitmaps made at the page's resolution
// (PixelRatio device pixels to a logical one), so a drawn control paints onto the page with its
// own code as sharp as the print, not enlarged from the screen.
//
// Nothing reaches the target until Finish: a file appears under its name only when all of it is
// written (until then it is written to a temporary file beside it, which a page destroyed
// unfinished, or a failed write, removes); a printer gets its job only then.

#include "ui/base/Types.h"
#include "ui/graphics/GraphicsBackend.h"
#include "ui/graphics/GraphicsObjects.h"

#include <memory>
#include <string>

namespace ui {

class TBitmap;

class TPage {
public:
    // Draws onto the surface, which the backend makes (the page classes and the printer ask it).
    explicit TPage(std::unique_ptr<TPageSurface> surface);
    virtual ~TPage();
    TPage(const TPage&) = delete;
    TPage& operator=(const TPage&) = delete;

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
    // Text within r, aligned, laid out and wrapped as a canvas puts it there.
    void TextInRect(const TRect& r, const std::string& text, TAlignment alignment, TTextLayout layout,
                    bool wordWrap);
    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;
    // The bitmap onto the device pixels between r's edges, mapped as a canvas maps them: pixel
    // for pixel where it has r's size at the page's ratio.
    void Draw(const TRect& r, const TBitmap& bitmap);

    // Completes the page on its target; throws Exception when it cannot be written or printed
    // whole, leaving no file behind.
    void Finish();

private:
    // A length in device pixels, in logical pixels rounded up.
    int Logical(double device) const;

    std::unique_ptr<TPageSurface> FSurface;
    std::unique_ptr<TFont> FFont;
};

} // namespace ui

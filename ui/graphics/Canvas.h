#pragma once
// A drawing surface over a 32-bit image: a bitmap's own, or the off-screen buffer of a
// windowed control while it paints (then a graphic control's canvas is that buffer,
// moved to the control's origin and clipped to it, so it can read back what lies beneath).
//
// Shapes take bounding boxes with the right and bottom edges excluded; a 1-pixel pen draws
// inside the box; nothing is anti-aliased.

#include "ui/base/Types.h"
#include "ui/graphics/GraphicsObjects.h"

#include <memory>
#include <string>

class QImage;

namespace ui {

class TGraphic;

class TCanvas : public TPersistent {
public:
    TCanvas();
    ~TCanvas() override;
    UI_CLASS(TCanvas, TPersistent)

    TPen* Pen() const { return FPen.get(); }
    TBrush* Brush() const { return FBrush.get(); }
    TFont* Font() const { return FFont.get(); }

    // Whether the canvas has a surface to draw on; drawing without one does nothing.
    bool HandleAllocated() const { return FTarget != nullptr; }
    // The drawable area in canvas coordinates.
    TRect ClipRect() const;

    void FillRect(const TRect& r);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
    // The corners are quarters of an ellipse w wide and h high.
    void RoundRect(int x1, int y1, int x2, int y2, int w, int h);
    void Ellipse(int x1, int y1, int x2, int y2);
    void MoveTo(int x, int y) { FPenPos = {x, y}; }
    // Draws from the pen position up to, but not including, (x, y).
    void LineTo(int x, int y);

    void TextOut(int x, int y, const std::string& text);
    // Text inside r, aligned and laid out as a label draws its caption.
    void TextInRect(const TRect& r, const std::string& text, TAlignment alignment, TTextLayout layout,
                    bool wordWrap);
    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;

    void Draw(int x, int y, const TGraphic& graphic);
    void StretchDraw(const TRect& r, const TGraphic& graphic);
    void CopyRect(const TRect& dest, const TCanvas& source, const TRect& src);

    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);

    // Layer internals: what the canvas draws on. The image is not owned.
    void Bind(QImage* target, TPoint origin, const TRect& clip);
    void Unbind() { FTarget = nullptr; }
    QImage* Target() const { return FTarget; }
    TPoint Origin() const { return FOrigin; }
    void DrawImage(const TRect& r, const QImage& image);

private:
    enum class Shape { Rect, RoundRect, Ellipse };
    void FillShape(Shape shape, const TRect& box, int cw, int ch);
    // Sets the pixels of row y from left up to right, within the clip.
    void FillRow(int y, int left, int right, uint32_t rgb);
    void CopyPixels(TPoint at, const QImage& image);
    void PutPixel(int x, int y, uint32_t rgb);

    std::unique_ptr<TPen> FPen;
    std::unique_ptr<TBrush> FBrush;
    std::unique_ptr<TFont> FFont;
    QImage* FTarget = nullptr;
    TPoint FOrigin;
    TRect FClip; // in image coordinates
    TPoint FPenPos;
};

} // namespace ui

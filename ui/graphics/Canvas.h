#pragma once
// A drawing surface over a 32-bit image: a bitmap's own, or the pixels (backing store or buffer)
// a windowed control paints into while it paints; then a graphic control's canvas is those pixels,
// moved to the control's origin and clipped to it, so it can read back what lies beneath.
//
// Every coordinate is in logical pixels. The image holds device pixels, PixelRatio() of them
// to a logical pixel (its device pixel ratio: 1 on a plain screen, 2 at 200 %, 1.5 at 150 %),
// and the canvas draws at that resolution, so nothing is drawn at 1x and enlarged. A logical
// coordinate v lies on the device pixel edge floor(v x ratio + 1/2), counted on the whole
// surface the image is part of (the window, not the buffer of one paint), so an edge lands on
// the same device pixel whichever paint draws it, and boxes that share an edge share it in
// device pixels too. At ratio 1 logical and device pixels are the same.
//
// Shapes take bounding boxes with the right and bottom edges excluded; a box covers the device
// pixels between its mapped edges. A pen of w pixels draws max(1, round(w x ratio)) device
// pixels deep inside the box (round: halves up), and a rounded corner of w x h is one of
// round(w x ratio) x round(h x ratio); lines are one logical pixel wide, so round(ratio)
// device pixels (at least one) across. Nothing is anti-aliased. Text and pictures are drawn at
// the device resolution too; a picture of another ratio than the canvas is scaled smoothly to
// its logical size.

#include "ui/base/Region.h"
#include "ui/base/Types.h"
#include "ui/graphics/GraphicsBackend.h"
#include "ui/graphics/GraphicsObjects.h"
#include "ui/graphics/PixelBuffer.h"

#include <memory>
#include <string>

namespace ui {

class TGraphic;

// The device pixel edge on which logical coordinate v lies at the ratio: floor(v x ratio + 1/2);
// and the device pixels that a logical rectangle covers, between its edges so mapped.
int DevicePixelEdge(int v, double ratio);
TRect DevicePixelRect(const TRect& r, double ratio);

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
    // The bounds of the drawable area in canvas coordinates.
    TRect ClipRect() const;
    // Device pixels to a logical pixel.
    double PixelRatio() const { return FRatio; }
    // Where the system colours drawn here come from; a control paints in the scheme its
    // background sets.
    void SetColorScheme(TColorScheme value) { FScheme = value; }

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

    // The colour of the logical pixel: that of its top-left device pixel. SetPixel fills all
    // of its device pixels.
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);

    // Layer internals: what the canvas draws on. The pixels are not owned; their device pixel
    // ratio is the canvas's. base is the logical point of the surface where the first pixel
    // lies, origin where the canvas's (0, 0) lies and clip what it may draw on, all three in the
    // surface's logical coordinates. Pixels outside the clip are never touched.
    void Bind(TPixelBuffer* target, TPoint base, TPoint origin, const TRegion& clip);
    void Unbind() {
        FTarget = nullptr;
        FDeviceClip = {};
    }
    TPixelBuffer* Target() const { return FTarget; }
    // Draws the pixels into r: pixel for pixel where they have r's size at the canvas's ratio.
    void DrawPixels(const TRect& r, const TPixelBuffer& pixels);

private:
    enum class Shape { Rect, RoundRect, Ellipse };
    // The device pixel edge of a logical coordinate of the surface, and a length in device pixels.
    int Device(int v) const;
    int DeviceLength(int v) const;
    // The device pixels of the image that a rectangle in canvas coordinates covers.
    TRect DeviceRect(const TRect& r) const;
    void FillShape(Shape shape, const TRect& box, int cw, int ch);
    void FillDevice(const TRect& area, uint32_t rgb);
    // Sets the device pixels of row y from left up to right, within the clip.
    void FillRow(int y, int left, int right, uint32_t rgb);
    void CopyPixels(TPoint at, const TPixelBuffer& pixels, const TRect& within);
    // How logical canvas coordinates land on the target, inside the clip.
    TDeviceMapping Mapping() const;
    // The device pixels of the image that a clip in the surface's logical coordinates covers.
    TRegion DeviceClip(const TRegion& clip) const;
    uint32_t Rgb32(TColor color) const;

    std::unique_ptr<TPen> FPen;
    std::unique_ptr<TBrush> FBrush;
    std::unique_ptr<TFont> FFont;
    TPixelBuffer* FTarget = nullptr;
    double FRatio = 1;
    TColorScheme FScheme = TColorScheme::Palette;
    TPoint FBase;        // the image's first pixel on the surface's device grid
    TPoint FOrigin;      // the canvas's (0, 0) in the surface's logical coordinates
    TRect FClip;         // the clip's bounds, in the surface's logical coordinates
    TRegion FDeviceClip; // in the image's pixels
    TPoint FPenPos;
};

} // namespace ui

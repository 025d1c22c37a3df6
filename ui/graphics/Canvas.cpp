#include "ui/graphics/Canvas.h"

#include "ui/graphics/Graphic.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwchar>

namespace ui {

namespace {

// Erasing is most of what painting a plain area costs. Where a wide character of the C library
// is 32 bits (not on Windows), its fill is a 32-bit pixel fill, one vectorised for the processor
// it runs on.
void FillPixels(uint32_t* row, int count, uint32_t value) {
    if constexpr (sizeof(wchar_t) == sizeof(uint32_t))
        std::wmemset(reinterpret_cast<wchar_t*>(row), static_cast<wchar_t>(value),
                     static_cast<size_t>(count));
    else
        std::fill_n(row, count, value);
}

// Whether the pixel whose centre is (px + 0.5, py + 0.5) lies inside the ellipse that
// fills the box; doubled coordinates keep the test exact for whole-pixel boxes.
bool InEllipse(int px, int py, const TRect& box) {
    const double rx = box.Width() / 2.0;
    const double ry = box.Height() / 2.0;
    if (rx <= 0 || ry <= 0)
        return false;
    const double dx = (px + 0.5 - (box.Left + rx)) / rx;
    const double dy = (py + 0.5 - (box.Top + ry)) / ry;
    return dx * dx + dy * dy <= 1.0 + 1e-9;
}

bool InRoundRect(int px, int py, const TRect& box, int cw, int ch) {
    if (!box.Contains({px, py}))
        return false;
    cw = std::min(cw, box.Width());
    ch = std::min(ch, box.Height());
    if (cw <= 0 || ch <= 0)
        return true;
    // Only the corner squares are cut; there the pixel must lie inside the corner ellipse.
    const bool left = px < box.Left + cw / 2, right = px >= box.Right - cw / 2;
    const bool top = py < box.Top + ch / 2, bottom = py >= box.Bottom - ch / 2;
    if (!(left || right) || !(top || bottom))
        return true;
    const int ex = left ? box.Left : box.Right - cw;
    const int ey = top ? box.Top : box.Bottom - ch;
    return InEllipse(px, py, Bounds(ex, ey, cw, ch));
}

// The pixels of a row that a shape covers, from Left up to Right; none when Left >= Right.
struct TSpan {
    int Left = 0, Right = 0;
};

TSpan Meet(TSpan a, TSpan b) {
    return {std::max(a.Left, b.Left), std::min(a.Right, b.Right)};
}

// Rectangles, rounded rectangles and ellipses are convex along every row: the pixels of a row
// inside one form a single span, found from its two ends.
template <class Inside> TSpan RowSpan(int left, int right, Inside inside) {
    int l = left;
    while (l < right && !inside(l))
        ++l;
    int r = right;
    while (r > l && !inside(r - 1))
        --r;
    return {l, r};
}

TRect Shrink(const TRect& r, int by) {
    return {r.Left + by, r.Top + by, r.Right - by, r.Bottom - by};
}

} // namespace

// Halves go up for every coordinate, negative ones too, so that moving a box by whole logical
// pixels moves its device pixels alike.
int DevicePixelEdge(int v, double ratio) {
    return ratio == 1 ? v : static_cast<int>(std::floor(v * ratio + 0.5));
}

TRect DevicePixelRect(const TRect& r, double ratio) {
    return {DevicePixelEdge(r.Left, ratio), DevicePixelEdge(r.Top, ratio), DevicePixelEdge(r.Right, ratio),
            DevicePixelEdge(r.Bottom, ratio)};
}

TCanvas::TCanvas()
    : FPen(std::make_unique<TPen>()), FBrush(std::make_unique<TBrush>()), FFont(std::make_unique<TFont>()) {}

TCanvas::~TCanvas() = default;

void TCanvas::Bind(TPixelBuffer* target, TPoint base, TPoint origin, const TRegion& clip) {
    FTarget = target;
    FRatio = target ? target->Ratio() : 1.0;
    FBase = {Device(base.X), Device(base.Y)};
    FOrigin = origin;
    FClip = target ? clip.Bounds() : TRect{};
    FDeviceClip = target ? DeviceClip(clip) : TRegion{};
}

TRegion TCanvas::DeviceClip(const TRegion& clip) const {
    const TRect image = Rect(0, 0, FTarget->Width(), FTarget->Height());
    const auto device = [&](const TRect& r) {
        return IntersectRect(DeviceRect(OffsetRect(r, -FOrigin.X, -FOrigin.Y)), image);
    };
    if (clip.IsRectangle())
        return TRegion(device(clip.Bounds()));
    std::vector<TRect> rects;
    for (const TRect& r : clip.Rects())
        rects.push_back(device(r));
    return TRegion(std::move(rects));
}

int TCanvas::Device(int v) const {
    return DevicePixelEdge(v, FRatio);
}

int TCanvas::DeviceLength(int v) const {
    return std::max(1, Device(v));
}

TRect TCanvas::DeviceRect(const TRect& r) const {
    return OffsetRect(DevicePixelRect(OffsetRect(r, FOrigin.X, FOrigin.Y), FRatio), -FBase.X, -FBase.Y);
}

TRect TCanvas::ClipRect() const {
    return OffsetRect(FClip, -FOrigin.X, -FOrigin.Y);
}

uint32_t TCanvas::Rgb32(TColor color) const {
    return ToPixel(ColorToRGB(color, FScheme));
}

void TCanvas::FillDevice(const TRect& area, uint32_t rgb) {
    FDeviceClip.ForEachPart(area, [&](const TRect& inside) {
        for (int y = inside.Top; y < inside.Bottom; ++y)
            FillPixels(FTarget->Pixels(y) + inside.Left, inside.Width(), rgb);
    });
}

TColor TCanvas::Pixel(int x, int y) const {
    if (!FTarget || !ClipRect().Contains({x, y}))
        return clNone;
    const TRect pixel = DeviceRect(Bounds(x, y, 1, 1));
    if (!FDeviceClip.Meets(Bounds(pixel.Left, pixel.Top, 1, 1)))
        return clNone;
    return FromPixel(FTarget->Pixels(pixel.Top)[pixel.Left]);
}

void TCanvas::SetPixel(int x, int y, TColor color) {
    if (FTarget)
        FillDevice(DeviceRect(Bounds(x, y, 1, 1)), Rgb32(color));
}

void TCanvas::FillRect(const TRect& r) {
    if (!FTarget || FBrush->Style() == TBrushStyle::bsClear)
        return;
    FillDevice(DeviceRect(r), Rgb32(FBrush->Color()));
}

// Fills the shape with the brush and draws its outline, Pen.Width pixels deep, with the pen, all in
// device pixels: a pixel of the shape is the outline's when it lies outside the inner shape or
// borders the outside, which a row tells from its own span and the spans of the rows above and
// below it.
void TCanvas::FillShape(Shape shape, const TRect& logicalBox, int logicalCw, int logicalCh) {
    const bool outline = FPen->Style() != TPenStyle::psClear;
    const bool fill = FBrush->Style() != TBrushStyle::bsClear;
    if (!FTarget || logicalBox.IsEmpty() || (!outline && !fill))
        return;
    const uint32_t pen = Rgb32(FPen->Color());
    const uint32_t brush = Rgb32(FBrush->Color());
    const TRect box = DeviceRect(logicalBox);
    const int cw = Device(logicalCw), ch = Device(logicalCh);
    const TRect inner = Shrink(box, outline ? DeviceLength(FPen->Width()) : 0);
    auto inside = [&](int x, int y, const TRect& b) {
        switch (shape) {
        case Shape::Rect:
            return b.Contains({x, y});
        case Shape::RoundRect:
            return InRoundRect(x, y, b, cw - 2 * (b.Left - box.Left), ch - 2 * (b.Left - box.Left));
        case Shape::Ellipse:
            return InEllipse(x, y, b);
        }
        return false;
    };
    auto spanOf = [&](const TRect& b, int y) {
        if (y < b.Top || y >= b.Bottom)
            return TSpan{};
        return RowSpan(b.Left, b.Right, [&](int x) { return inside(x, y, b); });
    };
    const int top = std::max(box.Top, FDeviceClip.Bounds().Top);
    const int bottom = std::min(box.Bottom, FDeviceClip.Bounds().Bottom);
    if (top >= bottom)
        return;
    TSpan above = spanOf(box, top - 1), row = spanOf(box, top);
    for (int y = top; y < bottom; ++y) {
        const TSpan below = spanOf(box, y + 1);
        if (!outline) {
            FillRow(y, row.Left, row.Right, brush);
        } else {
            // Where a flat ellipse's inner shape reaches the outer edge, the pixels there that
            // border the outside belong to the outline too, so that the outline always closes.
            const TSpan body =
                Meet(Meet(spanOf(inner, y), {row.Left + 1, row.Right - 1}), Meet(above, below));
            if (body.Left >= body.Right) {
                FillRow(y, row.Left, row.Right, pen);
            } else {
                FillRow(y, row.Left, body.Left, pen);
                if (fill)
                    FillRow(y, body.Left, body.Right, brush);
                FillRow(y, body.Right, row.Right, pen);
            }
        }
        above = row;
        row = below;
    }
}

void TCanvas::FillRow(int y, int left, int right, uint32_t rgb) {
    FillDevice({left, y, right, y + 1}, rgb);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    FillShape(Shape::Rect, Rect(x1, y1, x2, y2), 0, 0);
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int w, int h) {
    FillShape(Shape::RoundRect, Rect(x1, y1, x2, y2), w, h);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    FillShape(Shape::Ellipse, Rect(x1, y1, x2, y2), 0, 0);
}

// Bresenham between the device pixels of the two points, leaving out the end point, as wide
// across as a logical pixel; dashes are four logical pixels long.
void TCanvas::LineTo(int x, int y) {
    const TPoint from = FPenPos;
    FPenPos = {x, y};
    if (!FTarget || FPen->Style() == TPenStyle::psClear)
        return;
    const uint32_t pen = Rgb32(FPen->Color());
    const TRect ends = DeviceRect(Rect(from.X, from.Y, x, y));
    const int width = DeviceLength(1);
    int cx = ends.Left, cy = ends.Top;
    const int tx = ends.Right, ty = ends.Bottom;
    const int dx = std::abs(tx - cx), sx = cx < tx ? 1 : -1;
    const int dy = -std::abs(ty - cy), sy = cy < ty ? 1 : -1;
    const bool across = dx >= -dy; // mostly horizontal: the width runs down
    int err = dx + dy;
    int step = 0;
    const bool dashed = FPen->Style() != TPenStyle::psSolid;
    while (cx != tx || cy != ty) {
        if (!dashed || (step / (4 * width)) % 2 == 0)
            FillDevice(across ? Bounds(cx, cy, 1, width) : Bounds(cx, cy, width, 1), pen);
        ++step;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            cx += sx;
        }
        if (e2 <= dx) {
            err += dx;
            cy += sy;
        }
    }
}

TDeviceMapping TCanvas::Mapping() const {
    return {FRatio, FOrigin.X * FRatio - FBase.X, FOrigin.Y * FRatio - FBase.Y, FDeviceClip};
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    if (!FTarget)
        return;
    const TColor background =
        FBrush->Style() == TBrushStyle::bsClear ? clNone : ColorToRGB(FBrush->Color(), FScheme);
    GraphicsBackend().TextOut(*FTarget, Mapping(), *FFont, ColorToRGB(FFont->Color(), FScheme), background,
                              {x, y}, text);
}

void TCanvas::TextInRect(const TRect& r, const std::string& text, TAlignment alignment, TTextLayout layout,
                         bool wordWrap) {
    if (!FTarget)
        return;
    GraphicsBackend().TextInRect(*FTarget, Mapping(), *FFont, ColorToRGB(FFont->Color(), FScheme),
                                 {r, alignment, layout, wordWrap}, text);
}

int TCanvas::TextWidth(const std::string& text) const {
    return GraphicsBackend().TextWidth(*FFont, text);
}

int TCanvas::TextHeight(const std::string&) const {
    return GraphicsBackend().TextHeight(*FFont);
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic) {
    graphic.Draw(*this, Bounds(x, y, graphic.Width(), graphic.Height()));
}

void TCanvas::StretchDraw(const TRect& r, const TGraphic& graphic) {
    graphic.Draw(*this, r);
}

void TCanvas::DrawPixels(const TRect& r, const TPixelBuffer& pixels) {
    if (!FTarget || r.IsEmpty() || pixels.IsNull())
        return;
    const TRect device = DeviceRect(r);
    const TPoint size{r.Width(), r.Height()};
    const bool ownSize = pixels.Ratio() == FRatio && pixels.LogicalSize() == size;
    const bool pixelForPixel =
        ownSize || (pixels.Width() == device.Width() && pixels.Height() == device.Height());
    // The usual case, a picture drawn at its own size, is a copy of the rows inside the clip.
    if (pixelForPixel) {
        CopyPixels({device.Left, device.Top}, pixels, device);
        return;
    }
    // A picture of another resolution than the surface is scaled smoothly to its own logical
    // size; one stretched by the program keeps its pixels square.
    GraphicsBackend().DrawScaled(*FTarget, FDeviceClip.Within(device), device, pixels,
                                 pixels.LogicalSize() == size);
}

// The target holds 32-bit pixels, so opaque 32-bit pixels go in as they are; within is the
// device rectangle the picture was drawn into, which at a fractional ratio may be a pixel
// smaller than the picture.
void TCanvas::CopyPixels(TPoint at, const TPixelBuffer& pixels, const TRect& within) {
    const TRect placed = Bounds(at.X, at.Y, pixels.Width(), pixels.Height());
    FDeviceClip.ForEachPart(IntersectRect(placed, within), [&](const TRect& area) {
        const size_t bytes = static_cast<size_t>(area.Width()) * 4;
        for (int y = area.Top; y < area.Bottom; ++y)
            // memmove: a picture may be drawn onto itself
            std::memmove(FTarget->Row(y) + area.Left * 4,
                         pixels.Row(y - placed.Top) + (area.Left - placed.Left) * 4, bytes);
    });
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& src) {
    if (!FTarget || !source.FTarget)
        return;
    DrawPixels(dest, source.FTarget->Copy(source.DeviceRect(src)));
}

} // namespace ui

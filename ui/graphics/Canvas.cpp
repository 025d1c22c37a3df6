#include "ui/graphics/Canvas.h"

#include "ui/graphics/Graphic.h"
#include "ui/qt/QtConvert.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwchar>

namespace ui {

namespace {

// Erasing is most of what painting a plain area costs. A wide character of the C library is
// 32 bits here, so its fill is a 32-bit pixel fill, one vectorised for the processor it runs
// on.
static_assert(sizeof(wchar_t) == sizeof(uint32_t));
void FillPixels(uint32_t* row, int count, uint32_t value) {
    std::wmemset(reinterpret_cast<wchar_t*>(row), static_cast<wchar_t>(value), static_cast<size_t>(count));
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

// Sets a painter on the canvas's image to draw in canvas coordinates, inside the canvas.
void Aim(QPainter& p, const TRect& clip, TPoint origin) {
    p.setClipRect(qt::ToQRect(clip));
    p.translate(origin.X, origin.Y);
}

} // namespace

TCanvas::TCanvas()
    : FPen(std::make_unique<TPen>()), FBrush(std::make_unique<TBrush>()), FFont(std::make_unique<TFont>()) {}

TCanvas::~TCanvas() = default;

void TCanvas::Bind(QImage* target, TPoint origin, const TRect& clip) {
    FTarget = target;
    FOrigin = origin;
    FClip = target ? IntersectRect(clip, Rect(0, 0, target->width(), target->height())) : TRect{};
}

TRect TCanvas::ClipRect() const {
    return {FClip.Left - FOrigin.X, FClip.Top - FOrigin.Y, FClip.Right - FOrigin.X, FClip.Bottom - FOrigin.Y};
}

void TCanvas::PutPixel(int x, int y, uint32_t rgb) {
    x += FOrigin.X;
    y += FOrigin.Y;
    if (!FClip.Contains({x, y}))
        return;
    reinterpret_cast<uint32_t*>(FTarget->scanLine(y))[x] = rgb;
}

TColor TCanvas::Pixel(int x, int y) const {
    x += FOrigin.X;
    y += FOrigin.Y;
    if (!FTarget || !FClip.Contains({x, y}))
        return clNone;
    return qt::FromRgb32(reinterpret_cast<const uint32_t*>(FTarget->constScanLine(y))[x]);
}

void TCanvas::SetPixel(int x, int y, TColor color) {
    if (FTarget)
        PutPixel(x, y, qt::ToRgb32(color));
}

void TCanvas::FillRect(const TRect& r) {
    if (!FTarget || FBrush->Style() == TBrushStyle::bsClear)
        return;
    const uint32_t rgb = qt::ToRgb32(FBrush->Color());
    const TRect area = IntersectRect(OffsetRect(r, FOrigin.X, FOrigin.Y), FClip);
    if (area.IsEmpty())
        return;
    uchar* row = FTarget->scanLine(area.Top);
    const qsizetype stride = FTarget->bytesPerLine();
    for (int y = area.Top; y < area.Bottom; ++y, row += stride)
        FillPixels(reinterpret_cast<uint32_t*>(row) + area.Left, area.Width(), rgb);
}

// Fills the shape with the brush and draws its outline, Pen.Width pixels deep, with the pen: a
// pixel of the shape is the outline's when it lies outside the inner shape or borders the
// outside, which a row tells from its own span and the spans of the rows above and below it.
void TCanvas::FillShape(Shape shape, const TRect& box, int cw, int ch) {
    const bool outline = FPen->Style() != TPenStyle::psClear;
    const bool fill = FBrush->Style() != TBrushStyle::bsClear;
    if (!FTarget || box.IsEmpty() || (!outline && !fill))
        return;
    const uint32_t pen = qt::ToRgb32(FPen->Color());
    const uint32_t brush = qt::ToRgb32(FBrush->Color());
    const TRect inner = Shrink(box, outline ? FPen->Width() : 0);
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
    const int top = std::max(box.Top, FClip.Top - FOrigin.Y);
    const int bottom = std::min(box.Bottom, FClip.Bottom - FOrigin.Y);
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
    left = std::max(left + FOrigin.X, FClip.Left);
    right = std::min(right + FOrigin.X, FClip.Right);
    y += FOrigin.Y;
    if (left >= right || y < FClip.Top || y >= FClip.Bottom)
        return;
    FillPixels(reinterpret_cast<uint32_t*>(FTarget->scanLine(y)) + left, right - left, rgb);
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

void TCanvas::LineTo(int x, int y) {
    const TPoint from = FPenPos;
    FPenPos = {x, y};
    if (!FTarget || FPen->Style() == TPenStyle::psClear)
        return;
    // Bresenham, leaving out the end point.
    const uint32_t pen = qt::ToRgb32(FPen->Color());
    int cx = from.X, cy = from.Y;
    const int dx = std::abs(x - cx), sx = cx < x ? 1 : -1;
    const int dy = -std::abs(y - cy), sy = cy < y ? 1 : -1;
    int err = dx + dy;
    int step = 0;
    const bool dashed = FPen->Style() != TPenStyle::psSolid;
    while (cx != x || cy != y) {
        if (!dashed || (step / 4) % 2 == 0)
            PutPixel(cx, cy, pen);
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

void TCanvas::TextOut(int x, int y, const std::string& text) {
    if (!FTarget)
        return;
    QPainter p(FTarget);
    Aim(p, FClip, FOrigin);
    p.setFont(qt::ToQFont(*FFont));
    const QFontMetrics metrics(p.font());
    const QString s = qt::ToQString(text);
    if (FBrush->Style() != TBrushStyle::bsClear)
        p.fillRect(QRect(x, y, metrics.horizontalAdvance(s), metrics.height()),
                   qt::ToQColor(FBrush->Color()));
    p.setPen(qt::ToQColor(FFont->Color()));
    p.drawText(x, y + metrics.ascent(), s);
}

void TCanvas::TextInRect(const TRect& r, const std::string& text, TAlignment alignment, TTextLayout layout,
                         bool wordWrap) {
    if (!FTarget)
        return;
    QPainter p(FTarget);
    Aim(p, FClip, FOrigin);
    p.setFont(qt::ToQFont(*FFont));
    p.setPen(qt::ToQColor(FFont->Color()));
    int flags = alignment == TAlignment::taCenter         ? Qt::AlignHCenter
                : alignment == TAlignment::taRightJustify ? Qt::AlignRight
                                                          : Qt::AlignLeft;
    flags |= layout == TTextLayout::tlCenter   ? Qt::AlignVCenter
             : layout == TTextLayout::tlBottom ? Qt::AlignBottom
                                               : Qt::AlignTop;
    if (wordWrap)
        flags |= Qt::TextWordWrap;
    p.drawText(qt::ToQRect(r), flags | Qt::TextShowMnemonic, qt::ToQString(text));
}

int TCanvas::TextWidth(const std::string& text) const {
    return QFontMetrics(qt::ToQFont(*FFont)).horizontalAdvance(qt::ToQString(text));
}

int TCanvas::TextHeight(const std::string&) const {
    return QFontMetrics(qt::ToQFont(*FFont)).height();
}

void TCanvas::Draw(int x, int y, const TGraphic& graphic) {
    graphic.Draw(*this, Bounds(x, y, graphic.Width(), graphic.Height()));
}

void TCanvas::StretchDraw(const TRect& r, const TGraphic& graphic) {
    graphic.Draw(*this, r);
}

void TCanvas::DrawImage(const TRect& r, const QImage& image) {
    if (!FTarget || r.IsEmpty() || image.isNull())
        return;
    // The usual case, a picture drawn at its own size, is a copy of the rows inside the clip.
    const bool opaque = image.format() == QImage::Format_RGB32;
    if (opaque && r.Width() == image.width() && r.Height() == image.height()) {
        CopyPixels({r.Left, r.Top}, image);
        return;
    }
    QPainter p(FTarget);
    Aim(p, FClip, FOrigin);
    if (r.Width() == image.width() && r.Height() == image.height())
        p.drawImage(r.Left, r.Top, image);
    else
        p.drawImage(qt::ToQRect(r), image);
}

// The target holds 32-bit pixels, so opaque 32-bit pixels go in as they are.
void TCanvas::CopyPixels(TPoint at, const QImage& image) {
    const TRect placed = Bounds(at.X + FOrigin.X, at.Y + FOrigin.Y, image.width(), image.height());
    const TRect area = IntersectRect(placed, FClip);
    if (area.IsEmpty())
        return;
    const size_t bytes = static_cast<size_t>(area.Width()) * 4;
    uchar* to = FTarget->scanLine(area.Top) + area.Left * 4;
    const uchar* from = image.constScanLine(area.Top - placed.Top) + (area.Left - placed.Left) * 4;
    const qsizetype toStride = FTarget->bytesPerLine(), fromStride = image.bytesPerLine();
    for (int y = area.Top; y < area.Bottom; ++y, to += toStride, from += fromStride)
        std::memmove(to, from, bytes); // a picture may be drawn onto itself
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& src) {
    if (!FTarget || !source.FTarget)
        return;
    const QRect from = qt::ToQRect(src).translated(source.FOrigin.X, source.FOrigin.Y);
    DrawImage(dest, source.FTarget->copy(from));
}

} // namespace ui

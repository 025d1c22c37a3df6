/*
 * Text is measured and drawn through GDI, in fonts that one cache keeps for each service. The
 * calls in logical units turn their points and boxes into device pixels and pass them on to the
 * Device calls, which do the work. Drawing first narrows the text's area to what may change, gives
 * up if nothing is left, and otherwise draws into a temporary DIB that goes back through the clip.
 * Measuring uses a DC of its own, so it needs no target. Pictures and page surfaces are passed to
 * helpers, while PDF pages and printers throw.
 */
#include "ui/win32/GraphicsService.h"

#include "ui/base/Exception.h"
#include "ui/win32/DibSection.h"
#include "ui/win32/FontCache.h"
#include "ui/win32/ImagingCodec.h"
#include "ui/win32/PngPageSurface.h"
#include "ui/win32/ScaledPixels.h"
#include "ui/win32/TextFlags.h"
#include "ui/win32/TextMeasure.h"
#include "ui/win32/WholeFile.h"
#include "ui/win32/WideText.h"

#include <cmath>

// The layer's TextOut, not the macro of the Windows API's that names TextOutW.
#undef TextOut

namespace ui::win32 {

namespace {

int DeviceCoordinate(int logical, double ratio, double offset) {
    return static_cast<int>(std::lround(logical * ratio + offset));
}

TPoint DevicePoint(const TDeviceMapping& mapping, TPoint p) {
    return {DeviceCoordinate(p.X, mapping.Ratio, mapping.OffsetX),
            DeviceCoordinate(p.Y, mapping.Ratio, mapping.OffsetY)};
}

// The corners are rounded, not the size, so boxes that touch still touch: at ratio 1.5 and no
// offset, 0 to 1 and 1 to 2 become 0 to 2 and 2 to 3, of unequal width but without a gap.
TRect DeviceRect(const TDeviceMapping& mapping, const TRect& r) {
    const TPoint topLeft = DevicePoint(mapping, {r.Left, r.Top});
    const TPoint bottomRight = DevicePoint(mapping, {r.Right, r.Bottom});
    return Rect(topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y);
}

// GDI reads the high byte of a COLORREF as a kind of colour, so only the low 24 bits go through.
COLORREF Colour(TColor rgb) {
    return static_cast<COLORREF>(rgb & 0xFFFFFF);
}

// Wrapped text that stands lower than the top of its box, moved down by the room it leaves
// (DrawText places only single lines vertically).
void PlaceWrapped(HDC dc, const std::wstring& text, RECT& box, UINT flags, TTextLayout layout) {
    if (layout == TTextLayout::tlTop)
        return;
    // DT_CALCRECT writes its result into the rectangle, so a copy is measured; it starts with the
    // box's width, at which the lines wrap.
    RECT extent = box;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &extent, flags | DT_CALCRECT);
    // Text taller than its box makes this negative: a box of 20 and text of 30 give -10, so
    // centred text starts 5 above the box and bottom text 10 above.
    const LONG room = (box.bottom - box.top) - (extent.bottom - extent.top);
    box.top += layout == TTextLayout::tlCenter ? room / 2 : room;
}

// The part of the device rectangle that drawing may change: inside the target and the clip.
TRect Reach(const TPixelBuffer& target, const TRegion& clip, const TRect& device) {
    // Only the bounds of the clip count here; its exact shape is applied when the DIB is copied
    // back.
    return IntersectRect(IntersectRect(device, Rect(0, 0, target.Width(), target.Height())), clip.Bounds());
}

// The measuring DC with the font, scaled by ratio, selected.
HDC MeasuringDc(FontCache& fonts, const DibSection& measuring, const TFont& font, double ratio = 1) {
    // The cache may delete its fonts to make room; none of them may be selected then.
    SelectObject(measuring.Dc(), GetStockObject(SYSTEM_FONT));
    SelectObject(measuring.Dc(), fonts.Get(font, ratio));
    return measuring.Dc();
}

// Text drawn by draw into a DIB of the reach (device pixels of the target) in the font and colour,
// on the background unless it is clNone, then put back into the target inside clip. The DIB
// starts with the target's pixels, so that smoothed text blends with what is there.
template <class F>
void DrawTextOver(TPixelBuffer& target, const TRegion& clip, const TRect& reach, HFONT font, TColor color,
                  TColor background, F draw) {
    // The DIB's pixel 0, 0 is the corner of the reach, so draw must subtract that corner from
    // target coordinates.
    DibSection dib(reach);
    dib.CopyFrom(target);
    const HDC dc = dib.Dc();
    SelectObject(dc, font);
    SetTextColor(dc, Colour(color));
    SetBkMode(dc, background == clNone ? TRANSPARENT : OPAQUE);
    // Transparent text leaves this colour unused; white is given because clNone is not a colour.
    SetBkColor(dc, Colour(background == clNone ? clWhite : background));
    draw(dc);
    dib.CopyInto(target, clip);
}

} // namespace

// One pixel is enough, as text extents do not depend on the size of the bitmap in the DC.
GraphicsService::GraphicsService()
    : FFonts(std::make_unique<FontCache>()), FMeasuring(std::make_unique<DibSection>(Rect(0, 0, 1, 1))) {}

// Defined here, where FontCache and DibSection are complete types; the header only declares them.
// The measuring DC goes before the fonts, being the later member.
GraphicsService::~GraphicsService() = default;

int GraphicsService::TextWidth(const TFont& font, const std::string& text) {
    return DeviceTextExtent(font, 1, text).X;
}

int GraphicsService::TextHeight(const TFont& font) {
    // Empty text will do, since the height comes from the font's metrics.
    return DeviceTextExtent(font, 1, {}).Y;
}

std::unique_ptr<TTextMeasure> GraphicsService::NewTextMeasure(const TFont& font) {
    // The measure keeps its font, so it gets its own: a cached one could be deleted when the cache
    // starts afresh.
    return std::make_unique<TextMeasure>(FontCache::Create(font));
}

void GraphicsService::TextOut(TPixelBuffer& target, const TDeviceMapping& mapping, const TFont& font,
                              TColor color, TColor background, TPoint at, const std::string& text) {
    DeviceTextOut(target, mapping.Clip, font, mapping.Ratio, color, background, DevicePoint(mapping, at),
                  text);
}

void GraphicsService::TextInRect(TPixelBuffer& target, const TDeviceMapping& mapping, const TFont& font,
                                 TColor color, const TTextBox& box, const std::string& text) {
    const TTextBox device = {DeviceRect(mapping, box.Box), box.Alignment, box.Layout, box.WordWrap};
    DeviceTextInRect(target, mapping.Clip, font, mapping.Ratio, color, device, text);
}

TPoint GraphicsService::DeviceTextExtent(const TFont& font, double ratio, const std::string& text) {
    const HDC dc = MeasuringDc(*FFonts, *FMeasuring, font, ratio);
    const std::wstring wide = ToWide(text);
    SIZE size = {};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc, &metrics);
    return {static_cast<int>(size.cx), static_cast<int>(metrics.tmHeight)};
}

void GraphicsService::DeviceTextOut(TPixelBuffer& target, const TRegion& clip, const TFont& font,
                                    double ratio, TColor color, TColor background, TPoint at,
                                    const std::string& text) {
    // This also puts the font in the cache, so the Get below finds it.
    const TPoint extent = DeviceTextExtent(font, ratio, text);
    const TRect reach = Reach(target, clip, Rect(at.X, at.Y, at.X + extent.X, at.Y + extent.Y));
    if (reach.IsEmpty() || text.empty())
        return;
    const std::wstring wide = ToWide(text);
    // The start may lie outside the DIB: text at -5 with a reach from 0 is drawn at -5, and its
    // first five pixels are cut.
    DrawTextOver(target, clip, reach, FFonts->Get(font, ratio), color, background, [&](HDC dc) {
        ::TextOutW(dc, at.X - reach.Left, at.Y - reach.Top, wide.c_str(), static_cast<int>(wide.size()));
    });
}

void GraphicsService::DeviceTextInRect(TPixelBuffer& target, const TRegion& clip, const TFont& font,
                                       double ratio, TColor color, const TTextBox& box,
                                       const std::string& text) {
    const TRect reach = Reach(target, clip, box.Box);
    if (reach.IsEmpty() || text.empty())
        return;
    const std::wstring wide = ToWide(text);
    DrawTextOver(target, clip, reach, FFonts->Get(font, ratio), color, clNone, [&](HDC dc) {
        const TRect& b = box.Box;
        // The whole box is kept, not just the reach, so clipping changes neither wrapping nor
        // alignment: a box from 10 to 110 with a reach from 40 becomes -30 to 70.
        RECT rect = {b.Left - reach.Left, b.Top - reach.Top, b.Right - reach.Left, b.Bottom - reach.Top};
        const UINT flags = TextFlags(box.Alignment, box.Layout, box.WordWrap);
        if (box.WordWrap)
            PlaceWrapped(dc, wide, rect, flags, box.Layout);
        DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &rect, flags);
    });
}

void GraphicsService::DrawScaled(TPixelBuffer& target, const TRegion& clip, const TRect& area,
                                 const TPixelBuffer& picture, bool smooth) {
    DrawScaledPixels(target, clip, area, picture, smooth);
}

TPixelBuffer GraphicsService::DecodePicture(std::span<const unsigned char> data) {
    return DecodeWithImaging(data);
}

void GraphicsService::SavePng(const TPixelBuffer& pixels, const std::string& path) {
    const std::string failure = "Cannot write the bitmap to " + path;
    std::vector<unsigned char> png;
    try {
        // Encoding is finished before the file is touched, so a failure here leaves a file already
        // at the path as it was. Either failure reports the path.
        png = EncodePng(pixels);
    } catch (const Exception&) {
        throw Exception(failure);
    }
    WriteWholeFile(path, png, failure);
}

std::unique_ptr<TPageSurface> GraphicsService::NewPdfPage(const std::string&) {
    throw Exception("Saving the sheet as a PDF file is not available on Windows yet.");
}

std::unique_ptr<TPageSurface> GraphicsService::NewPngPage(const std::string& path) {
    return NewPngPageSurface(*this, path);
}

std::unique_ptr<TPrinterDevice> GraphicsService::NewPrinter() {
    throw Exception("Printing the sheet is not available on Windows yet.");
}

} // namespace ui::win32

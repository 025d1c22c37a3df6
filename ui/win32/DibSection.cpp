#include "ui/win32/DibSection.h"

#include "ui/base/Exception.h"

#include <cstring>

namespace ui::win32 {

DibSection::DibSection(const TRect& area) : FArea(area) {
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = area.Width();
    info.bmiHeader.biHeight = -area.Height(); // negative: the first row is the top one
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    FDc = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    FBitmap = FDc ? CreateDIBSection(FDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
    if (FBitmap == nullptr) {
        if (FDc)
            DeleteDC(FDc);
        throw EOutOfResources("Cannot create a bitmap of " + std::to_string(area.Width()) + " x " +
                              std::to_string(area.Height()) + " pixels to draw on");
    }
    FBits = static_cast<uint8_t*>(bits);
    FOldBitmap = SelectObject(FDc, FBitmap);
}

DibSection::~DibSection() {
    SelectObject(FDc, FOldBitmap);
    DeleteObject(FBitmap);
    DeleteDC(FDc);
}

TPixelBuffer DibSection::Pixels() const {
    return TPixelBuffer::View(FBits, FArea.Width(), FArea.Height(), static_cast<ptrdiff_t>(FArea.Width()) * 4,
                              1);
}

void DibSection::CopyFrom(const TPixelBuffer& target) {
    // GDI may still be drawing into the DIB from an earlier call; it must be done before the
    // pixels are touched directly.
    GdiFlush();
    const TPixelBuffer part = target.Copy(FArea);
    TPixelBuffer mine = Pixels();
    for (int y = 0; y < part.Height(); ++y)
        std::memcpy(mine.Row(y), part.Row(y), static_cast<size_t>(part.Width()) * 4);
}

void DibSection::CopyInto(TPixelBuffer& target, const TRegion& clip) const {
    GdiFlush();
    const TPixelBuffer mine = Pixels();
    const TRect inTarget = IntersectRect(FArea, Rect(0, 0, target.Width(), target.Height()));
    clip.ForEachPart(inTarget, [&](const TRect& part) {
        for (int y = part.Top; y < part.Bottom; ++y) {
            const uint32_t* from = mine.Pixels(y - FArea.Top) + (part.Left - FArea.Left);
            uint32_t* to = target.Pixels(y) + part.Left;
            // GDI leaves the fourth byte 0 where it draws; the layer's pixels are opaque.
            for (int x = 0; x < part.Width(); ++x)
                to[x] = from[x] | 0xFF000000u;
        }
    });
}

} // namespace ui::win32

#pragma once
// A 32-bit top-down DIB section selected into a memory DC: GDI draws text into it, and its
// pixels are those of the layer's buffers (blue, green, red, a fourth byte), so they are copied
// in and out row by row. Internal to the backend.

#include "ui/base/Region.h"
#include "ui/graphics/PixelBuffer.h"

#include <windows.h>

namespace ui::win32 {

class DibSection {
public:
    // A DIB of the rectangle's size, standing for that rectangle of device pixels; throws
    // EOutOfResources when GDI gives none.
    explicit DibSection(const TRect& area);
    DibSection(const DibSection&) = delete;
    DibSection& operator=(const DibSection&) = delete;
    ~DibSection();

    HDC Dc() const { return FDc; }
    const TRect& Area() const { return FArea; }
    // The DIB as a buffer, for reading and writing its pixels.
    TPixelBuffer Pixels() const;

    // Takes the target's pixels under the area, so that what is drawn blends with them.
    void CopyFrom(const TPixelBuffer& target);
    // Puts the pixels back into the target inside clip only, opaque as the layer draws.
    void CopyInto(TPixelBuffer& target, const TRegion& clip) const;

private:
    TRect FArea;
    HDC FDc = nullptr;
    HBITMAP FBitmap = nullptr;
    HGDIOBJ FOldBitmap = nullptr;
    uint8_t* FBits = nullptr;
};

} // namespace ui::win32

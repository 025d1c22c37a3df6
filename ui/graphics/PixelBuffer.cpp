/*
 * Allocates, copies and fills rows of 32-bit pixels. Rows are reached through the stride, so the
 * same loops serve memory of the buffer's own, packed without gaps, and views with any spacing.
 */
#include "ui/graphics/PixelBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ui {

TPixelBuffer::TPixelBuffer(int width, int height, double ratio) : FRatio(ratio) {
    if (width <= 0 || height <= 0)
        return;
    // Left uninitialised, as a picture's pixels are written before they are read.
    FOwned.reset(new uint32_t[static_cast<size_t>(width) * static_cast<size_t>(height)]);
    FBits = reinterpret_cast<uint8_t*>(FOwned.get());
    FWidth = width;
    FHeight = height;
    FStride = static_cast<ptrdiff_t>(width) * 4;
}

TPixelBuffer TPixelBuffer::View(uint8_t* bits, int width, int height, ptrdiff_t stride, double ratio) {
    TPixelBuffer view;
    view.FBits = bits;
    view.FWidth = width;
    view.FHeight = height;
    view.FStride = stride;
    view.FRatio = ratio;
    return view;
}

// A null buffer copies to a default one, so its ratio falls back to 1.
TPixelBuffer::TPixelBuffer(const TPixelBuffer& other)
    : TPixelBuffer(other.IsNull() ? TPixelBuffer() : other.Copy(Rect(0, 0, other.FWidth, other.FHeight))) {}

// The copy is complete before the old pixels go: if memory runs out, the target keeps what it had.
TPixelBuffer& TPixelBuffer::operator=(const TPixelBuffer& other) {
    if (this != &other)
        *this = TPixelBuffer(other);
    return *this;
}

TPoint TPixelBuffer::LogicalSize() const {
    // 101 device pixels at ratio 2 give 50.5, which rounds away from zero to 51.
    return {static_cast<int>(std::lround(FWidth / FRatio)), static_cast<int>(std::lround(FHeight / FRatio))};
}

TPixelBuffer TPixelBuffer::Copy(const TRect& part) const {
    TPixelBuffer copy(part.Width(), part.Height(), FRatio);
    const TRect inside = IntersectRect(part, Rect(0, 0, FWidth, FHeight));
    // New memory is undefined, so it is cleared when the rows below will not cover it.
    if (inside != part)
        copy.Fill(0);
    // With part.Left at -2, inside.Left is 0 and each row lands 8 bytes into the copy.
    for (int y = inside.Top; y < inside.Bottom; ++y)
        std::memcpy(copy.Row(y - part.Top) + (inside.Left - part.Left) * 4, Row(y) + inside.Left * 4,
                    static_cast<size_t>(inside.Width()) * 4);
    return copy;
}

void TPixelBuffer::Fill(uint32_t value) {
    for (int y = 0; y < FHeight; ++y)
        std::fill_n(Pixels(y), FWidth, value);
}

} // namespace ui

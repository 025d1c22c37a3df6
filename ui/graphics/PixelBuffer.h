#pragma once
// 32-bit pixels in rows, each four bytes: blue, green, red and a fourth byte (255 in what the
// layer draws). The pixels are device pixels, Ratio() of them to a logical pixel. A buffer owns
// its pixels (a bitmap's, a decoded picture's), or is a view of memory that another holds (a
// window's backing store while the window paints), which it never frees.

#include "ui/base/Types.h"
#include "ui/graphics/Colors.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace ui {

class TPixelBuffer {
public:
    // No pixels.
    TPixelBuffer() = default;
    // Pixels of its own, width x height device pixels, their values undefined; no pixels when a
    // side is 0 or less. Throws std::bad_alloc when memory cannot hold them.
    TPixelBuffer(int width, int height, double ratio = 1);
    // The pixels at bits, rows stride bytes apart, which another frees.
    static TPixelBuffer View(uint8_t* bits, int width, int height, ptrdiff_t stride, double ratio);
    // A copy owns a copy of the pixels, a view's too.
    TPixelBuffer(const TPixelBuffer& other);
    TPixelBuffer& operator=(const TPixelBuffer& other);
    TPixelBuffer(TPixelBuffer&& other) noexcept = default;
    TPixelBuffer& operator=(TPixelBuffer&& other) noexcept = default;
    ~TPixelBuffer() = default;

    bool IsNull() const { return FBits == nullptr; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    ptrdiff_t Stride() const { return FStride; }
    double Ratio() const { return FRatio; }
    void SetRatio(double ratio) { FRatio = ratio; }
    // The size in logical pixels, each side rounded to the nearest whole pixel.
    TPoint LogicalSize() const;

    uint8_t* Bits() { return FBits; }
    const uint8_t* Bits() const { return FBits; }
    uint8_t* Row(int y) { return FBits + y * FStride; }
    const uint8_t* Row(int y) const { return FBits + y * FStride; }
    uint32_t* Pixels(int y) { return reinterpret_cast<uint32_t*>(Row(y)); }
    const uint32_t* Pixels(int y) const { return reinterpret_cast<const uint32_t*>(Row(y)); }

    // A buffer of its own with the pixels of part (device pixels), at the same ratio; where part
    // reaches beyond the buffer, its pixels are 0.
    TPixelBuffer Copy(const TRect& part) const;
    // Sets every pixel to value (0xAARRGGBB).
    void Fill(uint32_t value);

private:
    std::unique_ptr<uint32_t[]> FOwned;
    uint8_t* FBits = nullptr;
    int FWidth = 0, FHeight = 0;
    ptrdiff_t FStride = 0;
    double FRatio = 1;
};

// A pixel of the layer's colour (red in the lowest byte), opaque; and back.
constexpr uint32_t ToPixel(TColor rgb) {
    const auto c = static_cast<uint32_t>(rgb);
    return 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
constexpr TColor FromPixel(uint32_t p) {
    return static_cast<TColor>(((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16));
}

} // namespace ui

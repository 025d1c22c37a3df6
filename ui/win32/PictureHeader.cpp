#include "ui/win32/PictureHeader.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

namespace ui::win32 {

namespace {

using Bytes = std::span<const unsigned char>;

uint32_t BigEndian(Bytes data, size_t at, size_t size) {
    uint32_t value = 0;
    for (size_t i = 0; i < size; ++i)
        value = value << 8 | data[at + i];
    return value;
}

int32_t LittleEndian32(Bytes data, size_t at) {
    uint32_t value = 0;
    for (size_t i = 4; i-- > 0;)
        value = value << 8 | data[at + i];
    return static_cast<int32_t>(value);
}

// The size in PNG's header chunk, which follows the 8-byte signature.
std::optional<TPoint> PngSize(Bytes data) {
    static constexpr unsigned char Signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (data.size() < 24 || !std::equal(std::begin(Signature), std::end(Signature), data.begin()))
        return std::nullopt;
    const uint32_t width = BigEndian(data, 16, 4), height = BigEndian(data, 20, 4);
    // Larger than an int is larger than any side allowed; it stays larger.
    return TPoint{static_cast<int>(std::min<uint32_t>(width, INT32_MAX)),
                  static_cast<int>(std::min<uint32_t>(height, INT32_MAX))};
}

// The size in a BMP's information header (of 40 bytes or more; a negative height is a picture
// stored top-down).
std::optional<TPoint> BmpSize(Bytes data) {
    if (data.size() < 26 || data[0] != 'B' || data[1] != 'M' || LittleEndian32(data, 14) < 40)
        return std::nullopt;
    const int32_t width = LittleEndian32(data, 18), height = LittleEndian32(data, 22);
    if (width == INT32_MIN || height == INT32_MIN)
        return TPoint{INT32_MAX, INT32_MAX};
    return TPoint{std::abs(width), std::abs(height)};
}

bool IsJpeg(Bytes data) {
    return data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

// Walks JPEG's segments from the start-of-image marker; calls f with each marker and the offset
// of its segment's contents. Returns whether the end-of-image marker was reached with every
// segment and the entropy-coded data between whole.
template <class F> bool WalkJpeg(Bytes data, F f) {
    size_t at = 2;
    while (at + 1 < data.size()) {
        if (data[at] != 0xFF) { // stray bytes before a marker, which decoders pass over
            ++at;
            continue;
        }
        const unsigned char marker = data[at + 1];
        if (marker == 0xFF) { // fill byte before a marker
            ++at;
            continue;
        }
        if (marker == 0xD9)
            return true;
        if (at + 3 >= data.size())
            return false;
        const size_t length = BigEndian(data, at + 2, 2);
        if (length < 2 || at + 2 + length > data.size())
            return false;
        if (!f(marker, at + 4, length - 2))
            return true; // the caller has what it looked for
        at += 2 + length;
        if (marker != 0xDA)
            continue;
        // After a start of scan, entropy-coded data runs up to the next marker that is neither a
        // stuffed zero nor a restart marker.
        while (at + 1 < data.size() &&
               !(data[at] == 0xFF && data[at + 1] != 0 && (data[at + 1] < 0xD0 || data[at + 1] > 0xD7)))
            ++at;
    }
    return false;
}

// The size in the start-of-frame segment (any of the frame markers C0 to CF but C4, C8 and CC,
// which are tables and an extension).
std::optional<TPoint> JpegSize(Bytes data) {
    if (!IsJpeg(data))
        return std::nullopt;
    std::optional<TPoint> size;
    WalkJpeg(data, [&](unsigned char marker, size_t at, size_t length) {
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame && length >= 5)
            size = TPoint{static_cast<int>(BigEndian(data, at + 3, 2)),
                          static_cast<int>(BigEndian(data, at + 1, 2))};
        return !size;
    });
    return size;
}

} // namespace

std::optional<TPoint> ClaimedSize(Bytes data) {
    if (auto size = PngSize(data))
        return size;
    if (auto size = BmpSize(data))
        return size;
    return JpegSize(data);
}

bool IsWholeJpeg(Bytes data) {
    return IsJpeg(data) && WalkJpeg(data, [](unsigned char, size_t, size_t) { return true; });
}

} // namespace ui::win32

/*
 * Resamples a picture into the clipped parts of an area. Samples works out the picture pixels and
 * weights once for each column and row of a part, and DrawPart then blends across two picture rows
 * and down between the results. Positions count from the whole area rather than the part, so
 * neighbouring parts join without a seam.
 */
#include "ui/win32/ScaledPixels.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ui::win32 {

namespace {

// Where a device pixel of the area samples the picture along one side: the two picture pixels
// around its centre and the weight of the second, in 1/256.
struct Sample {
    int First, Second;
    unsigned Weight;
};

std::vector<Sample> Samples(int from, int to, int areaStart, int areaLength, int pictureLength, bool smooth) {
    std::vector<Sample> samples;
    samples.reserve(static_cast<size_t>(to - from));
    const double scale = static_cast<double>(pictureLength) / areaLength;
    for (int i = from; i < to; ++i) {
        // Two picture pixels onto four give centres 0.25, 0.75, 1.25 and 1.75, so square pixels
        // take 0, 0, 1, 1.
        const double centre = (i - areaStart + 0.5) * scale;
        if (!smooth) {
            const int under = std::clamp(static_cast<int>(centre), 0, pictureLength - 1);
            samples.push_back({under, under, 0});
            continue;
        }
        // Picture pixels have their centres at halves, hence the shift; in that example the
        // positions become 0, 0.25, 0.75 and 1, the ends held at the edge pixels.
        const double at = std::clamp(centre - 0.5, 0.0, pictureLength - 1.0);
        const int first = static_cast<int>(at);
        const int second = std::min(first + 1, pictureLength - 1);
        // Rounding can give a full 256, which Blend takes as the second pixel alone.
        samples.push_back({first, second, static_cast<unsigned>(std::lround((at - first) * 256))});
    }
    return samples;
}

// The blend of two pixels, channel by channel, weight in 1/256 of the second.
uint32_t Blend(uint32_t a, uint32_t b, unsigned weight) {
    uint32_t blended = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const unsigned ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        // Adding 128 rounds to nearest; the largest sum, 255 * 256 + 128, still shifts down to
        // 255, so no channel spills into the next.
        blended |= ((ca * (256 - weight) + cb * weight + 128) >> 8) << shift;
    }
    return blended | 0xFF000000u;
}

void DrawPart(TPixelBuffer& target, const TRect& part, const TRect& area, const TPixelBuffer& picture,
              bool smooth) {
    const std::vector<Sample> columns =
        Samples(part.Left, part.Right, area.Left, area.Width(), picture.Width(), smooth);
    const std::vector<Sample> rows =
        Samples(part.Top, part.Bottom, area.Top, area.Height(), picture.Height(), smooth);
    for (int y = part.Top; y < part.Bottom; ++y) {
        const Sample& row = rows[static_cast<size_t>(y - part.Top)];
        const uint32_t* above = picture.Pixels(row.First);
        const uint32_t* below = picture.Pixels(row.Second);
        uint32_t* to = target.Pixels(y) + part.Left;
        for (const Sample& column : columns) {
            const uint32_t top = Blend(above[column.First], above[column.Second], column.Weight);
            const uint32_t bottom = Blend(below[column.First], below[column.Second], column.Weight);
            *to++ = Blend(top, bottom, row.Weight);
        }
    }
}

} // namespace

void DrawScaledPixels(TPixelBuffer& target, const TRegion& clip, const TRect& area,
                      const TPixelBuffer& picture, bool smooth) {
    if (picture.IsNull() || area.IsEmpty())
        return;
    // Only the drawn range is cut to the target; area stays whole because the scale comes from its
    // full size.
    const TRect inTarget = IntersectRect(area, Rect(0, 0, target.Width(), target.Height()));
    clip.ForEachPart(inTarget, [&](const TRect& part) { DrawPart(target, part, area, picture, smooth); });
}

} // namespace ui::win32

#pragma once
// A set of pixels made of rectangles that do not overlap: the part of a window that one paint
// covers, and what a canvas may draw on. A region of one rectangle holds no list. A window system
// hands its regions over in bands (sorted by top, each band a row of rectangles of the same top
// and bottom, sorted by left, none touching the next); in such a region the rectangles near
// another are found by a binary search, in any other by a walk over all of them.

#include "ui/base/Types.h"

#include <algorithm>
#include <vector>

namespace ui {

class TRegion {
public:
    TRegion() = default;
    explicit TRegion(const TRect& rect);
    // Empty rectangles are left out.
    explicit TRegion(std::vector<TRect> rects);

    // The smallest rectangle that holds the region.
    const TRect& Bounds() const { return FBounds; }
    bool IsEmpty() const { return FBounds.IsEmpty(); }
    // Whether the region is its bounds, with nothing inside them left out.
    bool IsRectangle() const { return FRects.empty(); }
    // The rectangles, the bounds for a region of one.
    std::vector<TRect> Rects() const;
    // Whether the rectangles come in bands.
    bool InBands() const { return FBanded; }

    bool Meets(const TRect& r) const;
    // The part of the region inside r.
    TRegion Within(const TRect& r) const;
    // Calls f with each non-empty part that a rectangle of the region has inside r.
    template <class F> void ForEachPart(const TRect& r, F f) const;

private:
    TRect FBounds;
    std::vector<TRect> FRects; // two or more; none when the region is its bounds
    bool FBanded = true;
};

// Inline, as a paint asks it of every child of a window.
inline bool TRegion::Meets(const TRect& r) const {
    bool met = false;
    ForEachPart(r, [&](const TRect&) { met = true; });
    return met;
}

template <class F> void TRegion::ForEachPart(const TRect& r, F f) const {
    const TRect inBounds = IntersectRect(FBounds, r);
    if (inBounds.IsEmpty())
        return;
    if (FRects.empty()) {
        f(inBounds);
        return;
    }
    // In bands the bottoms never fall, so the first rectangle that reaches below r's top is
    // found by halving, and none after a rectangle starting below r's bottom can meet r.
    auto it = FBanded
                  ? std::ranges::partition_point(FRects, [&](const TRect& x) { return x.Bottom <= r.Top; })
                  : FRects.begin();
    for (; it != FRects.end(); ++it) {
        if (FBanded && it->Top >= r.Bottom)
            break;
        if (const TRect part = IntersectRect(*it, r); !part.IsEmpty())
            f(part);
    }
}

} // namespace ui

#include "ui/base/Region.h"

namespace ui {

namespace {

// Whether b may follow a in bands: in a's band to its right and apart from it, or in a band that
// starts at or below a's.
bool FollowsInBands(const TRect& a, const TRect& b) {
    const bool sameBand = b.Top == a.Top && b.Bottom == a.Bottom && b.Left > a.Right;
    return sameBand || b.Top >= a.Bottom;
}

} // namespace

TRegion::TRegion(const TRect& rect) : FBounds(rect.IsEmpty() ? TRect{} : rect) {}

TRegion::TRegion(std::vector<TRect> rects) {
    std::erase_if(rects, [](const TRect& r) { return r.IsEmpty(); });
    for (const TRect& r : rects)
        FBounds = UnionRect(FBounds, r);
    if (rects.size() < 2)
        return;
    for (size_t i = 1; i < rects.size() && FBanded; ++i)
        FBanded = FollowsInBands(rects[i - 1], rects[i]);
    FRects = std::move(rects);
}

std::vector<TRect> TRegion::Rects() const {
    if (!FRects.empty())
        return FRects;
    return IsEmpty() ? std::vector<TRect>{} : std::vector<TRect>{FBounds};
}

TRegion TRegion::Within(const TRect& r) const {
    if (FRects.empty())
        return TRegion(IntersectRect(FBounds, r));
    std::vector<TRect> parts;
    ForEachPart(r, [&](const TRect& part) { parts.push_back(part); });
    return TRegion(std::move(parts));
}

} // namespace ui

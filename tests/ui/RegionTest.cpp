// A region answers what it holds inside a rectangle by a binary search when its rectangles come
// in bands; the answers must be those of a walk over every pixel, and the same when they do not.

#include "RegionBands.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace ui;
using namespace ui::testing;

// The expected count comes from the hole rule alone, with no region involved. Clamping to the 40 x
// 30 area makes a rectangle wholly outside it, such as one from -5 to 0, count 0.
int PixelsOutsideHoles(const TRect& r) {
    int pixels = 0;
    for (int y = std::max(r.Top, 0); y < std::min(r.Bottom, 30); ++y)
        for (int x = std::max(r.Left, 0); x < std::min(r.Right, 40); ++x)
            pixels += InHole(x, y) ? 0 : 1;
    return pixels;
}

TEST(RegionTest, PartsInsideARectangleAreThoseOfAWalkOverEveryPixelInBandsOrNot) {
    std::vector<TRect> scrambled = BandsAroundHoles();
    // The same rectangles from the bottom up cover the same pixels but no longer come in band
    // order.
    std::ranges::reverse(scrambled);
    const TRegion banded(BandsAroundHoles()), unbanded(scrambled);
    EXPECT_EQ(banded.Bounds(), Rect(0, 0, 40, 30));
    EXPECT_FALSE(banded.IsRectangle());
    // Every rectangle of a grid of tops and bottoms, lefts and rights, some beyond the area.
    const std::vector<int> edges{-5, 0, 2, 3, 5, 7, 8, 10, 13, 17, 22, 28, 30, 35, 40, 45};
    for (int top : edges)
        for (int bottom : edges)
            for (int left : edges)
                for (int right : edges) {
                    // The 16 edges are distinct, so 120 pairs in each direction survive this test:
                    // 14400 rectangles for each region.
                    if (top >= bottom || left >= right)
                        continue;
                    const TRect r = Rect(left, top, right, bottom);
                    // Left 2, top 3, right 8, bottom 7 is exactly one hole: 0 is expected, and
                    // Meets must be false.
                    const int expected = PixelsOutsideHoles(r);
                    for (const TRegion* region : {&banded, &unbanded}) {
                        const TCount count = CountParts(*region, r);
                        ASSERT_EQ(count.Pixels, expected)
                            << left << "," << top << "," << right << "," << bottom;
                        ASSERT_FALSE(count.InAHole) << left << "," << top << "," << right << "," << bottom;
                        ASSERT_EQ(region->Meets(r), expected > 0);
                        // Clipping to r must neither lose nor add pixels inside r.
                        ASSERT_EQ(CountParts(region->Within(r), r).Pixels, expected);
                    }
                }
}

TEST(RegionTest, ARegionOfOneRectangleIsThatRectangle) {
    // A rectangle without width adds nothing: Rect(3, 3, 3, 9) leaves the bounds alone, and a
    // region made of nothing else has the bounds TRect{} and still counts as a rectangle.
    const struct {
        TRegion Region;
        TRect Bounds;
        bool Rectangle;
    } cases[] = {
        {TRegion(Rect(1, 2, 5, 6)), Rect(1, 2, 5, 6), true},
        {TRegion(std::vector<TRect>{Rect(1, 2, 5, 6), Rect(3, 3, 3, 9)}), Rect(1, 2, 5, 6), true},
        {TRegion(Rect(5, 5, 5, 9)), TRect{}, true},
        {TRegion(std::vector<TRect>{Rect(0, 0, 2, 2), Rect(4, 0, 6, 2)}), Rect(0, 0, 6, 2), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Region.Bounds(), c.Bounds);
        EXPECT_EQ(c.Region.IsRectangle(), c.Rectangle);
        EXPECT_EQ(c.Region.IsEmpty(), c.Bounds.IsEmpty());
    }
    const TRegion two(std::vector<TRect>{Rect(0, 0, 2, 2), Rect(4, 0, 6, 2)});
    EXPECT_TRUE(two.Within(Rect(3, 0, 9, 9)).IsRectangle()) << "one of its rectangles is inside";
    EXPECT_EQ(two.Within(Rect(3, 0, 9, 9)).Bounds(), Rect(4, 0, 6, 2));
    // Right and bottom edges are exclusive, so this rectangle touches both neighbours at x = 2 and
    // x = 4 without sharing a pixel.
    EXPECT_TRUE(two.Within(Rect(2, 0, 4, 2)).IsEmpty()) << "the gap between them";
}

} // namespace

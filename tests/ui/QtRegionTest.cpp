// A region becomes Qt's region of the same pixels, and back, whether its rectangles come in bands
// or not.

#include "RegionBands.h"

#include "ui/qt/QtConvert.h"

#include <QRegion>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace ui;
using namespace ui::testing;

// Qt takes rectangles as they are only in bands: others, or touching ones, are united one by one.
TEST(RegionTest, BecomesQtsRegionOfTheSamePixelsInBandsOrNot) {
    std::vector<TRect> scrambled = BandsAroundHoles();
    std::ranges::reverse(scrambled);
    const std::vector<TRect> touching{Rect(0, 0, 5, 5), Rect(5, 0, 9, 5), Rect(0, 5, 9, 8)};
    for (const auto& rects : {BandsAroundHoles(), scrambled, touching}) {
        QRegion united;
        for (const TRect& r : rects)
            united += qt::ToQRect(r);
        EXPECT_TRUE((qt::ToQRegion(TRegion(rects)) ^ united).isEmpty()) << "the same pixels";
        EXPECT_EQ(CountParts(qt::FromQRegion(united), Rect(0, 0, 40, 30)).Pixels,
                  CountParts(TRegion(rects), Rect(0, 0, 40, 30)).Pixels);
    }
}

} // namespace

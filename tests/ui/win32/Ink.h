#pragma once
// What the graphics tests look at in a buffer: a page of one colour, and where drawing changed it.

#include "ui/base/Types.h"
#include "ui/graphics/PixelBuffer.h"

#include <cstdint>

namespace wintest {

constexpr uint32_t Paper = 0xFFFFFFFF;

inline ui::TPixelBuffer PaperOf(int width, int height, double ratio = 1, uint32_t colour = Paper) {
    ui::TPixelBuffer buffer(width, height, ratio);
    buffer.Fill(colour);
    return buffer;
}

// The smallest rectangle holding every pixel that is not the paper's colour; empty when there
// is none.
inline ui::TRect InkBounds(const ui::TPixelBuffer& buffer, uint32_t paper = Paper) {
    ui::TRect bounds{};
    for (int y = 0; y < buffer.Height(); ++y)
        for (int x = 0; x < buffer.Width(); ++x)
            if (buffer.Pixels(y)[x] != paper)
                bounds = ui::UnionRect(bounds, ui::Rect(x, y, x + 1, y + 1));
    return bounds;
}

// Whether any pixel outside inside differs from the paper.
inline bool InkOutside(const ui::TPixelBuffer& buffer, const ui::TRect& inside, uint32_t paper = Paper) {
    for (int y = 0; y < buffer.Height(); ++y)
        for (int x = 0; x < buffer.Width(); ++x)
            if (buffer.Pixels(y)[x] != paper &&
                !(x >= inside.Left && x < inside.Right && y >= inside.Top && y < inside.Bottom))
                return true;
    return false;
}

} // namespace wintest

#pragma once

#include "ui/base/Object.h"
#include "ui/base/Types.h"

#include <string>
#include <vector>

// A control of class C that counts the repaints it asks for.
template <class C> class TCountingRepaints : public C {
public:
    using C::C;
    UI_CLASS(TCountingRepaints, C)
    void Invalidate() override {
        ++Repaints;
        C::Invalidate();
    }
    int Repaints = 0;
};

// A windowed control of class C that records the area of its window that each of its paints
// covers, in client coordinates: the pixels its window paints anew.
template <class C> class TRecordingPaints : public C {
public:
    using C::C;
    UI_CLASS(TRecordingPaints, C)
    void Paint() override {
        Painted.push_back(this->Canvas()->ClipRect());
        C::Paint();
    }
    int PaintedPixels() const {
        int pixels = 0;
        for (const ui::TRect& r : Painted)
            pixels += r.Width() * r.Height();
        return pixels;
    }
    std::vector<ui::TRect> Painted;
};

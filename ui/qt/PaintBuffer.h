#pragma once
// The off-screen image of one paint, the size of the area painted in device pixels. Small paints
// (a label, a circle: the usual repaint) share one block of memory that is kept between paints, so
// that they allocate nothing; a larger one (a window's first paint) has its own, freed after it.

#include <QImage>

namespace ui::qt {

class PaintBuffer {
public:
    PaintBuffer(QSize size, QImage::Format format);
    ~PaintBuffer();
    PaintBuffer(const PaintBuffer&) = delete;
    PaintBuffer& operator=(const PaintBuffer&) = delete;

    // Null when the size is empty or the memory could not be had.
    QImage& Image() { return FImage; }

private:
    QImage FImage;
    bool FShared = false;
};

} // namespace ui::qt

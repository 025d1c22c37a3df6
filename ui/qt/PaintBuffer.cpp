#include "ui/qt/PaintBuffer.h"

#include <memory>
#include <new>

namespace ui::qt {

namespace {

// Up to 512 x 512 device pixels (256 x 256 at 200 %): every repaint but a large window's first one.
constexpr qsizetype KeptBytes = qsizetype{1} << 20;

// A paint that starts while another is under way (a control that repaints another at once
// from its Paint) gets a buffer of its own.
struct SharedBlock {
    std::unique_ptr<uchar[]> Data;
    qsizetype Size = 0;
    bool InUse = false;
};

SharedBlock& Block() {
    static SharedBlock block;
    return block;
}

} // namespace

PaintBuffer::PaintBuffer(QSize size, QImage::Format format) {
    if (size.isEmpty())
        return;
    const qsizetype bytesPerLine = qsizetype{size.width()} * 4;
    const qsizetype bytes = bytesPerLine * size.height();
    SharedBlock& block = Block();
    if (block.InUse || bytes > KeptBytes) {
        FImage = QImage(size, format);
        return;
    }
    if (block.Size < bytes) {
        block.Data.reset(new (std::nothrow) uchar[static_cast<size_t>(bytes)]);
        block.Size = block.Data ? bytes : 0;
        if (!block.Data)
            return;
    }
    block.InUse = FShared = true;
    FImage = QImage(block.Data.get(), size.width(), size.height(), bytesPerLine, format);
}

PaintBuffer::~PaintBuffer() {
    if (FShared)
        Block().InUse = false;
}

} // namespace ui::qt

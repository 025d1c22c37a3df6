#pragma once
// How text stands in a rectangle, as Qt's drawing flags: one mapping for the canvas and the
// page, so that a label's caption lands on paper where it stands on screen. Internal to the layer.

#include "ui/base/Types.h"

#include <Qt>

namespace ui::qt {

inline int TextFlags(TAlignment alignment, TTextLayout layout, bool wordWrap) {
    int flags = alignment == TAlignment::taCenter         ? Qt::AlignHCenter
                : alignment == TAlignment::taRightJustify ? Qt::AlignRight
                                                          : Qt::AlignLeft;
    flags |= layout == TTextLayout::tlCenter   ? Qt::AlignVCenter
             : layout == TTextLayout::tlBottom ? Qt::AlignBottom
                                               : Qt::AlignTop;
    if (wordWrap)
        flags |= Qt::TextWordWrap;
    return flags | Qt::TextShowMnemonic;
}

} // namespace ui::qt

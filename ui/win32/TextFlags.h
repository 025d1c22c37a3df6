#pragma once
// How text stands in a rectangle, as DrawText's flags: one mapping for measuring and drawing, so
// that a label's caption is measured as it is drawn. Internal to the backend.

#include "ui/base/Types.h"

#include <windows.h>

namespace ui::win32 {

// DrawText places lines vertically on a single line only; wrapped text is placed by its caller.
inline UINT TextFlags(TAlignment alignment, TTextLayout layout, bool wordWrap) {
    UINT flags = alignment == TAlignment::taCenter         ? DT_CENTER
                 : alignment == TAlignment::taRightJustify ? DT_RIGHT
                                                           : DT_LEFT;
    if (wordWrap)
        return flags | DT_WORDBREAK;
    flags |= layout == TTextLayout::tlCenter   ? DT_VCENTER
             : layout == TTextLayout::tlBottom ? DT_BOTTOM
                                               : DT_TOP;
    return flags | DT_SINGLELINE;
}

} // namespace ui::win32

#pragma once
// The scroll bars of a text box, as its ScrollBars and WordWrap properties ask. Internal to
// the layer.

#include <Qt>

namespace ui::qt {

// Edit is a QTextEdit or a QPlainTextEdit.
template <class Edit> void ApplyScrollBars(Edit& edit, bool vertical, bool horizontal, bool wordWrap) {
    edit.setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    edit.setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // A horizontal scroll bar is there to reach the ends of long lines, so they do not wrap.
    edit.setLineWrapMode(wordWrap && !horizontal ? Edit::WidgetWidth : Edit::NoWrap);
}

} // namespace ui::qt

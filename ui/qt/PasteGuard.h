#pragma once
// Keeps the layer's text fields (memo, rich-text box, edit field of a combo box) from taking
// a paste or a drop that carries no data. With no owner of the clipboard or of the
// selection, Qt's text edits crash inserting "nothing" from a Ctrl+V or a middle click; a
// guarded field ignores that paste, and takes every other one as before.

class QWidget;

namespace ui::qt {

// Guards the field, and its viewport when it has one, where mouse and drop events arrive.
// The guard belongs to the field.
void GuardPaste(QWidget* field);

} // namespace ui::qt

#pragma once
// Shows a rich-text document in a Qt text document: a block per paragraph, a character
// format per run. What the document leaves out comes from the control's font. Internal to
// the layer.

#include "ui/graphics/GraphicsObjects.h"
#include "ui/richtext/RichDocument.h"

class QTextDocument;

namespace ui::qt {

// Replaces the content of target with document; the font's colour, where the document names
// none, is resolved from the scheme of the box it is shown in.
void FillTextDocument(QTextDocument& target, const TRichDocument& document, const TFont& font,
                      TColorScheme scheme = TColorScheme::Palette);

} // namespace ui::qt

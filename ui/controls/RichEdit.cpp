/*
 * Keeps a rich text document in step with the control's Text and shows it in the native window.
 * Options, colours and document live in the control, and the Apply methods push them only while a
 * handle exists. ApplyHandle pushes them all, so values set earlier reach a new window.
 */
#include "ui/controls/RichEdit.h"

#include "ui/richtext/RtfReader.h"

namespace ui {

TRichEdit::TRichEdit(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, 185, 89);
    SetTabStop(true);
}

void TRichEdit::LoadRichText(const std::string& rtf) {
    // The document must be stored before SetText, or TextChanged would see a difference and
    // replace it with a plain one.
    FDocument = ReadRichText(rtf);
    SetText(FDocument.PlainText()); // the document's own text: TextChanged keeps it
    ApplyDocument();
}

std::unique_ptr<TNativeWindow> TRichEdit::CreateWindowHandle(TNativeWindow* parent) {
    return FWindow.Keep(ControlsBackend().NewRichEdit(*Peer(), parent));
}

void TRichEdit::ApplyHandle() {
    TWinControl::ApplyHandle();
    ApplyOptions();
    ApplyColor();
    ApplyDocument();
}

void TRichEdit::TextChanged() {
    // Equal text keeps the formatting; any other text discards it for a plain document.
    if (Text() == FDocument.PlainText())
        return;
    FDocument = PlainDocument(Text());
    ApplyDocument();
}

void TRichEdit::FontChanged() {
    TWinControl::FontChanged();
    // The window's text colour comes from the font, so a font change resends the colours too.
    ApplyColor();
    ApplyDocument(); // the document takes the font where it names none
}

// The text's colours where the document names none follow the box's scheme.
void TRichEdit::ColorChanged() {
    TWinControl::ColorChanged();
    ApplyColor();
    ApplyDocument();
}

void TRichEdit::SetScrollBars(TScrollStyle value) {
    if (!StoreChanged(FScrollBars, value))
        return;
    ApplyOptions();
}

void TRichEdit::SetWordWrap(bool value) {
    if (!StoreChanged(FWordWrap, value))
        return;
    ApplyOptions();
}

void TRichEdit::ApplyDocument() {
    if (HandleAllocated())
        Window()->ShowDocument(FDocument, *Font(), SchemeOn(Color()));
}

void TRichEdit::ApplyOptions() {
    if (HandleAllocated())
        Window()->SetOptions({HasVerticalBar(FScrollBars), HasHorizontalBar(FScrollBars), FWordWrap});
}

void TRichEdit::ApplyColor() {
    if (HandleAllocated())
        Window()->SetColors(Color(), Font()->Color());
}

} // namespace ui

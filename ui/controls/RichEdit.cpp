#include "ui/controls/RichEdit.h"
#include "ui/qt/NativeWidget.h"

#include "ui/qt/PasteGuard.h"
#include "ui/qt/QtConvert.h"
#include "ui/qt/RichTextDocument.h"
#include "ui/qt/ScrollBars.h"
#include "ui/qt/Surface.h"
#include "ui/qt/SystemPalette.h"
#include "ui/richtext/RtfReader.h"

#include <QKeyEvent>
#include <QTextEdit>

namespace ui {

namespace {

QTextEdit* EditOf(QWidget* widget) {
    return static_cast<QTextEdit*>(widget);
}

// The box keeps Enter for itself, as a text box that takes line breaks does, so that Enter in
// it never presses the window's default button; read-only, it does nothing with it.
class RichTextWidget : public qt::Host<QTextEdit> {
public:
    using qt::Host<QTextEdit>::Host;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->accept();
            return;
        }
        qt::Host<QTextEdit>::keyPressEvent(event);
    }
};

} // namespace

TRichEdit::TRichEdit(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, 185, 89);
    SetTabStop(true);
}

void TRichEdit::LoadRichText(const std::string& rtf) {
    FDocument = ReadRichText(rtf);
    SetText(FDocument.PlainText()); // the document's own text: TextChanged keeps it
    ApplyDocument();
}

// Read-only, the box takes no paste or drop; the guard keeps it so should that change.
std::unique_ptr<TNativeWindow> TRichEdit::CreateWindowHandle(TNativeWindow* parent) {
    QWidget* parentWidget = qt::ClientWidgetOf(parent);
    auto* edit = new RichTextWidget(Peer(), parentWidget);
    qt::GuardPaste(edit);
    edit->setReadOnly(true);
    edit->setUndoRedoEnabled(false);
    // Tab moves the focus on, as in a form's other controls.
    edit->setTabChangesFocus(true);
    return std::make_unique<qt::NativeWidget>(edit, *Peer());
}

void TRichEdit::ApplyHandle() {
    TWinControl::ApplyHandle();
    ApplyOptions();
    ApplyColor();
    ApplyDocument();
}

void TRichEdit::TextChanged() {
    if (Text() == FDocument.PlainText())
        return;
    FDocument = PlainDocument(Text());
    ApplyDocument();
}

void TRichEdit::FontChanged() {
    TWinControl::FontChanged();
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
    if (!HandleAllocated())
        return;
    QTextEdit* edit = EditOf(qt::WidgetOf(Handle()));
    qt::FillTextDocument(*edit->document(), FDocument, *Font(), SchemeOn(Color()));
    // The caret moved along with what was put in; a reader starts at the top.
    edit->moveCursor(QTextCursor::Start);
}

void TRichEdit::ApplyOptions() {
    if (!HandleAllocated())
        return;
    qt::ApplyScrollBars(*EditOf(qt::WidgetOf(Handle())), HasVerticalBar(FScrollBars),
                        HasHorizontalBar(FScrollBars), FWordWrap);
}

void TRichEdit::ApplyColor() {
    if (!HandleAllocated())
        return;
    qt::ApplyColors(*qt::WidgetOf(Handle()), QPalette::Base, Color(), Font()->Color());
}

} // namespace ui

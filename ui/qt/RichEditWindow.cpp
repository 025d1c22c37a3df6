#include "ui/qt/RichEditWindow.h"

#include "ui/qt/PasteGuard.h"
#include "ui/qt/RichTextDocument.h"
#include "ui/qt/ScrollBars.h"
#include "ui/qt/Surface.h"
#include "ui/qt/SystemPalette.h"

#include <QKeyEvent>

namespace ui::qt {

namespace {

// The box keeps Enter for itself, as a text box that takes line breaks does, so that Enter in
// it never presses the window's default button; read-only, it does nothing with it.
class RichTextWidget : public Host<QTextEdit> {
public:
    using Host<QTextEdit>::Host;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->accept();
            return;
        }
        Host<QTextEdit>::keyPressEvent(event);
    }
};

} // namespace

// Read-only, the box takes no paste or drop; the guard keeps it so should that change.
RichEditWindow::RichEditWindow(TWindowPeer& peer, QWidget* parent)
    : NativeWidget(new RichTextWidget(&peer, parent), peer) {
    QTextEdit* edit = Edit();
    GuardPaste(edit);
    edit->setReadOnly(true);
    edit->setUndoRedoEnabled(false);
    // Tab moves the focus on, as in a form's other controls.
    edit->setTabChangesFocus(true);
}

// The caret moved along with what was put in; a reader starts at the top.
void RichEditWindow::ShowDocument(const TRichDocument& document, const TFont& font, TColorScheme scheme) {
    FillTextDocument(*Edit()->document(), document, font, scheme);
    Edit()->moveCursor(QTextCursor::Start);
}

void RichEditWindow::SetOptions(const TTextBoxOptions& options) {
    ApplyScrollBars(*Edit(), options.VerticalBar, options.HorizontalBar, options.WordWrap);
}

void RichEditWindow::SetColors(TColor background, TColor text) {
    ApplyColors(*Edit(), QPalette::Base, background, text);
}

} // namespace ui::qt

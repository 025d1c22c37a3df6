/*
 * Shows and edits plain text in a Qt editor and hands the whole new text to the callback after
 * each change.
 */
#include "ui/qt/MemoWindow.h"

#include "ui/qt/Guarded.h"
#include "ui/qt/PasteGuard.h"
#include "ui/qt/QtConvert.h"
#include "ui/qt/ScrollBars.h"
#include "ui/qt/Surface.h"

#include <QScrollBar>

namespace ui::qt {

MemoWindow::MemoWindow(TWindowPeer& peer, QWidget* parent,
                       std::function<void(const std::string& text)> edited)
    : NativeWidget(new Host<QPlainTextEdit>(&peer, parent), peer) {
    QPlainTextEdit* edit = Edit();
    // Tab moves the focus on, as in a form's other controls.
    edit->setTabChangesFocus(true);
    GuardPaste(edit);
    QObject::connect(edit, &QPlainTextEdit::textChanged, [edit, edited = std::move(edited)] {
        Guarded([&] { edited(FromQString(edit->toPlainText())); });
    });
}

void MemoWindow::ShowText(const std::string& text) {
    const QString shown = ToQString(text);
    // Setting equal text again would lose the cursor, the selection and the undo history, and
    // report an edit that never took place. Text that differs does reach the callback, even when
    // the program sets it.
    if (Edit()->toPlainText() != shown)
        Edit()->setPlainText(shown);
}

void MemoWindow::SetOptions(const TTextBoxOptions& options, bool readOnly) {
    ApplyScrollBars(*Edit(), options.VerticalBar, options.HorizontalBar, options.WordWrap);
    Edit()->setReadOnly(readOnly);
}

int MemoWindow::ScrollPosition() const {
    return Edit()->verticalScrollBar()->value();
}

void MemoWindow::SetScrollPosition(int position) {
    // Qt clamps the value to the bar's range, so a position past the end stops at the last one.
    Edit()->verticalScrollBar()->setValue(position);
}

} // namespace ui::qt

#include "ui/qt/ComboBoxWindow.h"

#include "ui/qt/Accessibility.h"
#include "ui/qt/Guarded.h"
#include "ui/qt/PasteGuard.h"
#include "ui/qt/QtConvert.h"
#include "ui/qt/Surface.h"

#include <QLineEdit>

namespace ui::qt {

ComboBoxWindow::ComboBoxWindow(TWindowPeer& peer, TAccessiblePeer& accessible, QWidget* parent,
                               TComboBoxEvents events)
    : NativeWidget(new Host<QComboBox>(&peer, parent), peer), FEvents(std::move(events)) {
    QComboBox* combo = Combo();
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Keys reach the edit field through the box, the mouse reaches it directly (SetEditable).
    GuardPaste(combo);
    QObject::connect(combo, &QComboBox::activated,
                     [this](int index) { Guarded([&] { FEvents.Chose(index); }); });
    SpeakFor(combo, &accessible);
}

// An edit field made only to be thrown away would cost more than the rest of the box: it is
// made when the box is to have one. Typing shows exactly what was typed, and nothing completes it
// behind the user's back.
void ComboBoxWindow::SetEditable(bool editable) {
    QComboBox* combo = Combo();
    if (combo->isEditable() == editable)
        return;
    combo->setEditable(editable);
    if (!editable)
        return;
    combo->setCompleter(nullptr);
    GuardPaste(combo->lineEdit());
    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited,
                     [this](const QString& text) { Edited(text); });
}

// The text stays as typed, and the cursor where it was, whatever the control then selects.
void ComboBoxWindow::Edited(const QString& text) {
    QLineEdit* edit = Combo()->lineEdit();
    const int cursor = edit->cursorPosition();
    Guarded([&] { FEvents.Edited(FromQString(text)); });
    edit->setCursorPosition(cursor);
}

int ComboBoxWindow::EntryCount() const {
    return Combo()->count();
}

void ComboBoxWindow::InsertEntry(int index, const std::string& text) {
    Combo()->insertItem(index, ToQString(text));
}

void ComboBoxWindow::RemoveEntry(int index) {
    Combo()->removeItem(index);
}

void ComboBoxWindow::ReplaceEntry(int index, const std::string& text) {
    Combo()->setItemText(index, ToQString(text));
}

void ComboBoxWindow::ClearEntries() {
    Combo()->clear();
}

// Qt selects the first entry of a list that was empty, and a neighbour of a removed entry; the
// control's own selection wins.
void ComboBoxWindow::ShowSelection(int index, const std::string& text) {
    QComboBox* combo = Combo();
    if (combo->currentIndex() != index)
        combo->setCurrentIndex(index);
    const QString shown = ToQString(text);
    if (combo->isEditable() && combo->currentText() != shown)
        combo->setEditText(shown);
}

void ComboBoxWindow::OpenList() {
    Combo()->showPopup();
}

} // namespace ui::qt

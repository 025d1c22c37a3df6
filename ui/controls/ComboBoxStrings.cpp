#include "ui/controls/ComboBoxStrings.h"

#include "ui/controls/ComboBox.h"
#include "ui/qt/QtConvert.h"

#include <QComboBox>

namespace ui {

namespace {

// Leaves no entry selected; an edit field goes on showing text.
void SelectNone(QComboBox* combo, const QString& text) {
    combo->setCurrentIndex(-1);
    if (combo->isEditable())
        combo->setEditText(text);
}

} // namespace

int TComboBoxStrings::Count() const {
    return FOwner.ComboWidget()->count();
}

std::string TComboBoxStrings::Strings(int index) const {
    QComboBox* combo = FOwner.ComboWidget();
    CheckIndex(index, combo->count());
    return qt::FromQString(combo->itemText(index));
}

void TComboBoxStrings::Put(int index, const std::string& s) {
    QComboBox* combo = FOwner.ComboWidget();
    CheckIndex(index, combo->count());
    combo->setItemText(index, qt::ToQString(s));
    Changed();
}

void TComboBoxStrings::Insert(int index, const std::string& s) {
    QComboBox* combo = FOwner.ComboWidget();
    CheckIndex(index, combo->count() + 1);
    const int selected = combo->currentIndex();
    const QString text = combo->currentText();
    combo->insertItem(index, qt::ToQString(s));
    // Qt selects the first entry of a list that was empty.
    if (selected == -1 && combo->currentIndex() != -1)
        SelectNone(combo, text);
    Changed();
}

void TComboBoxStrings::Delete(int index) {
    QComboBox* combo = FOwner.ComboWidget();
    CheckIndex(index, combo->count());
    const bool selected = index == combo->currentIndex();
    const QString text = combo->currentText();
    combo->removeItem(index);
    // Qt would select a neighbour of the removed entry.
    if (selected)
        SelectNone(combo, text);
    Changed();
}

void TComboBoxStrings::Clear() {
    QComboBox* combo = FOwner.ComboWidget();
    if (combo->count() == 0)
        return;
    combo->clear();
    Changed();
}

} // namespace ui

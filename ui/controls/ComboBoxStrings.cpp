/*
 * Each change goes into the base string list first and only then to the combo box, which may read
 * the entry back by index; clearing an empty list reports nothing.
 */
#include "ui/controls/ComboBoxStrings.h"

#include "ui/controls/ComboBox.h"

namespace ui {

void TComboBoxStrings::Put(int index, const std::string& s) {
    TStringList::Put(index, s);
    FOwner.EntryReplaced(index);
}

void TComboBoxStrings::Insert(int index, const std::string& s) {
    TStringList::Insert(index, s);
    FOwner.EntryInserted(index);
}

void TComboBoxStrings::Delete(int index) {
    TStringList::Delete(index);
    FOwner.EntryDeleted(index);
}

void TComboBoxStrings::Clear() {
    if (Count() == 0)
        return;
    TStringList::Clear();
    FOwner.EntriesCleared();
}

} // namespace ui

#include "ui/controls/ComboBox.h"

#include "ui/controls/ComboBoxStrings.h"

namespace ui {

TComboBox::TComboBox(TComponent* AOwner)
    : TWinControl(AOwner), FItems(std::make_unique<TComboBoxStrings>(*this)) {
    SetBounds(0, 0, 145, 21);
    SetTabStop(true);
}

TComboBox::~TComboBox() = default;

TStrings* TComboBox::Items() const {
    return FItems.get();
}

void TComboBox::SetStyle(TComboBoxStyle value) {
    if (!StoreChanged(FStyle, value))
        return;
    ApplyStyle();
    if (FStyle == TComboBoxStyle::csDropDownList)
        Select(FItemIndex, EntryText(FItemIndex));
    else
        ApplySelection();
}

void TComboBox::SetItemIndex(int value) {
    const int index = value >= 0 && value < FItems->Count() ? value : -1;
    Select(index, EntryText(index));
}

void TComboBox::TextChanged() {
    if (FSelecting)
        return;
    const int match = FindEntry(Text());
    Select(match, FStyle == TComboBoxStyle::csDropDown ? Text() : EntryText(match));
}

void TComboBox::Change() {
    if (OnChange)
        OnChange(this);
}

void TComboBox::EntryInserted(int index) {
    if (FItemIndex >= index)
        ++FItemIndex;
    if (HandleAllocated())
        Window()->InsertEntry(index, FItems->Strings(index));
    ApplySelection();
}

void TComboBox::EntryDeleted(int index) {
    if (HandleAllocated())
        Window()->RemoveEntry(index);
    if (index == FItemIndex) {
        SelectNone();
        return;
    }
    if (index < FItemIndex)
        --FItemIndex;
    ApplySelection();
}

void TComboBox::EntryReplaced(int index) {
    if (HandleAllocated())
        Window()->ReplaceEntry(index, FItems->Strings(index));
    if (index == FItemIndex) {
        Select(index, EntryText(index));
        return;
    }
    ApplySelection();
}

void TComboBox::EntriesCleared() {
    if (HandleAllocated())
        Window()->ClearEntries();
    SelectNone();
}

int TComboBox::FindEntry(const std::string& text) const {
    for (int i = 0; i < FItems->Count(); ++i)
        if (SameText(FItems->Strings(i), text))
            return i;
    return -1;
}

std::string TComboBox::EntryText(int index) const {
    return index < 0 ? std::string() : FItems->Strings(index);
}

void TComboBox::Select(int index, const std::string& text) {
    FItemIndex = index;
    FSelecting = true;
    SetCaption(text);
    FSelecting = false;
    ApplySelection();
}

void TComboBox::SelectNone() {
    Select(-1, FStyle == TComboBoxStyle::csDropDown ? Text() : std::string());
}

void TComboBox::UserChose(int index) {
    Select(index, EntryText(index));
    Change();
}

// The entry that matches what was typed is selected; the text stays as typed.
void TComboBox::UserEdited(const std::string& text) {
    Select(FindEntry(text), text);
    Change();
}

void TComboBox::AccessiblePress() {
    if (HandleAllocated())
        Window()->OpenList();
}

// Only the user's choices and edits come back from the window; what the program sets goes
// to the window without an echo.
std::unique_ptr<TNativeWindow> TComboBox::CreateWindowHandle(TNativeWindow* parent) {
    return FWindow.Keep(ControlsBackend().NewComboBox(*Peer(), *AccessibleSide(), parent,
                                                      {[this](int index) { UserChose(index); },
                                                       [this](const std::string& text) {
                                                           UserEdited(text);
                                                       }}));
}

void TComboBox::ApplyHandle() {
    TWinControl::ApplyHandle();
    ApplyStyle();
    ApplyEntries();
    ApplySelection();
}

void TComboBox::Loaded() {
    TWinControl::Loaded();
    ApplyStyle();
    ApplySelection();
}

// While a stored form loads, its Style may still come: an editing field made for the default
// style, only to be thrown away, would cost more than the rest of the box.
void TComboBox::ApplyStyle() {
    if (!HandleAllocated() || IsLoading())
        return;
    Window()->SetEditable(FStyle == TComboBoxStyle::csDropDown);
}

// A window made now starts empty; one that moves with the control shows the list already.
void TComboBox::ApplyEntries() {
    TComboBoxWindow* window = Window();
    if (window->EntryCount() == FItems->Count())
        return;
    window->ClearEntries();
    for (int i = 0; i < FItems->Count(); ++i)
        window->InsertEntry(i, FItems->Strings(i));
}

void TComboBox::ApplySelection() {
    if (HandleAllocated())
        Window()->ShowSelection(FItemIndex, Text());
}

} // namespace ui

#include "ui/controls/ComboBox.h"
#include "ui/qt/NativeWidget.h"

#include "ui/controls/ComboBoxStrings.h"
#include "ui/qt/Accessibility.h"
#include "ui/qt/Guarded.h"
#include "ui/qt/PasteGuard.h"
#include "ui/qt/QtConvert.h"
#include "ui/qt/Surface.h"

#include <QComboBox>
#include <QLineEdit>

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
        Combo()->insertItem(index, qt::ToQString(FItems->Strings(index)));
    ApplySelection();
}

void TComboBox::EntryDeleted(int index) {
    if (HandleAllocated())
        Combo()->removeItem(index);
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
        Combo()->setItemText(index, qt::ToQString(FItems->Strings(index)));
    if (index == FItemIndex) {
        Select(index, EntryText(index));
        return;
    }
    ApplySelection();
}

void TComboBox::EntriesCleared() {
    if (HandleAllocated())
        Combo()->clear();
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

// The text stays as typed, and the cursor where it was; the entry that matches is selected.
void TComboBox::UserEdited(const QString& text) {
    QLineEdit* edit = Combo()->lineEdit();
    const int cursor = edit->cursorPosition();
    const std::string typed = qt::FromQString(text);
    Select(FindEntry(typed), typed);
    edit->setCursorPosition(cursor);
    Change();
}

void TComboBox::AccessiblePress() {
    if (HandleAllocated())
        Combo()->showPopup();
}

QComboBox* TComboBox::Combo() const {
    return static_cast<QComboBox*>(qt::WidgetOf(Handle()));
}

// Only the user's choices and edits come back from the window; what the program sets goes
// to the window without an echo.
std::unique_ptr<TNativeWindow> TComboBox::CreateWindowHandle(TNativeWindow* parent) {
    QWidget* parentWidget = qt::ClientWidgetOf(parent);
    auto* combo = new qt::Host<QComboBox>(Peer(), parentWidget);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Keys reach the edit field through the box, the mouse reaches it directly (below).
    qt::GuardPaste(combo);
    QObject::connect(combo, &QComboBox::activated,
                     [this](int index) { qt::Guarded([&] { UserChose(index); }); });
    qt::SpeakFor(combo, AccessibleSide());
    return std::make_unique<qt::NativeWidget>(combo, *Peer());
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
    QComboBox* combo = Combo();
    const bool editable = FStyle == TComboBoxStyle::csDropDown;
    if (combo->isEditable() == editable)
        return;
    combo->setEditable(editable);
    if (!editable)
        return;
    // Typing shows exactly what was typed, and nothing completes it behind the user's back.
    combo->setCompleter(nullptr);
    qt::GuardPaste(combo->lineEdit());
    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited,
                     [this](const QString& text) { qt::Guarded([&] { UserEdited(text); }); });
}

// A window made now starts empty; one that moves with the control shows the list already.
void TComboBox::ApplyEntries() {
    QComboBox* combo = Combo();
    if (combo->count() == FItems->Count())
        return;
    combo->clear();
    for (int i = 0; i < FItems->Count(); ++i)
        combo->addItem(qt::ToQString(FItems->Strings(i)));
}

// Qt selects the first entry of a list that was empty, and a neighbour of a removed entry;
// the control's own selection wins.
void TComboBox::ApplySelection() {
    if (!HandleAllocated())
        return;
    QComboBox* combo = Combo();
    if (combo->currentIndex() != FItemIndex)
        combo->setCurrentIndex(FItemIndex);
    const QString text = qt::ToQString(Text());
    if (combo->isEditable() && combo->currentText() != text)
        combo->setEditText(text);
}

} // namespace ui

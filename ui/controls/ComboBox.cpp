#include "ui/controls/ComboBox.h"

#include "ui/controls/ComboBoxStrings.h"
#include "ui/core/Exception.h"
#include "ui/qt/Guarded.h"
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

QComboBox* TComboBox::ComboWidget() const {
    if (!HandleAllocated())
        throw EInvalidOperation("Control '" + Name() + "' has no parent window");
    return static_cast<QComboBox*>(Widget());
}

QWidget* TComboBox::CreateWidget(QWidget* parentWidget) {
    auto* combo = new qt::Host<QComboBox>(Peer(), parentWidget);
    combo->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(combo, &QComboBox::activated, [this] { qt::Guarded([this] { Change(); }); });
    // Text stays in step whoever changes it; only the signals above and below are the user's.
    QObject::connect(combo, &QComboBox::currentTextChanged, [this](const QString& text) {
        qt::Guarded([&] { SetCaption(qt::FromQString(text)); });
    });
    return combo;
}

void TComboBox::UpdateWidget() {
    TWinControl::UpdateWidget();
    ApplyStyle();
    ShowText();
}

void TComboBox::SetStyle(TComboBoxStyle value) {
    if (!StoreChanged(FStyle, value))
        return;
    if (HandleAllocated()) {
        ApplyStyle();
        ShowText();
    }
}

void TComboBox::ApplyStyle() {
    QComboBox* combo = ComboWidget();
    const bool editable = FStyle == TComboBoxStyle::csDropDown;
    if (combo->isEditable() == editable)
        return;
    combo->setEditable(editable);
    if (!editable)
        return;
    // Typing shows exactly what was typed; the entry that matches it is selected as it is typed.
    combo->setCompleter(nullptr);
    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, [this](const QString& text) {
        qt::Guarded([&] {
            FollowEditedText(text);
            Change();
        });
    });
}

void TComboBox::FollowEditedText(const QString& text) {
    QComboBox* combo = ComboWidget();
    const int match = combo->findText(text, Qt::MatchFixedString);
    if (match == combo->currentIndex())
        return;
    QLineEdit* edit = combo->lineEdit();
    const int cursor = edit->cursorPosition();
    combo->setCurrentIndex(match);
    // Selecting put the entry's text, or none, into the field: the user's text stays.
    edit->setText(text);
    edit->setCursorPosition(cursor);
}

// The program's text: an edit field shows it and selects the entry that equals it; a list
// without an edit field can show only an entry's text.
void TComboBox::ShowText() {
    QComboBox* combo = ComboWidget();
    const QString text = qt::ToQString(Text());
    if (combo->currentText() == text)
        return;
    const int match = combo->findText(text, Qt::MatchFixedString);
    combo->setCurrentIndex(match);
    if (combo->isEditable())
        combo->setEditText(text);
}

void TComboBox::TextChanged() {
    if (HandleAllocated())
        ShowText();
}

int TComboBox::ItemIndex() const {
    return HandleAllocated() ? ComboWidget()->currentIndex() : -1;
}

void TComboBox::SetItemIndex(int value) {
    QComboBox* combo = ComboWidget();
    combo->setCurrentIndex(value >= 0 && value < combo->count() ? value : -1);
}

void TComboBox::Change() {
    if (OnChange)
        OnChange(this);
}

} // namespace ui

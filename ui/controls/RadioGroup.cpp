#include "ui/controls/RadioGroup.h"
#include "ui/qt/NativeWidget.h"

#include "ui/base/Exception.h"
#include "ui/qt/Guarded.h"
#include "ui/qt/QtConvert.h"
#include "ui/util/Strings.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QRadioButton>
#include <algorithm>
#include <string>

namespace ui {

TRadioGroup::TRadioGroup(TComponent* AOwner) : TGroupBox(AOwner), FItems(std::make_unique<TStringList>()) {
    FItems->OnChange = [this](TObject*) {
        ItemsChanged();
    };
}

TRadioGroup::~TRadioGroup() {
    FItems->OnChange = nullptr;
}

TStrings* TRadioGroup::Items() const {
    return FItems.get();
}

void TRadioGroup::SetItemIndex(int value) {
    // A stored form may set the selection before the entries; Loaded checks it.
    if (!IsLoading())
        value = std::clamp(value, -1, FItems->Count() - 1);
    if (!StoreChanged(FItemIndex, value))
        return;
    ApplySelection();
}

void TRadioGroup::SetColumns(int value) {
    value = std::clamp(value, 1, 16);
    if (!StoreChanged(FColumns, value))
        return;
    ArrangeButtons();
}

// A stored form may set the selection before the entries, so it is checked only now. A
// selection outside them is the form's fault: it is reported, and none is selected.
void TRadioGroup::Loaded() {
    TGroupBox::Loaded();
    if (FItemIndex >= -1 && FItemIndex < FItems->Count())
        return;
    const int stored = FItemIndex;
    FItemIndex = -1;
    ApplySelection();
    throw EListError("ItemIndex " + std::to_string(stored) + " lies outside the " +
                     std::to_string(FItems->Count()) + " entries of Items");
}

void TRadioGroup::ItemsChanged() {
    if (!IsLoading())
        FItemIndex = std::min(FItemIndex, FItems->Count() - 1);
    BuildButtons();
}

void TRadioGroup::ApplyHandle() {
    TGroupBox::ApplyHandle();
    BuildButtons();
}

void TRadioGroup::BoundsChanged() {
    TGroupBox::BoundsChanged();
    ArrangeButtons();
}

void TRadioGroup::FontChanged() {
    TGroupBox::FontChanged();
    ArrangeButtons();
}

void TRadioGroup::BuildButtons() {
    if (!HandleAllocated())
        return;
    // A handler of the old buttons' click may be what changed the entries, so they go later.
    for (QRadioButton* button : FButtons) {
        button->hide();
        button->deleteLater();
    }
    FButtons.clear();
    for (int i = 0; i < FItems->Count(); ++i) {
        auto* button = new QRadioButton(qt::ToQString(FItems->Strings(i)), GroupWidget());
        QObject::connect(button, &QRadioButton::clicked,
                         [this, i] { qt::Guarded([&] { ButtonClicked(i); }); });
        button->show();
        FButtons.push_back(button);
    }
    ArrangeButtons();
    ApplySelection();
}

// The entries fill the columns from top to bottom, spread evenly over the height below
// the caption.
void TRadioGroup::ArrangeButtons() {
    if (FButtons.empty())
        return;
    const int count = static_cast<int>(FButtons.size());
    const int perColumn = (count + FColumns - 1) / FColumns;
    const int textHeight = QFontMetrics(GroupWidget()->font()).height();
    const int spare = std::max(0, Height() - textHeight - 5);
    const int buttonWidth = std::max(0, (Width() - 10) / FColumns);
    const int buttonHeight = spare / perColumn;
    const int topMargin = textHeight + 1 + (spare % perColumn) / 2;
    for (int i = 0; i < count; ++i)
        FButtons[static_cast<size_t>(i)]->setGeometry((i / perColumn) * buttonWidth + 8,
                                                      (i % perColumn) * buttonHeight + topMargin, buttonWidth,
                                                      buttonHeight);
}

void TRadioGroup::ApplySelection() {
    for (int i = 0; i < static_cast<int>(FButtons.size()); ++i) {
        QRadioButton* button = FButtons[static_cast<size_t>(i)];
        if (i == FItemIndex) {
            button->setChecked(true);
        } else if (button->isChecked()) {
            // Qt keeps one button of a group checked; clearing the last one needs this detour.
            button->setAutoExclusive(false);
            button->setChecked(false);
            button->setAutoExclusive(true);
        }
    }
    // Focusing the group focuses its selected button, or the first. While a form loads, the
    // selection may lie past the buttons.
    if (!HandleAllocated())
        return;
    QRadioButton* focused = nullptr;
    if (!FButtons.empty())
        focused = FItemIndex >= 0 && FItemIndex < static_cast<int>(FButtons.size())
                      ? FButtons[static_cast<size_t>(FItemIndex)]
                      : FButtons.front();
    GroupWidget()->setFocusProxy(focused);
}

void TRadioGroup::ButtonClicked(int index) {
    if (!StoreChanged(FItemIndex, index))
        return;
    ApplySelection();
    Click();
}

} // namespace ui

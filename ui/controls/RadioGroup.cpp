#include "ui/controls/RadioGroup.h"

#include "ui/base/Exception.h"
#include "ui/graphics/GraphicsBackend.h"
#include "ui/util/Strings.h"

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
    std::vector<std::string> captions;
    for (int i = 0; i < FItems->Count(); ++i)
        captions.push_back(FItems->Strings(i));
    Window()->SetButtons(captions);
    FButtonCount = FItems->Count();
    ArrangeButtons();
    ApplySelection();
}

// The entries fill the columns from top to bottom, spread evenly over the height below
// the caption.
void TRadioGroup::ArrangeButtons() {
    if (!HandleAllocated() || FButtonCount == 0)
        return;
    const int perColumn = (FButtonCount + FColumns - 1) / FColumns;
    const int textHeight = GraphicsBackend().TextHeight(*Font());
    const int spare = std::max(0, Height() - textHeight - 5);
    const int buttonWidth = std::max(0, (Width() - 10) / FColumns);
    const int buttonHeight = spare / perColumn;
    const int topMargin = textHeight + 1 + (spare % perColumn) / 2;
    for (int i = 0; i < FButtonCount; ++i)
        Window()->PlaceButton(i,
                              Bounds((i / perColumn) * buttonWidth + 8,
                                     (i % perColumn) * buttonHeight + topMargin, buttonWidth, buttonHeight));
}

// While a form loads, the selection may lie past the buttons.
void TRadioGroup::ApplySelection() {
    if (HandleAllocated())
        Window()->CheckButton(FItemIndex);
}

void TRadioGroup::ButtonClicked(int index) {
    if (!StoreChanged(FItemIndex, index))
        return;
    ApplySelection();
    Click();
}

} // namespace ui

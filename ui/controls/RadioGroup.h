#pragma once
// A group box holding one radio button per entry of Items, in Columns columns, of which at
// most one is selected. OnClick fires when the user selects another entry (by mouse or
// arrow key), not when the program sets ItemIndex.

#include "ui/controls/GroupBox.h"
#include "ui/util/Strings.h"

#include <memory>
#include <vector>

namespace ui {

class TRadioGroup : public TGroupBox {
public:
    explicit TRadioGroup(TComponent* AOwner);
    ~TRadioGroup() override;
    UI_CLASS(TRadioGroup, TGroupBox)

    // A change rebuilds the buttons; a selection past the new end moves to the last entry.
    TStrings* Items() const;
    // -1 for none; values outside the entries are taken as the nearest end.
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int value);
    // 1 to 16.
    int Columns() const { return FColumns; }
    void SetColumns(int value);

    // Throws EListError, leaving nothing selected, when the stored ItemIndex lies outside Items.
    void Loaded() override;

protected:
    void ApplyHandle() override;
    void BoundsChanged() override;
    void FontChanged() override;
    void ButtonClicked(int index) override;

private:
    void ItemsChanged();
    void BuildButtons();
    void ArrangeButtons();
    void ApplySelection();

    std::unique_ptr<TStringList> FItems;
    int FButtonCount = 0; // the buttons that the window holds
    int FItemIndex = -1;
    int FColumns = 1;
};

} // namespace ui

#pragma once
// A drop-down list of entries: with an edit field in which the user may type any text
// (csDropDown), or without one (csDropDownList). The entries are kept by the window, as
// the classic list keeps them, so Items needs the control to have a window (a parent).
// OnChange fires when the user picks an entry or edits the text, never when the program
// changes the list, the selection or the text. Enter in the edit field adds no entry.

#include "ui/core/WinControl.h"
#include "ui/util/Strings.h"

#include <memory>

class QComboBox;
class QString;

namespace ui {

class TComboBoxStrings;

enum class TComboBoxStyle { csDropDown, csDropDownList };

class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent* AOwner);
    ~TComboBox() override;
    UI_CLASS(TComboBox, TWinControl)

    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle value);
    // The entries; any access throws EInvalidOperation while the control has no window.
    TStrings* Items() const;
    // The position of the selected entry, -1 for none. While the user types, it follows the
    // text: the entry that equals it (regardless of case), else -1.
    int ItemIndex() const;
    // Selects the entry and shows its text (-1, or a position outside the list, selects none
    // and empties the text).
    void SetItemIndex(int value);
    // Stored for the stored forms; entries take the height that their font needs.
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int value) { FItemHeight = value; }

    TNotifyEvent OnChange;

    // Layer internals: the window, or EInvalidOperation when there is none.
    QComboBox* ComboWidget() const;

protected:
    // Fires OnChange.
    virtual void Change();
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void UpdateWidget() override;
    void TextChanged() override;

private:
    void ApplyStyle();
    void ShowText();
    void FollowEditedText(const QString& text);

    TComboBoxStyle FStyle = TComboBoxStyle::csDropDown;
    int FItemHeight = 16;
    std::unique_ptr<TComboBoxStrings> FItems;
};

} // namespace ui

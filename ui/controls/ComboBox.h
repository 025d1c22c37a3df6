#pragma once
// A drop-down list of entries: with an edit field in which the user may type any text
// (csDropDown), or without one (csDropDownList). The control keeps its entries, its
// selection, its text and its style itself, whether it has a window or not, and keeps them
// when it moves to another window; the window shows them and reports the user's changes.
// OnChange fires once for each choice or edit of the user, never when the program changes
// the list, the selection or the text. Enter in the edit field adds no entry.

#include "ui/controls/ControlsBackend.h"
#include "ui/controls/KindWindow.h"
#include "ui/core/WinControl.h"
#include "ui/util/Strings.h"

#include <memory>

namespace ui {

class TComboBoxStrings;

enum class TComboBoxStyle { csDropDown, csDropDownList };

class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent* AOwner);
    ~TComboBox() override;
    UI_CLASS(TComboBox, TWinControl)

    // Without an edit field, the text becomes the selected entry's, or empty with none.
    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle value);
    // The entries. Inserting or removing others keeps the selected entry selected; removing
    // it selects none (an edit field keeps its text); replacing it shows the new text.
    TStrings* Items() const;
    // The position of the selected entry, -1 for none. While the user types, it follows the
    // text: the first entry that equals it regardless of case, else -1.
    int ItemIndex() const { return FItemIndex; }
    // Selects the entry and shows its text (-1, or a position outside the list, selects none
    // and empties the text).
    void SetItemIndex(int value);
    // Stored for the stored forms; entries take the height that their font needs.
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int value) { FItemHeight = value; }

    TNotifyEvent OnChange;

    // As list boxes go on the desktop's accessibility bus: it goes by the text it shows, and
    // what names it (its label, its group) comes as its label relation, unless it is given a name.
    // Pressing it opens the list.
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::arComboBox; }
    std::string AccessibleName() const override {
        return GivenAccessibleName().empty() ? Text() : GivenAccessibleName();
    }
    bool AccessiblePressable() const override { return true; }
    void AccessiblePress() override;

protected:
    // Fires OnChange.
    virtual void Change();
    std::unique_ptr<TNativeWindow> CreateWindowHandle(TNativeWindow* parent) override;
    void ApplyHandle() override;
    // The style that the stored form gave reaches the window now.
    void Loaded() override;
    // The program's text: an edit field shows it and selects the first entry that equals it
    // regardless of case; a list without one can show only an entry's text, so it selects
    // that entry, showing its own text, or none, showing nothing.
    void TextChanged() override;

private:
    friend class TComboBoxStrings;
    // After each change of the entries.
    void EntryInserted(int index);
    void EntryDeleted(int index);
    void EntryReplaced(int index);
    void EntriesCleared();

    int FindEntry(const std::string& text) const;
    // The entry's text; "" for none.
    std::string EntryText(int index) const;
    // Stores the selection and the text that shows with it, then shows both.
    void Select(int index, const std::string& text);
    // No entry is selected any more: an edit field keeps its text, a list shows nothing.
    void SelectNone();
    void UserChose(int index);
    void UserEdited(const std::string& text);

    // The window follows the state.
    TComboBoxWindow* Window() const { return FWindow.Of(*this); }
    void ApplyStyle();
    void ApplyEntries();
    void ApplySelection();

    TComboBoxStyle FStyle = TComboBoxStyle::csDropDown;
    int FItemHeight = 16;
    int FItemIndex = -1;
    bool FSelecting = false; // the text being stored is the selection's, not the program's
    std::unique_ptr<TComboBoxStrings> FItems;
    TKindWindow<TComboBoxWindow> FWindow;
};

} // namespace ui

#pragma once
// A combo box (COMBOBOX): CBS_DROPDOWN with an edit field, CBS_DROPDOWNLIST without, made anew
// when that changes. The user's choice (CBN_SELCHANGE) and edit (CBN_EDITCHANGE) go to the
// control; what the program shows reaches neither. The edit field, a window of the box's own,
// holds the focus for the box and hands it Tab, Enter and Escape.

#include "ui/controls/ControlsBackend.h"
#include "ui/win32/ControlWindow.h"
#include "ui/win32/PartWindow.h"

#include <memory>
#include <string>

namespace ui::win32 {

class ComboBoxWindow : public ControlWindow, public TComboBoxWindow {
public:
    ComboBoxWindow(TWindowPeer& peer, HWND parent, TComboBoxEvents events);
    ~ComboBoxWindow() override;

    void SetEditable(bool editable) override;
    int EntryCount() const override;
    std::string Entry(int index) const;
    void InsertEntry(int index, const std::string& text) override;
    void RemoveEntry(int index) override;
    void ReplaceEntry(int index, const std::string& text) override;
    void ClearEntries() override;
    void ShowSelection(int index, const std::string& text) override;
    void OpenList() override;

protected:
    bool Notified(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool UsesKey(WPARAM key) const override;

private:
    void Edited();
    void KeepEditField();

    TComboBoxEvents FEvents;
    bool FEditable = true;
    bool FShowing = false; // the program changes what the box shows
    std::unique_ptr<PartWindow> FEdit;
};

} // namespace ui::win32

#pragma once
// A list box on Qt: a QComboBox, editable or a drop-down list, which reports only the user's
// choices and edits, never what the program sets.

#include "ui/controls/ControlsBackend.h"
#include "ui/qt/NativeWidget.h"

#include <QComboBox>

namespace ui::qt {

class ComboBoxWindow : public TComboBoxWindow, public NativeWidget {
public:
    ComboBoxWindow(TWindowPeer& peer, TAccessiblePeer& accessible, QWidget* parent, TComboBoxEvents events);
    void SetEditable(bool editable) override;
    int EntryCount() const override;
    void InsertEntry(int index, const std::string& text) override;
    void RemoveEntry(int index) override;
    void ReplaceEntry(int index, const std::string& text) override;
    void ClearEntries() override;
    void ShowSelection(int index, const std::string& text) override;
    void OpenList() override;

private:
    QComboBox* Combo() const { return static_cast<QComboBox*>(Widget()); }
    void Edited(const QString& text);

    TComboBoxEvents FEvents;
};

} // namespace ui::qt

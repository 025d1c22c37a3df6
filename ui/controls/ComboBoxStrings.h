#pragma once
// The entries of a TComboBox: a string list that tells its combo box of every change, so
// that the selection stays with its entry and the window shows the list.

#include "ui/util/Strings.h"

namespace ui {

class TComboBox;

class TComboBoxStrings : public TStringList {
public:
    explicit TComboBoxStrings(TComboBox& owner) : FOwner(owner) {}
    UI_CLASS(TComboBoxStrings, TStringList)

    void Put(int index, const std::string& s) override;
    void Insert(int index, const std::string& s) override;
    void Delete(int index) override;
    void Clear() override;

private:
    TComboBox& FOwner;
};

} // namespace ui

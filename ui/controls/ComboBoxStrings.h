#pragma once
// The entries of a TComboBox, read from and written to its window. A list that had no
// selection keeps none when entries are added, and removing the selected entry leaves
// none selected (the text of an edit field stays).

#include "ui/util/Strings.h"

namespace ui {

class TComboBox;

class TComboBoxStrings : public TStrings {
public:
    explicit TComboBoxStrings(TComboBox& owner) : FOwner(owner) {}
    UI_CLASS(TComboBoxStrings, TStrings)

    int Count() const override;
    std::string Strings(int index) const override;
    void Put(int index, const std::string& s) override;
    void Insert(int index, const std::string& s) override;
    void Delete(int index) override;
    void Clear() override;

private:
    TComboBox& FOwner;
};

} // namespace ui

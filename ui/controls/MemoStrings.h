#pragma once
// The lines of a TMemo: its Text split at line breaks. A line break at the very end of the
// text ends the last line and starts none, so "" holds no line and "\n" one empty line.

#include "ui/util/Strings.h"

namespace ui {

class TMemo;

class TMemoStrings : public TStrings {
public:
    explicit TMemoStrings(TMemo& owner) : FOwner(owner) {}
    UI_CLASS(TMemoStrings, TStrings)

    int Count() const override;
    std::string Strings(int index) const override;
    void Put(int index, const std::string& s) override;
    void Insert(int index, const std::string& s) override;
    void Delete(int index) override;
    void Clear() override;
    using TStrings::Assign;
    void Assign(const std::vector<std::string>& lines) override;

private:
    // Every change goes through here: the memo takes the lines as its text.
    void Store(const std::vector<std::string>& lines);

    TMemo& FOwner;
};

} // namespace ui

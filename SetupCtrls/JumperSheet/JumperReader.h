#pragma once
// The option logic as the jumper sheet asks it: which setting the drawn jumpers stand for now.
// A selector shows no item until its popup has first been opened, while the jumpers beside it
// stand somewhere all along; the form that keeps the two in step answers for them, and hands
// itself to the jumper sheet.

namespace ui {
class TComboBox;
}

namespace setupctrls {

class TJumperReader {
public:
    // The index of the selector's item that the drawn jumpers of its option stand for, or -1
    // where they stand for none of its items.
    virtual int ItemOfJumpers(const ui::TComboBox& selector) const = 0;

protected:
    ~TJumperReader() = default;
};

} // namespace setupctrls

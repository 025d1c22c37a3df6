#pragma once
// The baseline that the first opening of a highlight's popup is measured against: a bare Qt
// tool window that stays on top, made, filled and shown as the popup is: a panel holding a
// label and a drop-down list, a status bar, Previous, Next and Done, and a read-only memo
// with the panel's explanation, at the popup's places, the focus given to the panel.
// Benchmarks above the layer use it without seeing Qt.

#include "ui/base/Types.h"

#include <memory>
#include <string>
#include <vector>

namespace ui::testing {

struct TBarePopupContents {
    std::string Caption;
    TRect Bounds;                   // the window's outer rectangle on the screen
    TRect Panel;                    // the panel, in the window's client area
    std::string Label;              // on the panel at its top left corner
    std::vector<std::string> Items; // of the drop-down list beside the label
    std::vector<std::string> Lines; // the memo's
    int MemoHeight = 58;
};

class TBarePopupWindow {
public:
    TBarePopupWindow();
    ~TBarePopupWindow();

    // Makes the window and its widgets, fills and shows it.
    void Open(const TBarePopupContents& contents);
    // Whether the window is on the screen, painted.
    bool Exposed() const;

private:
    struct Widgets;
    std::unique_ptr<Widgets> FWidgets;
};

} // namespace ui::testing

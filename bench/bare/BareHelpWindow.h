#pragma once
// The baseline that reading a document into the help window's box is measured against: a
// window like the help window (a title, a QTextEdit, a Start button) whose text box is given
// the same document as HTML. Benchmarks above the layer use it without seeing Qt.

#include <memory>
#include <string>

namespace ui::testing {

class TBareHelpWindow {
public:
    // The window, not yet shown, of that client size.
    TBareHelpWindow(int clientWidth, int clientHeight);
    ~TBareHelpWindow();

    // Gives the text box the document and shows the window.
    void Open(const std::string& html);
    // Whether the window is on the screen, painted.
    bool Exposed() const;

private:
    struct Widgets;
    std::unique_ptr<Widgets> FWidgets;
};

} // namespace ui::testing

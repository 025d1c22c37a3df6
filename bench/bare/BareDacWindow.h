#pragma once
// The baseline that a DAC slider step is measured against: a bare Qt window with DAC's
// widgets, at DAC's positions and in DAC's fonts, whose slider handler does the same work as
// DAC's (its handler is given: convert, write, format) and shows the text in a QLabel.
// Benchmarks above the layer use it without seeing Qt.

#include "ui/base/Types.h"

#include <functional>
#include <memory>
#include <string>

namespace ui::testing {

class TBareDacWindow {
public:
    // The work of one slider change, given the slider's position and the chosen channel (0,
    // 1, or 2 for all): returns the readout's text.
    using THandler = std::function<std::string(int position, int channel)>;

    // A shown window, its output group visible and its slider focused at position 0.
    explicit TBareDacWindow(THandler handler);
    ~TBareDacWindow();

    // A key through the window system, as the keyboard's arrives.
    void PressKey(const std::string& key);
    int Position() const;
    void SetPosition(int position);
    std::string Readout() const;

private:
    void FitToFrame();

    struct Widgets;
    std::unique_ptr<Widgets> FWidgets;
};

} // namespace ui::testing

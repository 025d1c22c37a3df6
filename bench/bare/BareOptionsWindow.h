#pragma once
// The baseline that reading, showing and first painting a stored form of card options is
// measured against: a Qt program that builds the same widgets in code, at the same places,
// with the same menu, and connects the same handlers. Benchmarks above the layer use it
// without seeing Qt.

#include "bench/scaling/FormGenerator.h"

#include <memory>

namespace ui::testing {

class TBareOptionsWindow {
public:
    TBareOptionsWindow();
    ~TBareOptionsWindow();

    // Builds the window of the options and shows it maximised.
    void Open(const bench::TFormLayout& layout);
    // Whether the window is on the screen, painted.
    bool Exposed() const;

private:
    struct Widgets;
    std::unique_ptr<Widgets> FWidgets;
};

} // namespace ui::testing

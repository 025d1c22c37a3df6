#pragma once
// The baseline that a slider-driven readout is measured against: a bare Qt slider whose
// change handler only sets a label's text. Benchmarks above the layer use it without Qt.

#include <memory>
#include <string>

namespace ui::testing {

class TBareSlider {
public:
    // A shown window with a 0 to 65535 slider and a label.
    TBareSlider();
    ~TBareSlider();
    // Moves the slider as a drag would; the label then shows the position.
    void SetPosition(int position);
    std::string LabelText() const;

private:
    struct Widgets;
    std::unique_ptr<Widgets> FWidgets;
};

} // namespace ui::testing

#pragma once
// The baseline that a repaint of Settings' main window is measured against: a bare Qt
// window with Settings' menu bar, started maximised, whose white client area shows the
// photograph of the card centred as Settings centres it, drawn from a decoded image that is
// kept; on a screen above 100 % the photograph rendered at twice the resolution, when given.
// Benchmarks above the layer use it without seeing Qt.

#include "ui/base/Types.h"

#include <memory>
#include <span>

namespace ui::testing {

class TBareBoardWindow {
public:
    // A shown, maximised window showing the JPEG photograph, or its sharp rendering.
    explicit TBareBoardWindow(std::span<const unsigned char> jpeg,
                              std::span<const unsigned char> sharpJpeg = {});
    ~TBareBoardWindow();

    // Repaints that part of the client area (without the photograph over it) later.
    void InvalidateRect(const TRect& r);
    // Repaints that part of the photograph later; r is in the photograph's coordinates.
    void InvalidatePhotoRect(const TRect& r);

private:
    struct Widgets;
    std::unique_ptr<Widgets> FWidgets;
};

} // namespace ui::testing

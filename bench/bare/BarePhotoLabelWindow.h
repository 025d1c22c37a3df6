#pragma once
// The baseline that a photograph's decoding and first paint on the board are measured
// against: a window like Settings' main window, maximised, whose client is a QLabel showing
// the photograph centred, read with QImageReader. Benchmarks above the layer use it without
// seeing Qt.

#include <memory>
#include <string>

namespace ui::testing {

class TBarePhotoLabelWindow {
public:
    // The window, not yet shown, without a photograph.
    TBarePhotoLabelWindow();
    ~TBarePhotoLabelWindow();

    // Reads the photograph from the file into the label and shows the window maximised;
    // throws when the file holds no picture.
    void Open(const std::string& path);
    // Whether the window is on the screen, painted.
    bool Exposed() const;

private:
    struct Widgets;
    std::unique_ptr<Widgets> FWidgets;
};

} // namespace ui::testing

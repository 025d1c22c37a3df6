#pragma once
// One panel of a status bar: a text in a field of the bar, with or without a bevel. Each
// setter shows the change in the bar at once.

#include "ui/controls/ControlsBackend.h"

#include <string>

namespace ui {

class TStatusBar;

class TStatusPanel {
public:
    explicit TStatusPanel(TStatusBar& bar) : FBar(bar) {}

    const std::string& Text() const { return FText; }
    void SetText(const std::string& value);
    TStatusPanelBevel Bevel() const { return FBevel; }
    void SetBevel(TStatusPanelBevel value);
    // The last panel takes whatever width the others leave.
    int Width() const { return FWidth; }
    void SetWidth(int value);

private:
    TStatusBar& FBar;
    std::string FText;
    TStatusPanelBevel FBevel = TStatusPanelBevel::pbLowered;
    int FWidth = 50;
};

} // namespace ui

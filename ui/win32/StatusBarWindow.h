#pragma once
// A status bar (STATUSCLASSNAME): its panels are the bar's parts, the last reaching to the bar's
// right end, each with its bevel; the simple text is the bar's simple mode. The layer places the
// bar, which therefore neither places nor sizes itself.

#include "ui/controls/ControlsBackend.h"
#include "ui/win32/ControlWindow.h"

namespace ui::win32 {

class StatusBarWindow : public ControlWindow, public TStatusBarWindow {
public:
    StatusBarWindow(TWindowPeer& peer, HWND parent);

    void SetPanels(const std::vector<TStatusPanelLook>& panels) override;
    void SetSimpleText(const std::optional<std::string>& text) override;
};

} // namespace ui::win32

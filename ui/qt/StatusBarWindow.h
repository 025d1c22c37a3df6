#pragma once
// A status bar on Qt: a QStatusBar with a label for each panel.

#include "ui/controls/ControlsBackend.h"
#include "ui/qt/NativeWidget.h"

#include <QStatusBar>

namespace ui::qt {

class StatusBarWindow : public TStatusBarWindow, public NativeWidget {
public:
    StatusBarWindow(TWindowPeer& peer, QWidget* parent);
    void SetPanels(const std::vector<TStatusPanelLook>& panels) override;
    void SetSimpleText(const std::optional<std::string>& text) override;

private:
    QStatusBar* Bar() const { return static_cast<QStatusBar*>(Widget()); }
};

} // namespace ui::qt

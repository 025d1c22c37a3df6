#pragma once
// A push button on Qt: the ButtonWidget, which presses itself for Enter or Escape where its
// roles ask.

#include "ui/controls/ControlsBackend.h"
#include "ui/qt/ButtonWidget.h"
#include "ui/qt/NativeWidget.h"

namespace ui::qt {

class ButtonWindow : public TButtonWindow, public NativeWidget {
public:
    ButtonWindow(TWindowPeer& peer, QWidget* parent, std::function<void()> clicked);
    void SetCaption(const std::string& caption) override;
    void SetRoles(bool isDefault, bool isCancel) override;

private:
    ButtonWidget* Button() const { return static_cast<ButtonWidget*>(Widget()); }
};

} // namespace ui::qt

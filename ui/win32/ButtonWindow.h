#pragma once
// A push button (BUTTON, BS_PUSHBUTTON; BS_DEFPUSHBUTTON as its window's default button). There is
// no dialog manager: Enter and Escape that the window with the focus leaves alone come to
// PressRoleButton, which presses the default or the cancel button of the top-level window.

#include "ui/controls/ControlsBackend.h"
#include "ui/win32/ControlWindow.h"

#include <functional>

namespace ui::win32 {

class ButtonWindow : public ControlWindow, public TButtonWindow {
public:
    ButtonWindow(TWindowPeer& peer, HWND parent, std::function<void()> clicked);

    void SetCaption(const std::string& caption) override;
    void SetRoles(bool isDefault, bool isCancel) override;

    // Whether Enter (VK_RETURN) or Escape (VK_ESCAPE) presses the button as it stands.
    bool PressesFor(WPARAM key) const;
    void Press();

protected:
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override;
    bool Notified(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    std::function<void()> FClicked;
    bool FDefault = false;
    bool FCancel = false;
};

// Enter or Escape in the window from, which does not use it: presses the first visible, enabled
// button of from's top-level window that the key presses; whether there was one.
bool PressRoleButton(HWND from, WPARAM key);

} // namespace ui::win32

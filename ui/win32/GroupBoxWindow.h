#pragma once
// A group box (BUTTON, BS_GROUPBOX, drawn classic) and the radio buttons of a radio group inside it
// (BS_AUTORADIOBUTTON), whose clicks come to the box as WM_COMMAND. The box fills its background
// and gives the caption and the buttons their colours (WM_CTLCOLORSTATIC, WM_CTLCOLORBTN). The
// focus given to the box goes to its checked button, or the first; the arrow keys move among them.

#include "ui/controls/ControlsBackend.h"
#include "ui/win32/ControlWindow.h"
#include "ui/win32/PartWindow.h"

#include <functional>
#include <memory>
#include <optional>

namespace ui::win32 {

class GroupBoxWindow : public ControlWindow, public TGroupBoxWindow {
public:
    GroupBoxWindow(TWindowPeer& peer, HWND parent, std::function<void(int index)> buttonClicked);
    ~GroupBoxWindow() override;

    // The buttons go with the box: a disabled box's buttons take no click and show it.
    void SetEnabled(bool enabled) override;
    void SetCaption(const std::string& caption) override;
    void SetColors(TColor background, TColor text) override;
    void SetButtons(const std::vector<std::string>& captions) override;
    void PlaceButton(int index, const TRect& bounds) override;
    void CheckButton(int index) override;
    // The radio button's window, for what reads it back.
    HWND Button(int index) const;

protected:
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override;
    bool Notified(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void ApplyFont(const TFont& font) override;

private:
    // The colours of the caption or a button's text (control), where they are set; a disabled one's
    // text is the system's grey.
    LRESULT Colors(HDC dc, HWND control);
    // Moves the focus from the focused button by step (1 on, -1 back) and clicks the button it
    // comes to; false where no button of the box has the focus.
    bool MoveAmongButtons(int step);
    // The button that takes the focus given to the box.
    HWND FocusButton() const;

    std::function<void(int index)> FButtonClicked;
    std::vector<std::unique_ptr<PartWindow>> FButtons;
    int FChecked = -1;
    bool FPassingFocus = false; // a radio button that takes the focus clicks itself
    HBRUSH FBackground = nullptr;
    COLORREF FText = 0;
};

} // namespace ui::win32

#pragma once
// A box of plain text (EDIT, ES_MULTILINE): the layer's lines end in LF, the control's in CRLF.
// EN_CHANGE tells the control of the user's edits only, not of the text the program shows. The
// scroll bars and the wrapping of long lines are styles that the control takes as it is made, so
// the window is made anew when they change.

#include "ui/controls/ControlsBackend.h"
#include "ui/win32/ControlWindow.h"

#include <functional>

namespace ui::win32 {

class MemoWindow : public ControlWindow, public TMemoWindow {
public:
    MemoWindow(TWindowPeer& peer, HWND parent, std::function<void(const std::string& text)> edited);

    void ShowText(const std::string& text) override;
    void SetOptions(const TTextBoxOptions& options, bool readOnly) override;
    int ScrollPosition() const override;
    void SetScrollPosition(int position) override;
    // The text with the layer's line ends.
    std::string PlainText() const;

protected:
    bool Notified(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    bool UsesKey(WPARAM key) const override;

private:
    std::function<void(const std::string& text)> FEdited;
    bool FShowing = false; // the program changes the text
};

} // namespace ui::win32

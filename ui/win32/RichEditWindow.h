#pragma once
// A read-only box of rich text (MSFTEDIT.DLL's RICHEDIT50W): the document goes in run by run,
// each in its character format, the paragraphs ended by the control's own paragraph marks. The
// scroll bars and the wrapping change on the control as it stands.

#include "ui/controls/ControlsBackend.h"
#include "ui/win32/ControlWindow.h"

namespace ui::win32 {

class RichEditWindow : public ControlWindow, public TRichEditWindow {
public:
    RichEditWindow(TWindowPeer& peer, HWND parent);

    void ShowDocument(const TRichDocument& document, const TFont& font, TColorScheme scheme) override;
    void SetOptions(const TTextBoxOptions& options) override;
    void SetColors(TColor background, TColor text) override;

protected:
    // The box keeps Enter, as a box of lines does, so that Enter in it never presses the window's
    // default button; read-only, it does nothing with it.
    bool UsesKey(WPARAM key) const override;
};

} // namespace ui::win32

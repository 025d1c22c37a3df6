#pragma once
// The standard controls of the Windows backend: each a window of the system's own control class,
// subclassed (ControlWindow).

#include "ui/controls/ControlsBackend.h"

namespace ui::win32 {

class ControlsService : public TControlsBackend {
public:
    // Registers the common controls' classes (the track bar, the status bar).
    ControlsService();

    std::unique_ptr<TButtonWindow> NewButton(TWindowPeer& peer, TNativeWindow* parent,
                                             std::function<void()> clicked) override;
    std::unique_ptr<TComboBoxWindow> NewComboBox(TWindowPeer& peer, TAccessiblePeer& accessible,
                                                 TNativeWindow* parent, TComboBoxEvents events) override;
    std::unique_ptr<TMemoWindow> NewMemo(TWindowPeer& peer, TNativeWindow* parent,
                                         std::function<void(const std::string& text)> edited) override;
    std::unique_ptr<TRichEditWindow> NewRichEdit(TWindowPeer& peer, TNativeWindow* parent) override;
    std::unique_ptr<TGroupBoxWindow> NewGroupBox(TWindowPeer& peer, TAccessiblePeer& accessible,
                                                 TNativeWindow* parent,
                                                 std::function<void(int index)> buttonClicked) override;
    std::unique_ptr<TTrackBarWindow> NewTrackBar(TWindowPeer& peer, TAccessiblePeer& accessible,
                                                 TNativeWindow* parent,
                                                 std::function<void(int position)> moved) override;
    std::unique_ptr<TStatusBarWindow> NewStatusBar(TWindowPeer& peer, TNativeWindow* parent) override;
};

} // namespace ui::win32

/*
 * Lets the controls obtain their windows through TControlsBackend without seeing a Qt type: the
 * header includes only the backend's interface, and the Qt classes stay in the source file. Every
 * factory returns an abstract window in a unique_ptr, so ownership passes to the caller.
 */
#pragma once
// The standard controls' platform on Qt: each kind of control as the Qt widget that shows it.

#include "ui/controls/ControlsBackend.h"

namespace ui::qt {

// Has no fields: whatever a window needs arrives as an argument of its factory.
class ControlsService : public TControlsBackend {
public:
    std::unique_ptr<TButtonWindow> NewButton(TWindowPeer& peer, TNativeWindow* parent,
                                             std::function<void()> clicked) override;
    std::unique_ptr<TComboBoxWindow> NewComboBox(TWindowPeer& peer, TAccessiblePeer& accessible,
                                                 TNativeWindow* parent, TComboBoxEvents events) override;
    std::unique_ptr<TMemoWindow> NewMemo(TWindowPeer& peer, TNativeWindow* parent,
                                         std::function<void(const std::string& text)> edited) override;
    // The only factory besides the status bar's that takes no callback.
    std::unique_ptr<TRichEditWindow> NewRichEdit(TWindowPeer& peer, TNativeWindow* parent) override;
    std::unique_ptr<TGroupBoxWindow> NewGroupBox(TWindowPeer& peer, TAccessiblePeer& accessible,
                                                 TNativeWindow* parent,
                                                 std::function<void(int index)> buttonClicked) override;
    std::unique_ptr<TTrackBarWindow> NewTrackBar(TWindowPeer& peer, TAccessiblePeer& accessible,
                                                 TNativeWindow* parent,
                                                 std::function<void(int position)> moved) override;
    std::unique_ptr<TStatusBarWindow> NewStatusBar(TWindowPeer& peer, TNativeWindow* parent) override;
};

} // namespace ui::qt

/*
 * Makes the Windows counterpart of each standard control that the layer asks for. The factories
 * share one pattern: the parent is turned into its client window's handle, the peer is passed on
 * by reference, and a callback, where there is one, is moved into the new window, which reports
 * the user's actions through it. The caller owns the window returned. The service keeps no state
 * of its own; its constructor only registers window classes, which must happen before a bar is
 * made.
 */
#include "ui/win32/ControlsService.h"

#include "ui/win32/ButtonWindow.h"
#include "ui/win32/ComboBoxWindow.h"
#include "ui/win32/GroupBoxWindow.h"
#include "ui/win32/MemoWindow.h"
#include "ui/win32/RichEditWindow.h"
#include "ui/win32/StatusBarWindow.h"
#include "ui/win32/TrackBarWindow.h"

#include <commctrl.h>

namespace ui::win32 {

ControlsService::ControlsService() {
    // Registrations add up, so this does no harm beside the one in CoreService::Start.
    INITCOMMONCONTROLSEX classes = {sizeof(classes), ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
}

// The accessible side waits for the backend's accessible objects; until then the system's own
// account of its controls stands.
std::unique_ptr<TButtonWindow> ControlsService::NewButton(TWindowPeer& peer, TNativeWindow* parent,
                                                          std::function<void()> clicked) {
    return std::make_unique<ButtonWindow>(peer, ClientHwndOf(parent), std::move(clicked));
}

// Both callbacks of the box, Chose and Edited, travel in events.
std::unique_ptr<TComboBoxWindow> ControlsService::NewComboBox(TWindowPeer& peer, TAccessiblePeer&,
                                                              TNativeWindow* parent, TComboBoxEvents events) {
    return std::make_unique<ComboBoxWindow>(peer, ClientHwndOf(parent), std::move(events));
}

std::unique_ptr<TMemoWindow> ControlsService::NewMemo(TWindowPeer& peer, TNativeWindow* parent,
                                                      std::function<void(const std::string& text)> edited) {
    return std::make_unique<MemoWindow>(peer, ClientHwndOf(parent), std::move(edited));
}

// Takes no callback, so nothing is reported through one.
std::unique_ptr<TRichEditWindow> ControlsService::NewRichEdit(TWindowPeer& peer, TNativeWindow* parent) {
    return std::make_unique<RichEditWindow>(peer, ClientHwndOf(parent));
}

// One callback serves the whole group and is given the index of the button.
std::unique_ptr<TGroupBoxWindow> ControlsService::NewGroupBox(TWindowPeer& peer, TAccessiblePeer&,
                                                              TNativeWindow* parent,
                                                              std::function<void(int index)> buttonClicked) {
    return std::make_unique<GroupBoxWindow>(peer, ClientHwndOf(parent), std::move(buttonClicked));
}

std::unique_ptr<TTrackBarWindow> ControlsService::NewTrackBar(TWindowPeer& peer, TAccessiblePeer&,
                                                              TNativeWindow* parent,
                                                              std::function<void(int position)> moved) {
    return std::make_unique<TrackBarWindow>(peer, ClientHwndOf(parent), std::move(moved));
}

std::unique_ptr<TStatusBarWindow> ControlsService::NewStatusBar(TWindowPeer& peer, TNativeWindow* parent) {
    return std::make_unique<StatusBarWindow>(peer, ClientHwndOf(parent));
}

} // namespace ui::win32

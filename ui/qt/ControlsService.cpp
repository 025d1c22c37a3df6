/*
 * Builds the Qt window behind each kind of standard control. A factory turns the parent into the
 * widget that holds its children with ClientWidgetOf, passes the peers on by reference and moves
 * the callbacks into the new window. The caller owns the result. Nothing is remembered between
 * calls, but a QApplication must exist before the first one, since Qt cannot create widgets
 * without it.
 */
#include "ui/qt/ControlsService.h"

#include "ui/qt/ButtonWindow.h"
#include "ui/qt/ComboBoxWindow.h"
#include "ui/qt/GroupBoxWindow.h"
#include "ui/qt/MemoWindow.h"
#include "ui/qt/RichEditWindow.h"
#include "ui/qt/StatusBarWindow.h"
#include "ui/qt/TrackBarWindow.h"

namespace ui::qt {

std::unique_ptr<TButtonWindow> ControlsService::NewButton(TWindowPeer& peer, TNativeWindow* parent,
                                                          std::function<void()> clicked) {
    return std::make_unique<ButtonWindow>(peer, ClientWidgetOf(parent), std::move(clicked));
}

// The box starts as a drop-down list; its edit field, and with it the Edited event, comes only
// with SetEditable(true).
std::unique_ptr<TComboBoxWindow> ControlsService::NewComboBox(TWindowPeer& peer, TAccessiblePeer& accessible,
                                                              TNativeWindow* parent, TComboBoxEvents events) {
    return std::make_unique<ComboBoxWindow>(peer, accessible, ClientWidgetOf(parent), std::move(events));
}

// The memo gets no accessible peer, unlike the combo box, group box and track bar.
std::unique_ptr<TMemoWindow> ControlsService::NewMemo(TWindowPeer& peer, TNativeWindow* parent,
                                                      std::function<void(const std::string& text)> edited) {
    return std::make_unique<MemoWindow>(peer, ClientWidgetOf(parent), std::move(edited));
}

std::unique_ptr<TRichEditWindow> ControlsService::NewRichEdit(TWindowPeer& peer, TNativeWindow* parent) {
    return std::make_unique<RichEditWindow>(peer, ClientWidgetOf(parent));
}

std::unique_ptr<TGroupBoxWindow> ControlsService::NewGroupBox(TWindowPeer& peer, TAccessiblePeer& accessible,
                                                              TNativeWindow* parent,
                                                              std::function<void(int index)> buttonClicked) {
    return std::make_unique<GroupBoxWindow>(peer, accessible, ClientWidgetOf(parent),
                                            std::move(buttonClicked));
}

std::unique_ptr<TTrackBarWindow> ControlsService::NewTrackBar(TWindowPeer& peer, TAccessiblePeer& accessible,
                                                              TNativeWindow* parent,
                                                              std::function<void(int position)> moved) {
    // Callbacks are taken by value and moved on, so the caller's function is not copied again
    // here.
    return std::make_unique<TrackBarWindow>(peer, accessible, ClientWidgetOf(parent), std::move(moved));
}

std::unique_ptr<TStatusBarWindow> ControlsService::NewStatusBar(TWindowPeer& peer, TNativeWindow* parent) {
    return std::make_unique<StatusBarWindow>(peer, ClientWidgetOf(parent));
}

} // namespace ui::qt

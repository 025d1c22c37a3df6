/*
 * Builds a form's window as a column without margins: the menu bar, once there is a menu, above a
 * client surface that fills the rest. Calls about the frame, outer bounds and native window go to
 * the FormWindow, menu calls to the mirror, and the client is handed out as a native window of its
 * own. Both widgets report to the same peer.
 */
#include "ui/qt/NativeForm.h"

#include "ui/qt/Accessibility.h"
#include "ui/qt/MenuBarMirror.h"
#include "ui/qt/QtConvert.h"
#include "ui/qt/Surface.h"

#include <QVBoxLayout>

namespace ui::qt {

NativeForm::NativeForm(TWindowPeer& peer, TAccessiblePeer& accessible)
    : NativeWidget(new FormWindow(&peer), peer) {
    auto* layout = new QVBoxLayout(Widget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* client = new Surface(&peer, Widget());
    // The policy is set before the wrapper below is made, since NativeWidget records in its
    // constructor whether the widget takes focus by itself.
    client->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(client);
    FClient = std::make_unique<NativeWidget>(client);
    SpeakFor(Widget(), &accessible, TAccessiblePart::Frame);
    SpeakFor(client, &accessible, TAccessiblePart::Client);
}

// Defined here, where MenuBarMirror is a complete type. The members go before the base deletes the
// window, so the mirror deletes its bar while the bar still exists.
NativeForm::~NativeForm() = default;

void NativeForm::SetCaption(const std::string& caption) {
    Widget()->setWindowTitle(ToQString(caption));
}

void NativeForm::SetStyle(TFormBorderStyle style, bool stayOnTop) {
    Qt::WindowFlags flags = Qt::Window;
    if (style == TFormBorderStyle::bsToolWindow || style == TFormBorderStyle::bsSizeToolWin)
        flags = Qt::Tool;
    else if (style == TFormBorderStyle::bsDialog)
        flags = Qt::Dialog;
    if (style == TFormBorderStyle::bsNone)
        flags |= Qt::FramelessWindowHint;
    if (stayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    // Qt hides a window when its flags are set, so its visibility is read first and restored
    // afterwards.
    const bool wasVisible = Widget()->isVisible();
    Widget()->setWindowFlags(flags);
    if (wasVisible)
        Widget()->show();
}

void NativeForm::SetMenu(TMenu* menu) {
    // A form that never had a menu gets no bar; a later null only hides the existing one.
    if (!FMenuBar && menu)
        FMenuBar = std::make_unique<MenuBarMirror>(Widget());
    if (FMenuBar)
        FMenuBar->Show(menu);
}

void NativeForm::MenuChanged(TMenuChange change, TMenuItem* item) {
    if (FMenuBar)
        FMenuBar->Follow(change, item);
}

int NativeForm::MenuBarHeight() const {
    return FMenuBar ? FMenuBar->Height() : 0;
}

TMargins NativeForm::FrameMargins() {
    const QMargins m = Window()->FrameMargins();
    return {m.left(), m.top(), m.right(), m.bottom()};
}

TRect NativeForm::OuterBounds() {
    return FromQRect(Window()->OuterGeometry());
}

void NativeForm::SetOuterBounds(const TRect& outer, bool byManager) {
    Window()->SetOuterGeometry(ToQRect(outer), byManager);
}

TFrameChange NativeForm::FrameChange() {
    return Window()->FrameChange();
}

void NativeForm::SetMinimumOuterSize(TPoint size) {
    Window()->SetMinimumOuterSize(QSize(size.X, size.Y));
}

TPoint NativeForm::ClientSize() const {
    const QWidget* client = FClient->Widget();
    // The menu bar has its own strip in the layout, so its height is not included.
    return {client->width(), client->height()};
}

TWindowState NativeForm::State() const {
    const Qt::WindowStates state = Widget()->windowState();
    // Qt's states can be combined: a window minimized while maximized carries both flags and
    // counts as maximized here.
    return state & Qt::WindowMaximized   ? TWindowState::wsMaximized
           : state & Qt::WindowMinimized ? TWindowState::wsMinimized
                                         : TWindowState::wsNormal;
}

void NativeForm::Show(TWindowState state) {
    // A hidden window goes through FormWindow with the wanted state; the calls below only switch
    // one already on screen.
    if (!Widget()->isVisible()) {
        Window()->ShowIn(state);
        return;
    }
    switch (state) {
    case TWindowState::wsMaximized:
        Widget()->showMaximized();
        break;
    case TWindowState::wsMinimized:
        Widget()->showMinimized();
        break;
    case TWindowState::wsNormal:
        Widget()->showNormal();
        break;
    }
}

void NativeForm::Activate() {
    if (!Widget()->isVisible())
        return;
    Widget()->raise();
    Widget()->activateWindow();
}

bool NativeForm::IsActive() const {
    return Widget()->isActiveWindow();
}

void NativeForm::ReleaseWindow() {
    Window()->ReleaseNativeWindow();
}

} // namespace ui::qt

#include "ui/qt/FormWindow.h"

#include "ui/core/WindowPeer.h"
#include "ui/qt/Guarded.h"
#include "ui/qt/WindowManager.h"

#include <QCloseEvent>
#include <QWindow>
#include <algorithm>

namespace ui::qt {

FormWindow::FormWindow(TWindowPeer* form) : FForm(form) {
    wm::WatchFrames([](QWidget* window) {
        if (auto* form = dynamic_cast<FormWindow*>(window))
            form->FrameTold();
    });
}

Qt::WindowFlags FormWindow::Kind() const {
    return windowFlags() & (Qt::WindowType_Mask | Qt::FramelessWindowHint);
}

// Asked of the window manager only where no window of the kind has been seen yet: the answer
// costs a wait, and windows of one kind get one frame. Where no window manager tells frames,
// Qt's platform knows what there is (a frame it draws itself, or none).
QMargins FormWindow::FrameMargins() {
    if (!wm::TellsFrames())
        return PlatformFrameMargins();
    if (FMarginsKnown && FMarginsKind == Kind())
        return FMarginsNormal || windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)
                   ? FMargins
                   : wm::LastFrame(Kind()).value_or(FMargins);
    std::optional<QMargins> frame = wm::LastFrame(Kind());
    if (!frame) {
        frame = wm::AskFrame(*this);
        if (frame)
            wm::RememberFrame(Kind(), *frame);
    }
    FMargins = frame.value_or(QMargins());
    FMarginsNormal = true;
    FMarginsKnown = true;
    FMarginsKind = Kind();
    return FMargins;
}

QMargins FormWindow::PlatformFrameMargins() {
    winId(); // the platform's window, which knows its frame
    const QWindow* window = windowHandle();
    return window ? window->frameMargins() : QMargins();
}

QRect FormWindow::OuterGeometry() {
    return geometry().marginsAdded(FrameMargins());
}

void FormWindow::SetOuterGeometry(const QRect& outer, bool byManager) {
    const QMargins frame = FrameMargins();
    const QRect inner = outer.marginsRemoved(frame);
    const QSize size(std::max(1, inner.width()), std::max(1, inner.height()));
    FPlacing = true;
    if (byManager)
        resize(size);
    else
        setGeometry(QRect(inner.topLeft(), size));
    AcceptGeometry();
    ApplyMinimumSize();
    FPlacing = false;
}

void FormWindow::ShowIn(TWindowState state) {
    FAway = state != TWindowState::wsNormal;
    show();
    if (state == TWindowState::wsMaximized)
        showMaximized();
    else if (state == TWindowState::wsMinimized)
        showMinimized();
}

TFrameChange FormWindow::FrameChange() {
    const bool normal = !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized));
    const bool restored = normal && FAway;
    FAway = !normal;
    if (restored)
        FRestoring = TRestoring::rsReturning;
    if (normal && (restored || OnlyFrameChanged() || PutBackWhileRestoring()))
        return TFrameChange::fcAsPlaced;
    if (normal)
        AcceptGeometry();
    return TFrameChange::fcMoved;
}

bool FormWindow::PutBackWhileRestoring() {
    if (FRestoring == TRestoring::rsNone)
        return false;
    if (AtPlacedGeometry()) {
        FRestoring = TRestoring::rsReturned;
        return false;
    }
    const bool resized = !AtPlacedSize();
    if (!resized && FRestoring == TRestoring::rsReturning)
        return true;
    FRestoring = TRestoring::rsNone;
    return resized;
}

void FormWindow::ReportFrame() {
    if (FPlacing || !isVisible())
        return;
    Guarded([&] { FForm->FrameChanged(FrameChange()); });
}

bool FormWindow::OnlyFrameChanged() {
    return geometry() == FPlaced && FrameMargins() != FPlacedMargins;
}

void FormWindow::AcceptGeometry() {
    FPlaced = geometry();
    FPlacedMargins = FrameMargins();
}

void FormWindow::SetMinimumOuterSize(QSize outer) {
    FMinimumOuter = outer;
    ApplyMinimumSize();
}

// Qt limits the client area, inside the frame.
void FormWindow::ApplyMinimumSize() {
    const QMargins frame = FrameMargins();
    setMinimumSize(std::max(0, FMinimumOuter.width() - frame.left() - frame.right()),
                   std::max(0, FMinimumOuter.height() - frame.top() - frame.bottom()));
}

// The frame of a maximised or minimised window is not the one a window of its kind has. The
// window manager's own word on the state counts: Qt may hear of a new state after the frame.
void FormWindow::FrameTold() {
    const std::optional<QMargins> frame = wm::CurrentFrame(*this);
    const bool normal = wm::InNormalState(*this);
    if (!frame || (FMarginsKnown && FMarginsKind == Kind() && *frame == FMargins && normal == FMarginsNormal))
        return;
    FMargins = *frame;
    FMarginsNormal = normal;
    FMarginsKnown = true;
    FMarginsKind = Kind();
    if (isVisible() && normal)
        wm::RememberFrame(Kind(), FMargins);
    ApplyMinimumSize();
    ReportFrame();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The form decides: hide, stay, or end the program.
    event->ignore();
    Guarded([&] { FForm->CloseRequested(); });
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        Guarded([&] { FForm->ActivationChanged(isActiveWindow()); });
    else if (event->type() == QEvent::WindowStateChange)
        ReportFrame();
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    ReportFrame();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ReportFrame();
}

void FormWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Guarded([&] { FForm->ShownChanged(true); });
}

void FormWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    Guarded([&] { FForm->ShownChanged(false); });
}

} // namespace ui::qt

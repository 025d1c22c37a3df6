#include "ui/core/Form.h"

#include "ui/core/Application.h"
#include "ui/core/MenuItem.h"
#include "ui/core/Screen.h"
#include "ui/qt/Accessibility.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/MenuBarMirror.h"
#include "ui/qt/QtConvert.h"
#include "ui/qt/Surface.h"

#include <QMargins>
#include <QVBoxLayout>
#include <algorithm>

namespace ui {

TCustomForm::TCustomForm(TComponent* AOwner) : TWinControl(AOwner) {
    SetVisible(false);
    SetColor(clBtnFace);
    SetParentFont(false);
    SetBounds(0, 0, 320, 240);
    CreateHandle();
    Screen->AddForm(this);
}

TCustomForm::~TCustomForm() {
    Screen->RemoveForm(this);
    if (OnDestroy)
        OnDestroy(this);
    SetMenu(nullptr);
}

QWidget* TCustomForm::CreateWidget(QWidget*) {
    FWindow = new qt::FormWindow(Peer());
    auto* layout = new QVBoxLayout(FWindow);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FClient = new qt::Surface(Peer(), FWindow);
    FClient->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(FClient);
    qt::SpeakFor(FWindow, AccessibleSide(), qt::TAccessiblePart::Frame);
    qt::SpeakFor(FClient, AccessibleSide(), qt::TAccessiblePart::Client);
    return FWindow;
}

QWidget* TCustomForm::ClientWidget() const {
    return FClient;
}

void TCustomForm::UpdateWidget() {
    FWindow->setWindowTitle(qt::ToQString(Caption()));
    FWindow->setFont(qt::ToQFont(*Font()));
    ApplyWindowFlags();
    ApplyFrameGeometry();
}

void TCustomForm::ApplyWindowFlags() {
    Qt::WindowFlags flags = Qt::Window;
    if (FBorderStyle == TFormBorderStyle::bsToolWindow || FBorderStyle == TFormBorderStyle::bsSizeToolWin)
        flags = Qt::Tool;
    else if (FBorderStyle == TFormBorderStyle::bsDialog)
        flags = Qt::Dialog;
    if (FBorderStyle == TFormBorderStyle::bsNone)
        flags |= Qt::FramelessWindowHint;
    if (FFormStyle == TFormStyle::fsStayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    const bool wasVisible = FWindow->isVisible();
    FWindow->setWindowFlags(flags);
    if (wasVisible)
        FWindow->show();
}

// Qt places the window by its client area; the form's bounds are the outer frame, and the
// backend knows the frame. Nothing is given to the window before it is first shown, when its
// place is settled: a window that the window manager is to place must never have been placed.
void TCustomForm::ApplyFrameGeometry() {
    // While maximised or minimised the window manager owns the geometry.
    if (!FWindow || FSyncingGeometry || !FPlaced ||
        (FWindow->isVisible() && FWindow->windowState() != Qt::WindowNoState))
        return;
    FollowGivenClientSize();
    FSyncingGeometry = true;
    FWindow->SetOuterGeometry(qt::ToQRect(BoundsRect()), FPlaceByManager);
    FSyncingGeometry = false;
    // The window may not take the size asked for (a minimum size): the bounds follow it.
    FrameChanged();
}

// A client size the program gave holds until it gives an outer size or the user resizes the
// window: the frame around it is whatever the window manager's turns out to be.
void TCustomForm::FollowGivenClientSize() {
    const QSize around = AroundClient();
    if (FGivenClientWidth >= 0)
        FWidth = FGivenClientWidth + around.width();
    if (FGivenClientHeight >= 0)
        FHeight = FGivenClientHeight + around.height();
}

void TCustomForm::SetBounds(int left, int top, int width, int height) {
    if (width != FWidth)
        FGivenClientWidth = -1;
    if (height != FHeight)
        FGivenClientHeight = -1;
    TWinControl::SetBounds(left, top, width, height);
}

void TCustomForm::SetClientWidth(int v) {
    SetBounds(FLeft, FTop, v + AroundClient().width(), FHeight);
    FGivenClientWidth = v;
}

void TCustomForm::SetClientHeight(int v) {
    SetBounds(FLeft, FTop, FWidth, v + AroundClient().height());
    FGivenClientHeight = v;
}

void TCustomForm::BoundsChanged() {
    if (FWindowState == TWindowState::wsNormal || !FWindow->isVisible())
        FRestoredBounds = BoundsRect();
    ApplyFrameGeometry();
    AlignControls();
}

// The window manager moved, resized, framed or re-stated the window. Where it stands as the
// program put it and only the frame is new, the bounds hold and the window follows them;
// otherwise the user or the window manager moved it, and the bounds follow the window.
void TCustomForm::FrameChanged() {
    if (FSyncingGeometry || !FWindow->isVisible())
        return;
    const Qt::WindowStates state = FWindow->windowState();
    const TWindowState was = FWindowState;
    FWindowState = state & Qt::WindowMaximized   ? TWindowState::wsMaximized
                   : state & Qt::WindowMinimized ? TWindowState::wsMinimized
                                                 : TWindowState::wsNormal;
    const bool normal = FWindowState == TWindowState::wsNormal;
    const bool restored = normal && was != TWindowState::wsNormal;
    if (restored)
        BeginRestoring();
    if (normal && (restored || FWindow->OnlyFrameChanged() || PutBackWhileRestoring())) {
        ApplyFrameGeometry();
        AlignControls();
        Invalidate();
        return;
    }
    if (normal)
        FWindow->AcceptGeometry();
    const QRect frame = FWindow->OuterGeometry();
    const bool resized = frame.width() != FWidth || frame.height() != FHeight;
    if (normal && resized)
        FGivenClientWidth = FGivenClientHeight = -1;
    FLeft = frame.x();
    FTop = frame.y();
    FWidth = frame.width();
    FHeight = frame.height();
    if (normal)
        FRestoredBounds = BoundsRect();
    AlignControls();
    Invalidate();
    if (resized && OnResize)
        OnResize(this);
}

// Restored, the window goes back to where it stood before. The window manager's own answers to
// the restore may follow (openbox's puts the window where the maximised one stood, or sizes it
// to the maximised frame's area), so what comes before the window is back is put back too.
void TCustomForm::BeginRestoring() {
    FLeft = FRestoredBounds.Left;
    FTop = FRestoredBounds.Top;
    FWidth = FRestoredBounds.Width();
    FHeight = FRestoredBounds.Height();
    FRestoring = TRestoring::rsReturning;
}

// While the window returns, a move is put back; another size is put back once and ends the
// return, so that a window manager that will not have the size is not fought. Once the window
// is back, a move is the user's and ends the return, and another size is put back once.
bool TCustomForm::PutBackWhileRestoring() {
    if (FRestoring == TRestoring::rsNone)
        return false;
    if (FWindow->AtPlacedGeometry()) {
        FRestoring = TRestoring::rsReturned;
        return false;
    }
    const bool resized = !FWindow->AtPlacedSize();
    if (!resized && FRestoring == TRestoring::rsReturning)
        return true;
    FRestoring = TRestoring::rsNone;
    return resized;
}

// Before the window is shown its layout has not run, so the client size is worked out
// from the frame and the menu bar's height.
int TCustomForm::ClientWidth() const {
    if (!FWindow)
        return FWidth;
    if (FWindow->isVisible())
        return FClient->width();
    return FGivenClientWidth >= 0 ? FGivenClientWidth : FWidth - AroundClient().width();
}

int TCustomForm::ClientHeight() const {
    if (!FWindow)
        return FHeight;
    if (FWindow->isVisible())
        return FClient->height();
    return FGivenClientHeight >= 0 ? FGivenClientHeight : FHeight - AroundClient().height();
}

// What the outer size holds besides the client area: the frame and the menu bar.
QSize TCustomForm::AroundClient() const {
    const QMargins frame = FWindow ? FWindow->FrameMargins() : QMargins();
    const int menu = FMenuBar ? FMenuBar->Height() : 0;
    return {frame.left() + frame.right(), frame.top() + frame.bottom() + menu};
}

void TCustomForm::SetWindowState(TWindowState value) {
    if (!StoreChanged(FWindowState, value))
        return;
    if (!FWindow->isVisible())
        return;
    switch (value) {
    case TWindowState::wsMaximized:
        FWindow->showMaximized();
        break;
    case TWindowState::wsMinimized:
        FWindow->showMinimized();
        break;
    case TWindowState::wsNormal: {
        // Showing normal reports the geometry the window manager has at that moment.
        const TRect restored = FRestoredBounds;
        FWindow->showNormal();
        SetBounds(restored.Left, restored.Top, restored.Width(), restored.Height());
        ApplyFrameGeometry();
        break;
    }
    }
}

void TCustomForm::SetBorderStyle(TFormBorderStyle value) {
    if (!StoreChanged(FBorderStyle, value))
        return;
    ApplyWindowFlags();
}

void TCustomForm::SetFormStyle(TFormStyle value) {
    if (!StoreChanged(FFormStyle, value))
        return;
    ApplyWindowFlags();
}

void TCustomForm::FitClientToControls() {
    TRect extent;
    for (int i = 0; i < ControlCount(); ++i)
        if (Controls(i)->Visible())
            extent = UnionRect(extent, Controls(i)->BoundsRect());
    if (extent.IsEmpty())
        return;
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        if (c->Align() == TAlign::alNone)
            c->SetBounds(c->Left() - extent.Left, c->Top() - extent.Top, c->Width(), c->Height());
    }
    SetClientWidth(extent.Width());
    SetClientHeight(extent.Height());
}

void TCustomForm::SetMinSize(int width, int height) {
    FWindow->SetMinimumOuterSize(QSize(std::max(0, width), std::max(0, height)));
}

bool TCustomForm::Active() const {
    return FWindow->isActiveWindow();
}

void TCustomForm::TextChanged() {
    FWindow->setWindowTitle(qt::ToQString(Caption()));
}

std::string TCustomForm::DefaultAccessibleName() const {
    return SpokenCaption(Caption());
}

TAccessibleRole TCustomForm::AccessibleRole() const {
    return Application->MainForm() == this ? TAccessibleRole::arWindow : TAccessibleRole::arDialog;
}

// Centred windows are placed here; a window at the system's default place is placed by the
// window manager, and its place is known once it has been shown.
void TCustomForm::PlaceOnFirstShow() {
    if (FPlaced)
        return;
    FPlaced = true;
    FPlaceByManager = FPosition == TPosition::poDefault || FPosition == TPosition::poDefaultPosOnly;
    TCustomForm* center = nullptr;
    if (FPosition == TPosition::poMainFormCenter || FPosition == TPosition::poOwnerFormCenter)
        center = Application->MainForm() != this ? Application->MainForm() : nullptr;
    if (center)
        SetBounds(center->Left() + (center->Width() - Width()) / 2,
                  center->Top() + (center->Height() - Height()) / 2, Width(), Height());
    else if (FPosition == TPosition::poScreenCenter || FPosition == TPosition::poDesktopCenter ||
             FPosition == TPosition::poMainFormCenter || FPosition == TPosition::poOwnerFormCenter)
        SetBounds((Screen->Width() - Width()) / 2, (Screen->Height() - Height()) / 2, Width(), Height());
}

void TCustomForm::VisibleChanged() {
    if (!FWindow)
        return;
    if (!Visible()) {
        FWindow->hide();
        if (Screen->ActiveForm() == this) {
            Screen->SetActiveForm(nullptr);
            NotifyActivation(false);
        }
        if (FReleaseWindowWhenHidden)
            ReleaseWindowLater();
        return;
    }
    CreateChildHandles();
    PlaceOnFirstShow();
    ApplyTabChain();
    AimFocus();
    ApplyFrameGeometry();
    FPlaceByManager = false;
    // A window is mapped in its normal bounds and then maximised: a window manager that maps a
    // window maximised works out its restored size from the maximised frame.
    FWindow->show();
    if (FWindowState == TWindowState::wsMaximized)
        FWindow->showMaximized();
    else if (FWindowState == TWindowState::wsMinimized)
        FWindow->showMinimized();
    AlignControls();
}

// The window system gives the focus to the window's focus control when it activates the window:
// the control that had the focus last, which a form that gave its windows back has to name to
// the new ones, or, the first time, the first tab stop. Coming back to the control that had it
// fires neither OnEnter nor OnExit.
void TCustomForm::AimFocus() {
    TWinControl* control = FActiveControl.Get();
    if (!control || !control->CanFocus())
        control = FirstTabStop();
    if (control)
        control->SetFocus();
}

// Once the event that hid the form is over: a click that closed it is still being delivered to
// the button and the window. A form shown again by then keeps its windows.
void TCustomForm::ReleaseWindowLater() {
    QMetaObject::invokeMethod(
        FWindow,
        [this] {
            if (Visible())
                return;
            DestroyChildHandles();
            FWindow->ReleaseNativeWindow();
        },
        Qt::QueuedConnection);
}

void TCustomForm::ShownChanged(bool shown) {
    TRef<TCustomForm> guard(this);
    if (shown && OnShow)
        OnShow(this);
    if (guard && !shown && OnHide)
        OnHide(this);
}

void TCustomForm::Show() {
    SetVisible(true);
    BringToFront();
}

void TCustomForm::BringToFront() {
    if (!FWindow->isVisible())
        return;
    FWindow->raise();
    FWindow->activateWindow();
}

void TCustomForm::Close() {
    TCloseAction action = TCloseAction::caHide;
    TRef<TCustomForm> guard(this);
    if (OnClose)
        OnClose(this, action);
    if (!guard || action == TCloseAction::caNone)
        return;
    if (Application->MainForm() == this) {
        Hide();
        Application->Terminate();
        return;
    }
    switch (action) {
    case TCloseAction::caMinimize:
        SetWindowState(TWindowState::wsMinimized);
        break;
    case TCloseAction::caFree:
        Hide();
        Application->ReleaseLater(this);
        break;
    default:
        Hide();
        break;
    }
}

void TCustomForm::CloseRequested() {
    Close();
}

// Activation moves between the program's own forms: the form that had it hears WA_INACTIVE,
// then the new one WA_ACTIVE. A window that loses activation to another program keeps it
// as far as the program is concerned, so coming back to it fires nothing.
void TCustomForm::ActivationChanged(bool active) {
    TCustomForm* previous = Screen->ActiveForm();
    if (!active || previous == this)
        return;
    // The screen knows first, so that a form whose own handling of WM_ACTIVATE replaces the
    // default (a popup, say) is still the active form.
    Screen->SetActiveForm(this);
    TRef<TCustomForm> self(this);
    if (previous)
        previous->NotifyActivation(false);
    if (self)
        NotifyActivation(true);
}

// The window hears WM_ACTIVATE first; OnActivate and OnDeactivate follow whatever its handler
// made of the message, so that a form that handles it itself (a popup) still has the events.
void TCustomForm::NotifyActivation(bool active) {
    TRef<TCustomForm> self(this);
    Perform(WM_ACTIVATE, active ? WA_ACTIVE : WA_INACTIVE, 0);
    if (!self)
        return;
    if (active)
        Activate();
    else
        Deactivate();
}

void TCustomForm::Activate() {
    if (OnActivate)
        OnActivate(this);
}

void TCustomForm::Deactivate() {
    if (OnDeactivate)
        OnDeactivate(this);
}

void TCustomForm::DoCreate() {
    if (OnCreate)
        OnCreate(this);
}

// A window that gets the focus back fires neither OnEnter nor OnExit, since its focused
// control has not changed; nor does the form's own window taking it.
void TCustomForm::FocusMovedTo(TWinControl* control) {
    TWinControl* previous = FActiveControl.Get();
    if (previous == control || control == this)
        return;
    FActiveControl = TRef<TWinControl>(control);
    FireEnterAndExit(previous, control);
}

void TCustomForm::SetMenu(TMainMenu* menu) {
    if (menu == FMenu)
        return;
    if (FMenu)
        FMenu->OnChange = nullptr;
    FMenu = menu;
    if (FMenu) {
        FMenu->OnChange = [this](TMenuChange change, TMenuItem* item) {
            if (FMenuBar)
                FMenuBar->Follow(change, item);
        };
    }
    ApplyMenu();
}

void TCustomForm::ApplyMenu() {
    if (!FWindow || IsDestroying())
        return;
    if (!FMenuBar && FMenu)
        FMenuBar = std::make_unique<qt::MenuBarMirror>(FWindow);
    if (FMenuBar)
        FMenuBar->Show(FMenu);
}

const std::any* TCustomForm::FindHandler(const std::string& name) const {
    const auto it = FHandlers.find(name);
    return it == FHandlers.end() ? nullptr : &it->second;
}

TCustomForm* GetParentForm(const TControl* control) {
    while (control && !dynamic_cast<const TCustomForm*>(control))
        control = control->Parent();
    return const_cast<TCustomForm*>(dynamic_cast<const TCustomForm*>(control));
}

} // namespace ui

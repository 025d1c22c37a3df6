#include "ui/core/Form.h"

#include "ui/core/Application.h"
#include "ui/core/CoreBackend.h"
#include "ui/core/MenuItem.h"
#include "ui/core/Screen.h"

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

std::unique_ptr<TNativeWindow> TCustomForm::CreateWindowHandle(TNativeWindow*) {
    std::unique_ptr<TFormWindow> window = CoreBackend().NewFormWindow(*Peer(), *AccessibleSide());
    FWindow = window.get();
    return window;
}

void TCustomForm::ApplyHandle() {
    FWindow->SetCaption(Caption());
    FWindow->SetFont(*Font(), false);
    ApplyWindowStyle();
    ApplyFrameGeometry();
}

void TCustomForm::ApplyWindowStyle() {
    FWindow->SetStyle(FBorderStyle, FFormStyle == TFormStyle::fsStayOnTop);
}

// The form's bounds are the outer frame, and the backend knows the frame. Nothing is given to the
// window before it is first shown, when its place is settled: a window that the window manager
// is to place must never have been placed. The window may not take the size asked for (a minimum
// size): the bounds follow it.
void TCustomForm::ApplyFrameGeometry() {
    // While maximised or minimised the window manager owns the geometry.
    if (!FWindow || !FPlaced || (FWindow->IsVisible() && FWindow->State() != TWindowState::wsNormal))
        return;
    FollowGivenClientSize();
    FWindow->SetOuterBounds(BoundsRect(), FPlaceByManager);
    if (FWindow->IsVisible())
        FrameChanged(FWindow->FrameChange());
}

// A client size the program gave holds until it gives an outer size or the user resizes the
// window: the frame around it is whatever the window manager's turns out to be.
void TCustomForm::FollowGivenClientSize() {
    const TPoint around = AroundClient();
    if (FGivenClientWidth >= 0)
        FWidth = FGivenClientWidth + around.X;
    if (FGivenClientHeight >= 0)
        FHeight = FGivenClientHeight + around.Y;
}

void TCustomForm::SetBounds(int left, int top, int width, int height) {
    if (width != FWidth)
        FGivenClientWidth = -1;
    if (height != FHeight)
        FGivenClientHeight = -1;
    TWinControl::SetBounds(left, top, width, height);
}

void TCustomForm::SetClientWidth(int v) {
    SetBounds(FLeft, FTop, v + AroundClient().X, FHeight);
    FGivenClientWidth = v;
}

void TCustomForm::SetClientHeight(int v) {
    SetBounds(FLeft, FTop, FWidth, v + AroundClient().Y);
    FGivenClientHeight = v;
}

void TCustomForm::BoundsChanged() {
    if (FWindowState == TWindowState::wsNormal || !FWindow->IsVisible())
        FRestoredBounds = BoundsRect();
    ApplyFrameGeometry();
    AlignControls();
}

// The window's frame changed. Restored from maximised or minimised, the form goes back to where
// it stood; where the window stands as the program placed it (only its frame is new, or it is on
// its way back), the bounds hold and the window follows them; otherwise the user or the window
// manager moved it, and the bounds follow the window.
void TCustomForm::FrameChanged(TFrameChange how) {
    const TWindowState was = FWindowState;
    FWindowState = FWindow->State();
    if (FWindowState == TWindowState::wsNormal && was != TWindowState::wsNormal)
        ReturnToRestoredBounds();
    if (how == TFrameChange::fcAsPlaced) {
        ApplyFrameGeometry();
        AlignControls();
        Invalidate();
        return;
    }
    TakeFrame();
}

void TCustomForm::ReturnToRestoredBounds() {
    FLeft = FRestoredBounds.Left;
    FTop = FRestoredBounds.Top;
    FWidth = FRestoredBounds.Width();
    FHeight = FRestoredBounds.Height();
}

void TCustomForm::TakeFrame() {
    const bool normal = FWindowState == TWindowState::wsNormal;
    const TRect frame = FWindow->OuterBounds();
    const bool resized = frame.Width() != FWidth || frame.Height() != FHeight;
    if (normal && resized)
        FGivenClientWidth = FGivenClientHeight = -1;
    FLeft = frame.Left;
    FTop = frame.Top;
    FWidth = frame.Width();
    FHeight = frame.Height();
    if (normal)
        FRestoredBounds = BoundsRect();
    AlignControls();
    Invalidate();
    if (resized && OnResize)
        OnResize(this);
}

// Before the window is shown its layout has not run, so the client size is worked out
// from the frame and the menu bar's height.
int TCustomForm::ClientWidth() const {
    if (!FWindow)
        return FWidth;
    if (FWindow->IsVisible())
        return FWindow->ClientSize().X;
    return FGivenClientWidth >= 0 ? FGivenClientWidth : FWidth - AroundClient().X;
}

int TCustomForm::ClientHeight() const {
    if (!FWindow)
        return FHeight;
    if (FWindow->IsVisible())
        return FWindow->ClientSize().Y;
    return FGivenClientHeight >= 0 ? FGivenClientHeight : FHeight - AroundClient().Y;
}

TPoint TCustomForm::AroundClient() const {
    if (!FWindow)
        return {0, 0};
    const TMargins frame = FWindow->FrameMargins();
    return {frame.Left + frame.Right, frame.Top + frame.Bottom + FWindow->MenuBarHeight()};
}

// Shown normal, the window goes back to where the form stood, which it is told first: showing it
// normal reports the geometry that the window manager has at that moment.
void TCustomForm::SetWindowState(TWindowState value) {
    if (!StoreChanged(FWindowState, value) || !FWindow->IsVisible())
        return;
    if (value == TWindowState::wsNormal)
        ReturnToRestoredBounds();
    FWindow->Show(value);
    if (value == TWindowState::wsNormal)
        ApplyFrameGeometry();
}

void TCustomForm::SetBorderStyle(TFormBorderStyle value) {
    if (!StoreChanged(FBorderStyle, value))
        return;
    ApplyWindowStyle();
}

void TCustomForm::SetFormStyle(TFormStyle value) {
    if (!StoreChanged(FFormStyle, value))
        return;
    ApplyWindowStyle();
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
    FWindow->SetMinimumOuterSize({std::max(0, width), std::max(0, height)});
}

bool TCustomForm::Active() const {
    return FWindow->IsActive();
}

void TCustomForm::TextChanged() {
    FWindow->SetCaption(Caption());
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
        FWindow->SetVisible(false);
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
    FWindow->Show(FWindowState);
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
    CoreBackend().Post([self = TRef<TCustomForm>(this)] {
        if (!self || self->Visible())
            return;
        self->DestroyChildHandles();
        self->FWindow->ReleaseWindow();
    });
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
    FWindow->Activate();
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
            if (FWindow)
                FWindow->MenuChanged(change, item);
        };
    }
    ApplyMenu();
}

void TCustomForm::ApplyMenu() {
    if (!FWindow || IsDestroying())
        return;
    FWindow->SetMenu(FMenu);
}

TCustomForm* GetParentForm(const TControl* control) {
    while (control && !dynamic_cast<const TCustomForm*>(control))
        control = control->Parent();
    return const_cast<TCustomForm*>(dynamic_cast<const TCustomForm*>(control));
}

} // namespace ui

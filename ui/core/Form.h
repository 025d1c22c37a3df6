#pragma once
// A top-level window. Left, Top, Width and Height are its outer frame on the screen;
// ClientWidth and ClientHeight the area below its menu bar, where its children live.

#include "ui/core/FormTypes.h"
#include "ui/core/HandlerTable.h"
#include "ui/core/WinControl.h"

#include <any>
#include <functional>
#include <memory>
#include <string>

namespace ui {

class TMainMenu;

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

class TCustomForm : public TWinControl {
public:
    explicit TCustomForm(TComponent* AOwner);
    ~TCustomForm() override;
    UI_CLASS(TCustomForm, TWinControl)

    int ClientWidth() const override;
    int ClientHeight() const override;
    // A client size given holds until an outer size is given or the user resizes the window:
    // the outer size follows it, whatever frame the window manager puts around the window.
    void SetClientWidth(int v) override;
    void SetClientHeight(int v) override;
    void SetBounds(int left, int top, int width, int height) override;

    TWindowState WindowState() const { return FWindowState; }
    void SetWindowState(TWindowState value);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition value) { FPosition = value; }
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle value);
    TFormStyle FormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle value);
    // Stored and kept, but nothing reads it: the layer never scales a form's places and sizes
    // for the screen's text size, which is what the programs' forms ask with Scaled = False.
    bool Scaled() const { return FScaled; }
    void SetScaled(bool value) { FScaled = value; }
    // Makes the client area exactly as large as what its visible controls cover, after moving
    // the controls so that what they cover starts at its top-left corner. Later resizing is free.
    void FitClientToControls();
    // The smallest outer size the user can give the window; 0 is no limit.
    void SetMinSize(int width, int height);
    // A form of which a program keeps many, hidden and shown again, gives its windows back while
    // it is hidden (the window system's and its controls'), and makes them anew from what its
    // controls hold when shown again: a hidden window costs memory, and every window the
    // application has weighs on each change of the active one.
    void SetReleaseWindowWhenHidden(bool value) { FReleaseWindowWhenHidden = value; }
    TMainMenu* Menu() const { return FMenu; }
    void SetMenu(TMainMenu* menu);
    bool Active() const;
    // The control that has, or last had, the focus within this form.
    TWinControl* ActiveControl() const { return FActiveControl.Get(); }

    void Show();
    void Hide() { SetVisible(false); }
    // Asks OnClose what to do: hide (the default), nothing, or destroy. Closing the main
    // form ends the program.
    void Close();
    // Brings the window to the front and gives it the keyboard focus.
    void BringToFront();

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TCloseEvent OnClose;

    // The main form is the program's window, the others its dialogs; named by the caption.
    TAccessibleRole AccessibleRole() const override;

    // The handlers a stored form can bind by name, registered by the form class.
    const std::any* FindHandler(const std::string& name) const { return FHandlers.Find(name); }
    // Fires OnCreate; ReadForm calls it once the form's stored definition is read.
    virtual void DoCreate();

protected:
    // Registers a method that the stored form may bind to an event by name.
    template <class C, class R, class... Args>
    void RegisterHandler(const std::string& name, R (C::*method)(Args...)) {
        FHandlers.Add(name, static_cast<C*>(this), method);
    }
    // Registers a notification handler that is not a method of the form, such as one that a
    // part of the form's make-up supplies.
    void RegisterHandler(const std::string& name, TNotifyEvent handler) {
        FHandlers.Add(name, std::move(handler));
    }

    std::unique_ptr<TNativeWindow> CreateWindowHandle(TNativeWindow* parent) override;
    void ApplyHandle() override;
    void BoundsChanged() override;
    void VisibleChanged() override;
    void TextChanged() override;
    std::string DefaultAccessibleName() const override;
    void FocusMovedTo(TWinControl* control) override;
    virtual void Activate();
    virtual void Deactivate();

private:
    // What the window reports.
    void FrameChanged(TFrameChange how) override;
    void ActivationChanged(bool active) override;
    void CloseRequested() override;
    void ShownChanged(bool shown) override;
    // Sends WM_ACTIVATE, then fires OnActivate or OnDeactivate.
    void NotifyActivation(bool active);

    // What the outer size holds besides the client area: the frame and the menu bar.
    TPoint AroundClient() const;
    void ApplyFrameGeometry();
    void FollowGivenClientSize();
    // The bounds follow where the window stands now; or go back to where the form stood in the
    // normal state.
    void TakeFrame();
    void ReturnToRestoredBounds();
    void PlaceOnFirstShow();
    void ApplyMenu();
    void ApplyWindowStyle();
    void ReleaseWindowLater();
    void AimFocus();

    TFormWindow* FWindow = nullptr; // the handle, as the form's window
    // A menu that is destroyed leaves the menu bar.
    TRef<TMainMenu> FMenu{[this] {
        ApplyMenu();
    }};
    TWindowState FWindowState = TWindowState::wsNormal;
    TPosition FPosition = TPosition::poDesigned;
    TFormBorderStyle FBorderStyle = TFormBorderStyle::bsSizeable;
    TFormStyle FFormStyle = TFormStyle::fsNormal;
    bool FScaled = true;
    bool FReleaseWindowWhenHidden = false;
    bool FPlaced = false;         // shown once, so its place is settled
    bool FPlaceByManager = false; // the window manager places it when it is first shown

    int FGivenClientWidth = -1, FGivenClientHeight = -1; // -1: none given
    TRect FRestoredBounds; // the outer frame in the normal state, kept while maximised
    TRef<TWinControl> FActiveControl;
    THandlerTable FHandlers;
};

class TForm : public TCustomForm {
public:
    using TCustomForm::TCustomForm;
    UI_CLASS(TForm, TCustomForm)
};

// The form that contains the control, or nullptr.
TCustomForm* GetParentForm(const TControl* control);

} // namespace ui

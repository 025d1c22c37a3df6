#pragma once
// A window of the system's as the native window of a control: the window that the control paints
// itself (Surface), a form's (FormWindow), or one of the system's controls subclassed to stand for a
// control. It reports the focus and the pointer to the control's peer, and moves the focus along the
// tab order that the layer sets on the top-level window: the layer keeps its own order, so Tab is
// handled here, in the window that has the focus, not by a dialog manager.

#include "ui/core/NativeWindow.h"
#include "ui/core/WindowPeer.h"
#include "ui/win32/Window.h"

#include <vector>

namespace ui::win32 {

// Sent to a top-level window that is not active, with the window in it (WPARAM) that is to have the
// focus once the top-level window is activated.
constexpr UINT WM_FOCUSONACTIVATION = WM_APP + 2;

class NativeWindow : public Window, public virtual TNativeWindow {
public:
    // takesFocus: the window takes the focus by itself, as its class made it (an edit field).
    NativeWindow(TWindowPeer& peer, bool takesFocus);

    TWindowPeer& Peer() const { return FPeer; }
    TFocusPolicy FocusPolicy() const { return FPolicy; }
    // The handle that child windows go into: a released form's is made anew.
    virtual HWND ClientHwnd() { return Hwnd(); }

    void SetBounds(const TRect& bounds) override;
    void SetVisible(bool visible) override;
    bool IsVisible() const override;
    void SetEnabled(bool enabled) override;
    void SetFont(const TFont& font, bool followsParent) override;
    void SetParent(TNativeWindow* parent) override;
    void Raise() override;
    void Lower() override;
    TPoint ClientToScreen(TPoint p) const override;
    bool TakesFocusByItself() const override { return FTakesFocus; }
    void SetFocusPolicy(TFocusPolicy policy) override;
    bool HasFocus() const override;
    void SetFocus() override;
    void SetTabChain(const std::vector<TNativeWindow*>& chain) override;
    void Invalidate(const TRect& r) override;
    void InvalidateAll() override;
    void Update() override;
    void SetAccessibleText(const std::string& name, const std::string& description) override;
    void Announce(TAccessibleChange change) override;

protected:
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // The font the platform draws the window's text in. The graphics service makes the system's
    // fonts; a window of a system control sends it WM_SETFONT here, and a window that the layer
    // paints draws its text itself and needs none.
    virtual void ApplyFont(const TFont&) {}
    // The top-level window keeps the tab order of the windows in it.
    const std::vector<HWND>& TabChain() const { return FTabChain; }

private:
    // Tab or Shift+Tab in this window: the control's own stops first, then the next window.
    void Tab(bool forward);
    // The next window after this one in the top-level window's tab order that Tab can go to.
    HWND NextTabStop(bool forward) const;
    void PointerMoved(LPARAM lParam);

    TWindowPeer& FPeer;
    bool FTakesFocus;
    TFocusPolicy FPolicy = TFocusPolicy::fpNone;
    bool FTrackingPointer = false; // WM_MOUSELEAVE is asked for
    std::vector<HWND> FTabChain;
};

// The window of a native window the backend made, and the one its children go into.
NativeWindow* NativeOf(TNativeWindow* window);
HWND ClientHwndOf(TNativeWindow* window);
// The focus moves to the window, by Tab, by Shift+Tab, or otherwise, as its WM_SETFOCUS tells.
void FocusBy(HWND hwnd, TFocusWay way);
// The keys held with a key or a mouse message (its WPARAM for the mouse's).
TShiftState KeyShift();
TShiftState MouseShift(WPARAM wParam);

} // namespace ui::win32

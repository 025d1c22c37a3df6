#pragma once
// A control with a window of its own, which holds child controls. A windowed control paints
// itself, then its graphic children in child order, once per paint, clipped to the area being
// painted, into the pixels that the window puts on screen, so that a graphic control reads back
// what its parent painted beneath it. Its window (its handle) is the platform's, which the
// backend makes; it reaches the control only through its TWindowPeer side.

#include "ui/core/Control.h"
#include "ui/core/NativeWindow.h"
#include "ui/core/TabList.h"
#include "ui/core/WindowPeer.h"
#include "ui/graphics/Canvas.h"

#include <memory>
#include <vector>

namespace ui {

class TBitmap;

class TWinControl : public TControl, private TWindowPeer {
public:
    explicit TWinControl(TComponent* AOwner);
    // Destroys the child controls, whoever owns them, then the window.
    ~TWinControl() override;
    UI_CLASS(TWinControl, TControl)

    int ControlCount() const { return static_cast<int>(FControls.size()); }
    TControl* Controls(int index) const;
    // Called by TControl::SetParent.
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    void SetChildOrder(TControl* control, int order);
    // The topmost visible graphic child at p (client coordinates), or nullptr.
    TControl* ControlAtPos(TPoint p, bool allowDisabled = false) const;

    // Repaints the area of the window later; Update paints what is pending in the window
    // at once, and Repaint paints the whole control at once.
    void InvalidateRect(const TRect& r);
    void Invalidate() override;
    void Update();
    void Repaint() override;
    // Places the children aligned to an edge or the client area, and moves or stretches the
    // others as their anchors ask.
    void AlignControls();
    // The application's palette changed: the control and the windowed controls inside it give
    // the new system colours to what Qt draws for them, and repaint.
    void SystemColorsChanged();

    TCanvas* Canvas() const { return FCanvas.get(); }
    // Paints the control's area as its window shows it beneath the graphic children, whatever
    // part of the window is being painted now, into bitmap, whose top-left pixel is area's
    // top-left corner (client coordinates). Not from the control's own Paint.
    void PaintBackground(TBitmap& bitmap, const TRect& area);
    // Whether the control is marked opaque: it covers its whole area when painting.
    bool Opaque() const { return ControlStyle().Contains(TControlStyleKind::csOpaque); }

    bool Focused() const;
    virtual bool CanFocus() const;
    void SetFocus();
    // The place among the parent's windowed children that Tab visits them in, from 0; they
    // come in creation order unless one is given another place, which moves the others along.
    // A stored form's places are taken once it is read, whatever order they come in.
    int TabOrder() const;
    void SetTabOrder(int value);
    void Loaded() override;
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool value);
    // The first control inside this one, in tab order and depth first, that Tab would focus: a
    // tab stop that can take the focus; nullptr when there is none.
    TWinControl* FirstTabStop() const { return FTabList.FirstTabStop(); }
    // The windowed children in tab order.
    const TTabList& TabList() const { return FTabList; }
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

    TPoint ClientToScreen(TPoint p) const override;

    // Focusable with a tab stop, and focused.
    TAccessibleStates AccessibleStates() const override;
    TAccessibleChild AccessibleNode() override { return {FHandle.get(), nullptr}; }
    // The window speaks, or, for a window that keeps its toolkit interface, is given the new
    // name and description; the children named after this control follow it.
    void AccessibleChanged(TAccessibleChange change) override;

    // Layer internals: the window, made when the control reaches a window (CreateHandle), and the
    // window into which the windows of child controls go.
    bool HandleAllocated() const { return FHandle != nullptr; }
    TNativeWindow* Handle() const { return FHandle.get(); }
    TNativeWindow* ClientHandle() const { return FHandle ? &FHandle->Client() : nullptr; }
    void CreateHandle();

protected:
    // Paints the control's own area on Canvas, after the layer has erased it with Color
    // unless the control is marked opaque.
    virtual void Paint();
    // Makes the window in the parent's client window (nullptr: a top-level one), which reports to
    // Peer(); the default is a window that the control paints itself.
    virtual std::unique_ptr<TNativeWindow> CreateWindowHandle(TNativeWindow* parent);
    // Gives the window what the control holds, after it is made or moved to another parent.
    virtual void ApplyHandle();
    // The window is about to go (DestroyHandle): a control keeps what only the window holds,
    // for the next one to show.
    virtual void WindowGoing() {}
    // Gives up the window of the control and of its windowed children; CreateHandle makes them
    // anew from what the controls hold.
    void DestroyHandle();
    void CreateChildHandles();
    void DestroyChildHandles();
    // Destroys the child controls, whoever owns them, last first. The destructor does; a
    // control whose children use what it holds does it in its own destructor, first.
    void DestroyControls();
    // The side of the control that its windows report to.
    TWindowPeer* Peer() { return this; }
    // The window that the control paints itself has been shown.
    void WindowShown() override {}

    // The keyboard, while the window has the focus: a key pressed (a control that uses it sets
    // Key to 0); Tab or Shift+Tab (forward false), answered true by a control that moves the
    // focus among parts of its own rather than letting it go on; the window taking the focus,
    // and how, and losing it. A control that overrides FocusIn calls it: it tells the form.
    void KeyDown(uint16_t& Key, TShiftState Shift) override;
    bool TabInside(bool forward) override;
    void FocusIn(TFocusWay way) override;
    void FocusOut() override;

    // Fire OnEnter and OnExit; the focus tracking of the form calls them.
    virtual void DoEnter();
    virtual void DoExit();
    // The focus moved to control, inside this one; the form that holds both tracks it.
    virtual void FocusMovedTo(TWinControl* control);
    // The focus moved from left to entered (either may be nullptr), both inside this control:
    // the controls it left fire OnExit, innermost first, then those it entered fire OnEnter,
    // outermost first. A control that holds both fires neither.
    void FireEnterAndExit(TWinControl* left, TWinControl* entered);

    // Gives the window's widgets the focus chain of the tab orders, from this control down.
    void ApplyTabChain();

    void BoundsChanged() override;
    void VisibleChanged() override;
    void EnabledChanged() override;
    void FontChanged() override;
    void ColorChanged() override;
    void ParentChanged() override;

private:
    void PaintWindow(TPixelBuffer& target, const TRegion& region) override;
    TOverlayArea GraphicChildrenArea(const TRect& area) const override;
    void PaintGraphicChildren(TPixelBuffer& target, const TRegion& region) override;
    void PointerOver(TPoint p) override;
    void PointerLeft() override;
    void MouseInput(uint32_t msg, TShiftState shift, TPoint p) override;
    std::vector<TAccessibleChild> AccessibleChildren() const override;

    // Erases the region unless the control is opaque, then runs Paint, into target.
    void PaintOwnArea(TPixelBuffer& target, const TRegion& region);
    void ApplyGeometry();
    void ApplyFocusPolicy();
    void ApplyFont();
    void ApplyAccessibleText();
    // The visible graphic children whose painting falls to this control.
    bool PaintsChild(const TControl* child) const;

    void MoveInTabList(TWinControl* child, int order);
    void TabListChanged();

    std::vector<TControl*> FControls;
    TTabList FTabList;
    std::unique_ptr<TNativeWindow> FHandle;
    std::unique_ptr<TCanvas> FCanvas;
    int FTabOrder = -1; // asked for before there is a parent to take it, or while loading
    bool FTabStop = false;
    bool FAligning = false;
    bool FWindowTakesFocus = false; // the window made for it takes the focus by itself
};

} // namespace ui

#pragma once
// A visual component: a place and size within its parent, visibility, colour and font,
// mouse input, and the message dispatch that every control shares.

#include "ui/base/Messages.h"
#include "ui/core/AccessiblePeer.h"
#include "ui/core/Component.h"
#include "ui/graphics/GraphicsObjects.h"

#include <memory>
#include <string>

namespace ui {

class TWinControl;

// How the layer treats a control: with csClickEvents a press and release of the left button
// inside it is a click; with csOpaque it paints every pixel of its area, so nothing is erased
// beneath it first.
enum class TControlStyleKind { csClickEvents, csOpaque };
using TControlStyle = TSet<TControlStyleKind>;

// The coordinates the layer supports: those of a window system, 16 bits with a sign. A control
// lies within them and its size within their positive half, so that its edges (left plus
// width) and the sums the layer makes of them stay far inside an int.
constexpr int MinCoordinate = -32768;
constexpr int MaxCoordinate = 32767;

class TControl : public TComponent, private TAccessiblePeer {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;
    UI_CLASS(TControl, TComponent)

    TWinControl* Parent() const { return FParent; }
    // Moves the control into another windowed control (or out of any, with nullptr).
    virtual void SetParent(TWinControl* parent);
    void SetParentComponent(TComponent* parent) override;

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int v) { SetBounds(v, FTop, FWidth, FHeight); }
    void SetTop(int v) { SetBounds(FLeft, v, FWidth, FHeight); }
    void SetWidth(int v) { SetBounds(FLeft, FTop, v, FHeight); }
    void SetHeight(int v) { SetBounds(FLeft, FTop, FWidth, v); }
    // With AutoSize on, CanAutoSize may change the size asked for. A place or size beyond the
    // supported coordinates is taken as the nearest one they hold.
    virtual void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
    virtual int ClientWidth() const { return FWidth; }
    virtual int ClientHeight() const { return FHeight; }
    TRect ClientRect() const { return Rect(0, 0, ClientWidth(), ClientHeight()); }
    virtual void SetClientWidth(int v) { SetWidth(FWidth - ClientWidth() + v); }
    virtual void SetClientHeight(int v) { SetHeight(FHeight - ClientHeight() + v); }

    bool AutoSize() const { return FAutoSize; }
    virtual void SetAutoSize(bool value);
    // Asked whenever the control may resize itself while AutoSize is on; true accepts the
    // (possibly changed) size.
    virtual bool CanAutoSize(int& newWidth, int& newHeight);

    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible, and so are all its parents.
    bool Showing() const;
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);

    TColor Color() const { return FColor; }
    void SetColor(TColor value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool value);
    TFont* Font() const { return FFont.get(); }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool value);

    const std::string& Caption() const { return FText; }
    void SetCaption(const std::string& value);
    const std::string& Text() const { return FText; }
    void SetText(const std::string& value) { SetCaption(value); }
    const std::string& Hint() const { return FHint; }
    // The hint is also what the control says of itself unless AccessibleDescription is given.
    void SetHint(const std::string& value);
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool value) { FShowHint = value; }
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool value) { FParentShowHint = value; }

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign value);
    // The edges of the parent's client area that the control keeps its distance to when the
    // parent is resized: both of a pair stretch it, one moves it along, neither keeps its
    // centre at the same proportion of the parent's size. Measured from where the control
    // was last placed other than by its anchors.
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors value);
    // Layer internals: the parent's client area now has this size.
    void FollowAnchors(int parentWidth, int parentHeight);
    // The parent has laid out its children, as it does whenever its size changes; the control
    // may place itself anew.
    virtual void ParentResized() {}
    TControlStyle ControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle value) { FControlStyle = value; }

    // Asks for a repaint later; Repaint paints at once.
    virtual void Invalidate();
    virtual void Repaint();
    void BringToFront();
    void SendToBack();

    // Delivers a message at once and returns its result.
    intptr_t Perform(uint32_t msg, intptr_t wParam = 0, intptr_t lParam = 0);
    // Every message to the control passes through here; overrides handle their numbers
    // and hand the rest to the base.
    virtual void WndProc(TMessage& message);

    virtual TPoint ClientToScreen(TPoint p) const;
    TPoint ScreenToClient(TPoint p) const;

    // Fires OnClick.
    virtual void Click();
    virtual void DblClick();

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TNotifyEvent OnResize;

    // The parent's font or colour changed; a control that follows its parent takes it over.
    void ParentFontChanged();
    void ParentColorChanged();

    // What the control is to assistive technology (a screen reader, a magnifier).
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::arPane; }
    // AccessibleName when given, else the caption of the label that stands for the control,
    // else what the control shows as its caption, else, for a control without a caption of its
    // own (a list, a slider), the name of the group it sits in.
    std::string AccessibleName() const override;
    void SetAccessibleName(const std::string& value);
    // The AccessibleName given, empty when none is.
    const std::string& GivenAccessibleName() const { return FAccessibleName; }
    // AccessibleDescription when given, else the hint.
    std::string AccessibleDescription() const override;
    void SetAccessibleDescription(const std::string& value);
    // Hidden (itself or a parent) and disabled; a control adds what it knows of itself.
    TAccessibleStates AccessibleStates() const override;
    // The label that names the control, or the group whose name it takes.
    std::optional<TAccessibleChild> AccessibleLabelledBy() const override;
    // The label whose caption names the control; set by the label.
    TControl* AccessibleLabel() const { return FAccessibleLabel; }
    void SetAccessibleLabel(TControl* label);
    // The parts of the control that are no controls of their own (rows of a drawn table).
    int AccessibleItemCount() const override { return 0; }
    TAccessibleItem AccessibleItem(int) const override { return {}; }
    // Whether assistive technology may press the control, and the press: what a click does.
    bool AccessiblePressable() const override { return false; }
    void AccessiblePress() override {}
    // The quantity the control sets, in the units the user reads, and setting it as the user does.
    std::optional<TAccessibleValue> AccessibleValue() const override { return std::nullopt; }
    void SetAccessibleValue(double) override {}

    // Whether the control takes its name from the group it sits in.
    bool NamedByGroup() const;
    // Tells assistive technology what changed, if it listens: about the control, or the name
    // of one of its items.
    virtual void AccessibleChanged(TAccessibleChange change);
    void AccessibleItemChanged(int index);

    // Layer internals: the side of the control that the backend reads, and the control's node in
    // the accessible tree.
    TAccessiblePeer* AccessibleSide() { return this; }
    virtual TAccessibleChild AccessibleNode() { return {nullptr, this}; }

protected:
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    // CM_MOUSEENTER and CM_MOUSELEAVE: fire the events for the control that the pointer
    // entered or left (LParam 0), then pass the message on to the parent with LParam
    // naming that control.
    virtual void CMMouseEnter(TMessage& message);
    virtual void CMMouseLeave(TMessage& message);

    // Hooks for the changes a windowed control mirrors on its window.
    virtual void BoundsChanged() {}
    virtual void VisibleChanged();
    virtual void EnabledChanged() {}
    virtual void TextChanged() {}
    virtual void FontChanged();
    virtual void ColorChanged();
    virtual void ParentChanged() {}
    // The caption a control shows as its name, spoken; none by default.
    virtual std::string DefaultAccessibleName() const { return {}; }

    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;

private:
    TObject& AccessibleObject() override { return *this; }
    TRect AccessibleBounds() const override;
    std::vector<TAccessibleChild> AccessibleChildren() const override { return {}; }
    TNativeWindow* AccessibleParentWindow() const override;

    void RememberAnchorOrigin();
    void PassToParent(TMessage& message);
    void FireMouseEvent(const TMessage& message);

    TWinControl* FParent = nullptr;
    bool FAutoSize = false;
    bool FVisible = true;
    bool FEnabled = true;
    TColor FColor = clWindow;
    bool FParentColor = false;
    std::unique_ptr<TFont> FFont;
    bool FParentFont = true;
    bool FFollowingParentFont = false;
    std::string FText;
    std::string FHint;
    std::string FAccessibleName;
    std::string FAccessibleDescription;
    TRef<TControl> FAccessibleLabel;
    bool FShowHint = false;
    bool FParentShowHint = true;
    TAlign FAlign = TAlign::alNone;
    TAnchors FAnchors{TAnchorKind::akLeft, TAnchorKind::akTop};
    // Where the control was last placed other than by its anchors, and the parent's client
    // size then (negative: no parent yet).
    TRect FAnchorOrigin;
    TPoint FAnchorParentSize{-1, -1};
    bool FAnchoring = false;
    TControlStyle FControlStyle{TControlStyleKind::csClickEvents};
    bool FClicking = false;
};

} // namespace ui

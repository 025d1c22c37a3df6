/*
 * Gives a control its place, look, mouse input and accessible description. Setters store a value
 * and then tell whoever depends on it: a virtual hook for derived classes, the parent that paints
 * and lays out, and the accessibility backend. Geometry goes through SetBounds, which
 * FollowAnchors also uses when the parent is resized. Messages enter by Perform, pass through the
 * virtual WndProc and end in the mouse methods, which fire the event handlers. The parent is not
 * owned and may be null; a control without one keeps its settings but asks for no painting or
 * layout.
 */
#include "ui/core/Control.h"

#include "ui/base/Exception.h"
#include "ui/core/CoreBackend.h"
#include "ui/core/WinControl.h"

#include <algorithm>

namespace ui {

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), FFont(std::make_unique<TFont>()) {
    // A change made through Font() makes the font the control's own and ends ParentFont.
    // ParentFontChanged raises FFollowingParentFont around its copy, so that taking over the
    // parent's font does not count as such a change.
    FFont->OnChange = [this](TObject*) {
        if (!FFollowingParentFont)
            FParentFont = false;
        FontChanged();
    };
}

TControl::~TControl() {
    // The derived parts are already gone here, so virtual calls that reach this control run
    // TControl's versions. The owner is left only later, in the destructor of TComponent.
    if (FParent)
        FParent->RemoveControl(this);
    if (CoreBackendInstalled())
        CoreBackend().ForgetGraphic(*this);
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == FParent)
        return;
    if (parent == this)
        throw EInvalidOperation("A control cannot be its own parent");
    if (FParent)
        FParent->RemoveControl(this);
    // Stays null until InsertControl has returned, so if that throws, the control does not point
    // at a parent that failed to take it.
    FParent = nullptr;
    if (parent)
        parent->InsertControl(this);
    FParent = parent;
    if (FParent) {
        ParentFontChanged();
        ParentColorChanged();
    }
    // Anchor distances measured in the old parent mean nothing in the new one, so they are taken
    // afresh once FParent is set.
    RememberAnchorOrigin();
    ParentChanged();
    // A control named after its group now sits in another.
    AccessibleChanged(TAccessibleChange::acName);
}

void TControl::SetParentComponent(TComponent* parent) {
    // A parent that is not a windowed control is ignored, and the control keeps the parent it has.
    if (auto* win = dynamic_cast<TWinControl*>(parent))
        SetParent(win);
}

// While a stored form loads, the stored size holds: AutoSize may come after it, and the
// caption that it would fit, and Loaded fits the control once all are read.
void TControl::SetBounds(int left, int top, int width, int height) {
    if (FAutoSize && !IsLoading())
        CanAutoSize(width, height);
    // Clamping comes after CanAutoSize, so a size it changed is limited too, and before the
    // comparison: a width of -5 becomes 0, and nothing happens if the width was 0 already. With
    // both left and width at 32767 the right edge is 65534, far inside an int.
    left = std::clamp(left, MinCoordinate, MaxCoordinate);
    top = std::clamp(top, MinCoordinate, MaxCoordinate);
    width = std::clamp(width, 0, MaxCoordinate);
    height = std::clamp(height, 0, MaxCoordinate);
    if (left == FLeft && top == FTop && width == FWidth && height == FHeight)
        return;
    const bool resized = width != FWidth || height != FHeight;
    // The old area must be reported while the fields still hold it; Invalidate below reports the
    // new one.
    if (FParent && FVisible)
        FParent->InvalidateRect(BoundsRect());
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    // A move made by the anchors must not become the new origin, or the rounding of each parent
    // resize would add up.
    if (!FAnchoring)
        RememberAnchorOrigin();
    BoundsChanged();
    Invalidate();
    // An aligned control that changes its own size makes room for it beside its siblings.
    if (FAlign != TAlign::alNone && FParent)
        FParent->AlignControls();
    if (resized && OnResize)
        OnResize(this);
}

void TControl::SetAnchors(TAnchors value) {
    FAnchors = value;
    RememberAnchorOrigin();
}

void TControl::RememberAnchorOrigin() {
    // The place and the parent's client size belong together: FollowAnchors works out the change
    // from this pair, so both are stored at the same moment.
    FAnchorOrigin = BoundsRect();
    FAnchorParentSize = FParent ? TPoint{FParent->ClientWidth(), FParent->ClientHeight()} : TPoint{-1, -1};
}

namespace {

// One axis: the start and size of the control for a parent that grew from was to now.
void Follow(bool nearEdge, bool farEdge, int start, int size, int was, int now, int& newStart, int& newSize) {
    newStart = start;
    newSize = size;
    if (nearEdge && farEdge) {
        newSize = size + now - was;
    } else if (farEdge) {
        newStart = start + now - was;
    } else if (!nearEdge && was > 0) {
        // The centre keeps its proportion of the parent's size, rounded to the nearest pixel.
        const int64_t centre = start + size / 2;
        // Adding was before dividing by twice was rounds to nearest. With start 40, size 20 and a
        // parent going from 100 to 151, the centre is 50, (2 * 50 * 151 + 100) / 200 gives 76, and
        // the new start is 66. The 64-bit centre keeps the product from overflowing, and the test
        // for was > 0 prevents a division by zero.
        newStart = static_cast<int>((2 * centre * now + was) / (2 * was)) - size / 2;
    }
}

} // namespace

void TControl::FollowAnchors(int parentWidth, int parentHeight) {
    using enum TAnchorKind;
    // A negative size means that no parent was there when the origin was taken. There is nothing
    // to compare with yet, so the present state becomes the origin and the control stays put.
    if (FAnchorParentSize.X < 0) {
        RememberAnchorOrigin();
        return;
    }
    // Left and top alone keep the place and size whatever the parent does.
    if (FAnchors == TAnchors{akLeft, akTop})
        return;
    const TRect& o = FAnchorOrigin;
    int left, width, top, height;
    // Works from the remembered origin, not from the present bounds, so shrinking the parent and
    // restoring its size brings the control back to where it was.
    Follow(FAnchors.Contains(akLeft), FAnchors.Contains(akRight), o.Left, o.Width(), FAnchorParentSize.X,
           parentWidth, left, width);
    Follow(FAnchors.Contains(akTop), FAnchors.Contains(akBottom), o.Top, o.Height(), FAnchorParentSize.Y,
           parentHeight, top, height);
    FAnchoring = true;
    SetBounds(left, top, width, height);
    FAnchoring = false;
}

void TControl::SetAutoSize(bool value) {
    if (!StoreChanged(FAutoSize, value))
        return;
    // A control without a parent, or one being loaded, sizes itself at its next change.
    if (FAutoSize && FParent && !IsLoading())
        SetBounds(FLeft, FTop, FWidth, FHeight);
}

bool TControl::CanAutoSize(int&, int&) {
    return true;
}

void TControl::SetVisible(bool value) {
    if (value == FVisible)
        return;
    // Invalidate does nothing for a hidden control, so the area has to be reported before FVisible
    // is cleared.
    if (!value)
        Invalidate();
    FVisible = value;
    VisibleChanged();
    if (value)
        Invalidate();
    AccessibleChanged(value ? TAccessibleChange::acShown : TAccessibleChange::acHidden);
}

void TControl::VisibleChanged() {
    if (FParent)
        FParent->InvalidateRect(BoundsRect());
}

bool TControl::Showing() const {
    // The control counts as hidden as soon as one ancestor is, though its own FVisible stays true.
    for (const TControl* c = this; c; c = c->FParent)
        if (!c->FVisible)
            return false;
    return true;
}

void TControl::SetEnabled(bool value) {
    if (!StoreChanged(FEnabled, value))
        return;
    EnabledChanged();
    Invalidate();
    AccessibleChanged(TAccessibleChange::acState);
}

void TControl::SetColor(TColor value) {
    // Cleared before the comparison, so setting even the colour it already has stops the control
    // from following its parent.
    FParentColor = false;
    if (!StoreChanged(FColor, value))
        return;
    ColorChanged();
}

void TControl::SetParentColor(bool value) {
    if (!StoreChanged(FParentColor, value))
        return;
    ParentColorChanged();
}

void TControl::ParentColorChanged() {
    if (FParentColor && FParent && FParent->Color() != FColor) {
        // Written directly, because SetColor would switch ParentColor off.
        FColor = FParent->Color();
        ColorChanged();
    }
}

void TControl::ColorChanged() {
    Invalidate();
}

void TControl::SetParentFont(bool value) {
    if (!StoreChanged(FParentFont, value))
        return;
    ParentFontChanged();
}

void TControl::ParentFontChanged() {
    // Turning ParentFont off ends here too, so the control keeps the font it last took over.
    if (!FParentFont || !FParent)
        return;
    // Following the parent is not the user's own choice of font, so ParentFont stays on.
    FFollowingParentFont = true;
    FFont->Assign(*FParent->Font());
    FFollowingParentFont = false;
}

void TControl::FontChanged() {
    Invalidate();
}

void TControl::SetCaption(const std::string& value) {
    if (!StoreChanged(FText, value))
        return;
    TextChanged();
    Invalidate();
    AccessibleChanged(TAccessibleChange::acName);
}

void TControl::SetHint(const std::string& value) {
    if (!StoreChanged(FHint, value))
        return;
    AccessibleChanged(TAccessibleChange::acDescription);
}

// Accessibility ----------------------------------------------------------------------------

std::string TControl::AccessibleName() const {
    if (!FAccessibleName.empty())
        return FAccessibleName;
    // A label decides the name even when its caption is empty; neither the control's own caption
    // nor the group is asked then.
    if (FAccessibleLabel)
        return SpokenCaption(FAccessibleLabel->Caption());
    if (std::string own = DefaultAccessibleName(); !own.empty())
        return own;
    // The group may itself be named by a group around it, so the search can climb several levels.
    return NamedByGroup() ? FParent->AccessibleName() : std::string();
}

bool TControl::NamedByGroup() const {
    // Repeats the order of AccessibleName: the group counts only when the given name, the label
    // and the control's own caption all yield nothing. A change to one of the two must be made in
    // the other, or AccessibleLabelledBy would point at a group that did not supply the name.
    return FAccessibleName.empty() && !FAccessibleLabel && DefaultAccessibleName().empty() && FParent &&
           FParent->AccessibleRole() == TAccessibleRole::arGrouping;
}

void TControl::SetAccessibleName(const std::string& value) {
    if (!StoreChanged(FAccessibleName, value))
        return;
    AccessibleChanged(TAccessibleChange::acName);
}

std::string TControl::AccessibleDescription() const {
    return FAccessibleDescription.empty() ? FHint : FAccessibleDescription;
}

void TControl::SetAccessibleDescription(const std::string& value) {
    if (!StoreChanged(FAccessibleDescription, value))
        return;
    AccessibleChanged(TAccessibleChange::acDescription);
}

TAccessibleStates TControl::AccessibleStates() const {
    TAccessibleStates states;
    if (!Showing())
        states.Include(TAccessibleStateKind::asInvisible);
    if (!FEnabled)
        states.Include(TAccessibleStateKind::asDisabled);
    return states;
}

void TControl::SetAccessibleLabel(TControl* label) {
    if (label == FAccessibleLabel)
        return;
    FAccessibleLabel = label;
    AccessibleChanged(TAccessibleChange::acName);
}

std::optional<TAccessibleChild> TControl::AccessibleLabelledBy() const {
    if (FAccessibleLabel)
        return FAccessibleLabel->AccessibleNode();
    if (NamedByGroup())
        return FParent->AccessibleNode();
    return std::nullopt;
}

TRect TControl::AccessibleBounds() const {
    // ClientToScreen is virtual, so an override that places the client area elsewhere shifts this
    // rectangle as well.
    const TPoint origin = ClientToScreen({0, 0});
    return Bounds(origin.X, origin.Y, FWidth, FHeight);
}

TNativeWindow* TControl::AccessibleParentWindow() const {
    return FParent ? FParent->ClientHandle() : nullptr;
}

void TControl::AccessibleItemChanged(int index) {
    if (CoreBackendInstalled())
        CoreBackend().AnnounceGraphicItem(*this, index);
}

// A graphic control speaks through an interface of its own; windowed controls through their window.
void TControl::AccessibleChanged(TAccessibleChange change) {
    if (CoreBackendInstalled())
        CoreBackend().AnnounceGraphic(*this, change);
}

void TControl::SetAlign(TAlign value) {
    if (!StoreChanged(FAlign, value))
        return;
    if (FParent)
        FParent->AlignControls();
}

void TControl::Invalidate() {
    if (FParent && FVisible)
        FParent->InvalidateRect(BoundsRect());
}

void TControl::Repaint() {
    Invalidate();
    if (FParent)
        FParent->Update();
}

void TControl::BringToFront() {
    // The last child is in front and index 0 is at the back.
    if (FParent)
        FParent->SetChildOrder(this, FParent->ControlCount() - 1);
}

void TControl::SendToBack() {
    if (FParent)
        FParent->SetChildOrder(this, 0);
}

intptr_t TControl::Perform(uint32_t msg, intptr_t wParam, intptr_t lParam) {
    // Result starts at 0, which is what the caller gets for a message that nobody answers.
    TMessage message{msg, wParam, lParam, 0};
    WndProc(message);
    return message.Result;
}

void TControl::WndProc(TMessage& message) {
    switch (message.Msg) {
    case CM_MOUSEENTER:
        CMMouseEnter(message);
        break;
    case CM_MOUSELEAVE:
        CMMouseLeave(message);
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MOUSEMOVE:
        // A disabled control drops buttons and moves, but the enter and leave messages above still
        // reach it and its parents.
        if (FEnabled)
            FireMouseEvent(message);
        break;
    default:
        break;
    }
}

void TControl::FireMouseEvent(const TMessage& message) {
    const int x = MouseX(message.LParam), y = MouseY(message.LParam);
    const TShiftState shift = TShiftState::FromBits(static_cast<uint32_t>(message.WParam));
    // Handlers may destroy the control; the guard then tests false and no further member may be
    // touched.
    TRef<TControl> guard(this);
    switch (message.Msg) {
    case WM_LBUTTONDOWN:
        FClicking = FControlStyle.Contains(TControlStyleKind::csClickEvents);
        MouseDown(TMouseButton::mbLeft, shift, x, y);
        break;
    case WM_LBUTTONDBLCLK:
        // The second press of a double click arms a click as well. Pressing and releasing twice
        // inside the control thus gives Click, DblClick and Click, in that order.
        FClicking = FControlStyle.Contains(TControlStyleKind::csClickEvents);
        DblClick();
        if (guard)
            MouseDown(TMouseButton::mbLeft, shift, x, y);
        break;
    case WM_LBUTTONUP: {
        // Decided before MouseUp, whose handler may resize or destroy the control. A release
        // outside the client area still gives MouseUp but no click.
        const bool click = FClicking && ClientRect().Contains({x, y});
        FClicking = false;
        MouseUp(TMouseButton::mbLeft, shift, x, y);
        if (click && guard)
            Click();
        break;
    }
    case WM_RBUTTONDOWN:
        MouseDown(TMouseButton::mbRight, shift, x, y);
        break;
    case WM_RBUTTONUP:
        MouseUp(TMouseButton::mbRight, shift, x, y);
        break;
    default:
        MouseMove(shift, x, y);
        break;
    }
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseDown)
        OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
    if (OnMouseMove)
        OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseUp)
        OnMouseUp(this, button, shift, x, y);
}

void TControl::Click() {
    if (OnClick)
        OnClick(this);
}

void TControl::DblClick() {
    if (OnDblClick)
        OnDblClick(this);
}

void TControl::CMMouseEnter(TMessage& message) {
    TRef<TControl> guard(this);
    // LParam is 0 only for the control the pointer itself entered; a parent receiving the message
    // from a child passes it on without firing its own event.
    if (message.LParam == 0 && OnMouseEnter)
        OnMouseEnter(this);
    if (guard)
        PassToParent(message);
}

void TControl::CMMouseLeave(TMessage& message) {
    TRef<TControl> guard(this);
    if (message.LParam == 0 && OnMouseLeave)
        OnMouseLeave(this);
    if (guard)
        PassToParent(message);
}

void TControl::PassToParent(TMessage& message) {
    if (FParent)
        FParent->Perform(message.Msg, message.WParam,
                         message.LParam ? message.LParam : reinterpret_cast<intptr_t>(this));
}

TPoint TControl::ClientToScreen(TPoint p) const {
    // Each level adds its own place and hands the point up. A point (3, 4) in a control at (10,
    // 20) becomes (13, 24) in its parent.
    p = {p.X + FLeft, p.Y + FTop};
    return FParent ? FParent->ClientToScreen(p) : p;
}

TPoint TControl::ScreenToClient(TPoint p) const {
    // Subtracting the screen position of the control's origin undoes ClientToScreen as long as
    // that only shifts points.
    const TPoint origin = ClientToScreen({0, 0});
    return {p.X - origin.X, p.Y - origin.Y};
}

} // namespace ui

#include "ui/core/WinControl.h"

#include "ui/base/Exception.h"
#include "ui/core/Alignment.h"
#include "ui/core/CoreBackend.h"
#include "ui/core/GraphicControl.h"
#include "ui/core/Screen.h"
#include "ui/graphics/Bitmap.h"

#include <algorithm>

namespace ui {

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner), FCanvas(std::make_unique<TCanvas>()) {}

TWinControl::~TWinControl() {
    DestroyControls();
    DestroyHandle();
}

void TWinControl::DestroyControls() {
    while (!FControls.empty()) {
        TControl* child = FControls.back();
        delete child; // its destructor removes it from FControls and from its owner
    }
}

TControl* TWinControl::Controls(int index) const {
    if (index < 0 || index >= ControlCount())
        throw EListError("Control index out of bounds (" + std::to_string(index) + ")");
    return FControls[static_cast<size_t>(index)];
}

void TWinControl::InsertControl(TControl* control) {
    FControls.push_back(control);
    if (auto* win = dynamic_cast<TWinControl*>(control)) {
        FTabList.Add(win);
        TabListChanged();
    }
    if (control->Align() != TAlign::alNone)
        AlignControls();
    InvalidateRect(control->BoundsRect());
}

void TWinControl::RemoveControl(TControl* control) {
    const auto it = std::ranges::find(FControls, control);
    if (it == FControls.end())
        return;
    InvalidateRect(control->BoundsRect());
    FControls.erase(it);
    if (auto* win = dynamic_cast<TWinControl*>(control))
        FTabList.Remove(win);
}

void TWinControl::SetChildOrder(TControl* control, int order) {
    const auto it = std::ranges::find(FControls, control);
    if (it == FControls.end())
        return;
    FControls.erase(it);
    order = std::clamp(order, 0, ControlCount());
    FControls.insert(FControls.begin() + order, control);
    if (auto* win = dynamic_cast<TWinControl*>(control); win && win->FHandle) {
        if (order == ControlCount() - 1)
            win->FHandle->Raise();
        else
            win->FHandle->Lower();
    }
    InvalidateRect(control->BoundsRect());
}

TControl* TWinControl::ControlAtPos(TPoint p, bool allowDisabled) const {
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        TControl* c = *it;
        // The place first: a board may hold thousands of circles, and the pointer is over one.
        if (c->BoundsRect().Contains(p) && c->Visible() && (allowDisabled || c->Enabled()) &&
            dynamic_cast<TGraphicControl*>(c))
            return c;
    }
    return nullptr;
}

void TWinControl::CreateHandle() {
    if (FHandle)
        return;
    TNativeWindow* parent = Parent() ? Parent()->ClientHandle() : nullptr;
    if (Parent() && !parent)
        return; // made when the parent makes its own
    FHandle = CreateWindowHandle(parent);
    FWindowTakesFocus = FHandle->TakesFocusByItself();
    ApplyHandle();
    CreateChildHandles();
}

void TWinControl::CreateChildHandles() {
    for (TControl* child : FControls)
        if (auto* win = dynamic_cast<TWinControl*>(child))
            win->CreateHandle();
}

// The windows inside go first, each keeping what only its window holds.
void TWinControl::DestroyHandle() {
    if (!FHandle)
        return;
    DestroyChildHandles();
    WindowGoing();
    FHandle.reset();
}

void TWinControl::DestroyChildHandles() {
    for (TControl* child : FControls)
        if (auto* win = dynamic_cast<TWinControl*>(child))
            win->DestroyHandle();
}

std::unique_ptr<TNativeWindow> TWinControl::CreateWindowHandle(TNativeWindow* parent) {
    return CoreBackend().NewSurface(*Peer(), *AccessibleSide(), parent);
}

void TWinControl::ApplyHandle() {
    ApplyGeometry();
    FHandle->SetEnabled(Enabled());
    ApplyFont();
    ApplyFocusPolicy();
    ApplyAccessibleText();
    FHandle->SetVisible(Visible());
}

void TWinControl::ApplyAccessibleText() {
    if (FHandle)
        FHandle->SetAccessibleText(AccessibleName(), AccessibleDescription());
}

// A window that speaks for the control announces the change; a platform control is given the new
// name and description. The children named after this control follow it.
void TWinControl::AccessibleChanged(TAccessibleChange change) {
    if (!FHandle)
        return;
    ApplyAccessibleText();
    FHandle->Announce(change);
    if (change == TAccessibleChange::acName)
        for (TControl* child : FControls)
            if (child->NamedByGroup())
                child->AccessibleChanged(change);
}

TAccessibleStates TWinControl::AccessibleStates() const {
    TAccessibleStates states = TControl::AccessibleStates();
    if (FTabStop)
        states.Include(TAccessibleStateKind::asFocusable);
    if (Focused())
        states.Include(TAccessibleStateKind::asFocused);
    return states;
}

std::vector<TAccessibleChild> TWinControl::AccessibleChildren() const {
    std::vector<TAccessibleChild> children;
    for (TControl* child : FControls) {
        const TAccessibleChild node = child->AccessibleNode();
        if (child->Visible() && (node.Window || node.Graphic))
            children.push_back(node);
    }
    return children;
}

// A tab stop takes the focus by Tab and by click. Otherwise a window that takes the focus by
// itself (an edit field, a button) still takes it by click, and one that does not (a panel)
// takes it only from the program.
void TWinControl::ApplyFocusPolicy() {
    if (!FHandle)
        return;
    if (FTabStop)
        FHandle->SetFocusPolicy(TFocusPolicy::fpTabAndClick);
    else
        FHandle->SetFocusPolicy(FWindowTakesFocus ? TFocusPolicy::fpClick : TFocusPolicy::fpNone);
}

void TWinControl::ApplyFont() {
    if (FHandle)
        FHandle->SetFont(*Font(), ParentFont());
}

void TWinControl::ApplyGeometry() {
    if (FHandle)
        FHandle->SetBounds(BoundsRect());
}

void TWinControl::BoundsChanged() {
    ApplyGeometry();
    AlignControls();
}

void TWinControl::VisibleChanged() {
    if (FHandle)
        FHandle->SetVisible(Visible());
    TControl::VisibleChanged();
}

void TWinControl::EnabledChanged() {
    if (FHandle)
        FHandle->SetEnabled(Enabled());
}

void TWinControl::FontChanged() {
    ApplyFont();
    for (TControl* child : FControls)
        child->ParentFontChanged();
    Invalidate();
}

void TWinControl::ColorChanged() {
    for (TControl* child : FControls)
        child->ParentColorChanged();
    Invalidate();
}

void TWinControl::SystemColorsChanged() {
    ColorChanged();
    for (TControl* child : FControls)
        if (auto* win = dynamic_cast<TWinControl*>(child))
            win->SystemColorsChanged();
}

void TWinControl::ParentChanged() {
    if (!Parent()) {
        if (FHandle)
            FHandle->SetParent(nullptr);
        return;
    }
    if (!FHandle) {
        CreateHandle();
        return;
    }
    FHandle->SetParent(Parent()->ClientHandle());
    ApplyHandle();
}

// The rectangle is in client coordinates, which are those of the client window (below a
// form's menu bar, say), and that window is the one that paints the graphic children.
void TWinControl::InvalidateRect(const TRect& r) {
    if (FHandle && !r.IsEmpty())
        ClientHandle()->Invalidate(r);
}

void TWinControl::Invalidate() {
    if (FHandle)
        ClientHandle()->InvalidateAll();
}

void TWinControl::Update() {
    if (FHandle)
        FHandle->Update();
}

void TWinControl::Repaint() {
    Invalidate();
    Update();
}

// A control placed here reports its new bounds back, which would align again.
void TWinControl::AlignControls() {
    if (FAligning)
        return;
    FAligning = true;
    struct TDone {
        bool& Flag;
        ~TDone() { Flag = false; }
    } done{FAligning};
    AlignChildren(FControls, ClientRect());
}

void TWinControl::Paint() {}

void TWinControl::PaintWindow(TPixelBuffer& target, const TRegion& region) {
    PaintOwnArea(target, region);
    PaintGraphicChildren(target, region);
}

void TWinControl::PaintBackground(TBitmap& bitmap, const TRect& area) {
    if (TPixelBuffer* pixels = bitmap.Canvas()->Target())
        PaintOwnArea(*pixels, TRegion(area));
}

// The image holds the region's bounds only: a canvas drawing in client coordinates lands at
// their offset, and what lies outside the region is clipped away.
void TWinControl::PaintOwnArea(TPixelBuffer& target, const TRegion& region) {
    const TRect& area = region.Bounds();
    FCanvas->Bind(&target, {area.Left, area.Top}, {0, 0}, region);
    FCanvas->SetColorScheme(SchemeOn(Color()));
    // A control that covers its whole area is not erased first, so it does not flicker.
    if (!Opaque()) {
        FCanvas->Brush()->SetColor(Color());
        FCanvas->Brush()->SetStyle(TBrushStyle::bsSolid);
        FCanvas->FillRect(ClientRect());
    }
    Paint();
    FCanvas->Unbind();
}

bool TWinControl::PaintsChild(const TControl* child) const {
    return child->Visible() && child->Parent() == this && dynamic_cast<const TGraphicControl*>(child);
}

// Only the part where children are keeps a layer, and a layer that one opaque child covers
// needs neither clearing nor blending.
TOverlayArea TWinControl::GraphicChildrenArea(const TRect& area) const {
    TRect united;
    for (const TControl* c : FControls)
        if (const TRect part = IntersectRect(c->BoundsRect(), area); !part.IsEmpty() && PaintsChild(c))
            united = UnionRect(united, part);
    const bool covered = !united.IsEmpty() && std::ranges::any_of(FControls, [&](const TControl* c) {
        return c->ControlStyle().Contains(TControlStyleKind::csOpaque) &&
               IntersectRect(c->BoundsRect(), united) == united && PaintsChild(c);
    });
    return {united, covered};
}

// A child's canvas is the target, moved to the child's origin and clipped to the part of the
// child inside the region, so the child reads back what was painted beneath it and can tell
// from ClipRect which part of it this paint covers. A child that the region does not meet is
// not painted.
void TWinControl::PaintGraphicChildren(TPixelBuffer& target, const TRegion& region) {
    // A child may change the child list while painting (a highlight that enters itself in a
    // menu, say), so walk a copy and skip children that are gone.
    std::vector<TRef<TControl>> children;
    for (TControl* c : FControls)
        if (region.Meets(c->BoundsRect()) && PaintsChild(c))
            children.emplace_back(c);
    const TRect& area = region.Bounds();
    for (auto& guard : children) {
        if (!guard || !PaintsChild(guard.Get()))
            continue;
        auto* graphic = static_cast<TGraphicControl*>(guard.Get());
        const TRect bounds = graphic->BoundsRect();
        const TRegion clip = region.Within(bounds);
        if (clip.IsEmpty())
            continue;
        graphic->Canvas()->Bind(&target, {area.Left, area.Top}, {bounds.Left, bounds.Top}, clip);
        graphic->Canvas()->SetColorScheme(SchemeOn(graphic->Color()));
        graphic->PaintBound();
        if (guard)
            graphic->Canvas()->Unbind();
    }
}

void TWinControl::PointerOver(TPoint p) {
    TControl* child = ControlAtPos(p);
    Screen->Pointer().MovedOver(child ? child : this);
}

void TWinControl::PointerLeft() {
    Screen->Pointer().LeftWindow(this);
}

// Mouse input goes to the control that holds the capture while the left button is down,
// else to the topmost enabled graphic child under the pointer, else to this control, in the
// coordinates of the control that gets it.
void TWinControl::MouseInput(uint32_t msg, TShiftState shift, TPoint p) {
    TPointerTracker& pointer = Screen->Pointer();
    const bool followsCapture = msg == WM_LBUTTONUP || msg == WM_RBUTTONUP || msg == WM_MOUSEMOVE;
    TControl* target = followsCapture ? pointer.Capture() : nullptr;
    if (!target) {
        TControl* child = ControlAtPos(p);
        target = child ? child : this;
    }
    if (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK)
        pointer.SetCapture(target);
    else if (msg == WM_LBUTTONUP)
        pointer.ReleaseCapture();
    const TPoint local = target == this ? p : target->ScreenToClient(ClientToScreen(p));
    target->Perform(msg, static_cast<intptr_t>(shift.Bits()), MakeMousePos(local.X, local.Y));
}

void TWinControl::FocusIn(TFocusWay) {
    FocusMovedTo(this);
}

void TWinControl::FocusOut() {}

void TWinControl::KeyDown(uint16_t&, TShiftState) {}

bool TWinControl::TabInside(bool) {
    return false;
}

void TWinControl::FocusMovedTo(TWinControl* control) {
    if (Parent())
        Parent()->FocusMovedTo(control);
}

void TWinControl::FireEnterAndExit(TWinControl* left, TWinControl* entered) {
    auto chain = [this](TWinControl* c) {
        std::vector<TRef<TWinControl>> result;
        for (; c && c != this; c = c->Parent())
            result.emplace_back(c);
        return result;
    };
    const auto exits = chain(left), enters = chain(entered);
    auto contains = [](const std::vector<TRef<TWinControl>>& v, TWinControl* c) {
        return std::ranges::any_of(v, [c](const TRef<TWinControl>& g) { return g.Get() == c; });
    };
    for (const auto& g : exits)
        if (g && !contains(enters, g.Get()))
            g->DoExit();
    for (auto it = enters.rbegin(); it != enters.rend(); ++it)
        if (*it && !contains(exits, it->Get()))
            (*it)->DoEnter();
}

bool TWinControl::Focused() const {
    return FHandle && FHandle->HasFocus();
}

bool TWinControl::CanFocus() const {
    return Showing() && Enabled();
}

void TWinControl::SetFocus() {
    if (!CanFocus())
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    if (FHandle)
        FHandle->SetFocus();
}

int TWinControl::TabOrder() const {
    if (!Parent())
        return FTabOrder;
    return Parent()->FTabList.IndexOf(this);
}

// While a stored form is read its controls do not all exist yet: the place is taken in Loaded,
// in creation order, so that every control ends where the form puts it.
void TWinControl::SetTabOrder(int value) {
    if (!Parent() || IsLoading()) {
        FTabOrder = value;
        return;
    }
    Parent()->MoveInTabList(this, value);
}

void TWinControl::Loaded() {
    TControl::Loaded();
    if (Parent() && FTabOrder >= 0)
        Parent()->MoveInTabList(this, FTabOrder);
    FTabOrder = -1;
}

void TWinControl::MoveInTabList(TWinControl* child, int order) {
    FTabList.Move(child, order);
    TabListChanged();
}

// A window on the screen follows at once; one not shown yet gets its chain when it is shown.
void TWinControl::TabListChanged() {
    TWinControl* top = this;
    while (top->Parent())
        top = top->Parent();
    if (top->FHandle && top->FHandle->IsVisible())
        top->ApplyTabChain();
}

void TWinControl::ApplyTabChain() {
    std::vector<TNativeWindow*> chain;
    FTabList.CollectChain(chain);
    if (FHandle && chain.size() > 1)
        FHandle->SetTabChain(chain);
}

void TWinControl::SetTabStop(bool value) {
    FTabStop = value;
    ApplyFocusPolicy();
}

void TWinControl::DoEnter() {
    if (OnEnter)
        OnEnter(this);
}

void TWinControl::DoExit() {
    if (OnExit)
        OnExit(this);
}

TPoint TWinControl::ClientToScreen(TPoint p) const {
    if (!FHandle)
        return TControl::ClientToScreen(p);
    return ClientHandle()->ClientToScreen(p);
}

} // namespace ui

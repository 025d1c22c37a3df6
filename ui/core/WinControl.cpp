#include "ui/core/WinControl.h"

#include "ui/core/Exception.h"
#include "ui/core/GraphicControl.h"
#include "ui/qt/QtConvert.h"
#include "ui/qt/Surface.h"

#include <QImage>
#include <QWidget>
#include <algorithm>

namespace ui {

namespace {
const char* const OwnerProperty = "uiWinControl";
}

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner), FCanvas(std::make_unique<TCanvas>()) {}

TWinControl::~TWinControl() {
    while (!FControls.empty()) {
        TControl* child = FControls.back();
        delete child; // its destructor removes it from FControls and from its owner
    }
    DestroyHandle();
}

TControl* TWinControl::Controls(int index) const {
    if (index < 0 || index >= ControlCount())
        throw EListError("Control index out of bounds (" + std::to_string(index) + ")");
    return FControls[static_cast<size_t>(index)];
}

void TWinControl::InsertControl(TControl* control) {
    FControls.push_back(control);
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
}

void TWinControl::SetChildOrder(TControl* control, int order) {
    const auto it = std::ranges::find(FControls, control);
    if (it == FControls.end())
        return;
    FControls.erase(it);
    order = std::clamp(order, 0, ControlCount());
    FControls.insert(FControls.begin() + order, control);
    if (auto* win = dynamic_cast<TWinControl*>(control); win && win->FWidget) {
        if (order == ControlCount() - 1)
            win->FWidget->raise();
        else
            win->FWidget->lower();
    }
    InvalidateRect(control->BoundsRect());
}

TControl* TWinControl::ControlAtPos(TPoint p, bool allowDisabled) const {
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it) {
        TControl* c = *it;
        if (dynamic_cast<TGraphicControl*>(c) && c->Visible() && (allowDisabled || c->Enabled()) &&
            c->BoundsRect().Contains(p))
            return c;
    }
    return nullptr;
}

void TWinControl::CreateHandle() {
    if (FWidget)
        return;
    QWidget* parentWidget = Parent() ? Parent()->ClientWidget() : nullptr;
    if (Parent() && !parentWidget)
        return; // made when the parent makes its own
    FWidget = CreateWidget(parentWidget);
    FWidget->setProperty(OwnerProperty, QVariant::fromValue(static_cast<void*>(this)));
    UpdateWidget();
    for (TControl* child : FControls)
        if (auto* win = dynamic_cast<TWinControl*>(child))
            win->CreateHandle();
}

void TWinControl::DestroyHandle() {
    delete FWidget;
    FWidget = nullptr;
}

TWinControl* TWinControl::FromWidget(const QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        const QVariant v = widget->property(OwnerProperty);
        if (v.isValid())
            return static_cast<TWinControl*>(v.value<void*>());
    }
    return nullptr;
}

QWidget* TWinControl::CreateWidget(QWidget* parentWidget) {
    return new qt::Surface(this, parentWidget);
}

void TWinControl::UpdateWidget() {
    ApplyGeometry();
    FWidget->setEnabled(Enabled());
    FWidget->setFont(qt::ToQFont(*Font()));
    // A window made after TabStop was set; without TabStop the window keeps its own policy.
    if (FTabStop)
        FWidget->setFocusPolicy(Qt::StrongFocus);
    FWidget->setVisible(Visible());
}

void TWinControl::ApplyGeometry() {
    if (FWidget)
        FWidget->setGeometry(FLeft, FTop, FWidth, FHeight);
}

void TWinControl::BoundsChanged() {
    ApplyGeometry();
    AlignControls();
}

void TWinControl::VisibleChanged() {
    if (FWidget)
        FWidget->setVisible(Visible());
    TControl::VisibleChanged();
}

void TWinControl::EnabledChanged() {
    if (FWidget)
        FWidget->setEnabled(Enabled());
}

void TWinControl::FontChanged() {
    if (FWidget)
        FWidget->setFont(qt::ToQFont(*Font()));
    for (TControl* child : FControls)
        child->ParentFontChanged();
    Invalidate();
}

void TWinControl::ColorChanged() {
    for (TControl* child : FControls)
        child->ParentColorChanged();
    Invalidate();
}

void TWinControl::ParentChanged() {
    if (!Parent()) {
        if (FWidget)
            FWidget->setParent(nullptr);
        return;
    }
    if (!FWidget) {
        CreateHandle();
        return;
    }
    FWidget->setParent(Parent()->ClientWidget());
    UpdateWidget();
}

// The rectangle is in client coordinates, which are those of the client window (below a
// form's menu bar, say), and that window is the one that paints the graphic children.
void TWinControl::InvalidateRect(const TRect& r) {
    if (FWidget && !r.IsEmpty())
        ClientWidget()->update(qt::ToQRect(r));
}

void TWinControl::Invalidate() {
    if (FWidget)
        ClientWidget()->update();
}

void TWinControl::Update() {
    if (FWidget)
        ClientWidget()->repaint();
}

void TWinControl::AlignControls() {
    TRect area = ClientRect();
    for (TControl* c : FControls) {
        if (!c->Visible() || c->Align() == TAlign::alNone)
            continue;
        switch (c->Align()) {
        case TAlign::alTop:
            c->SetBounds(area.Left, area.Top, area.Width(), c->Height());
            area.Top += c->Height();
            break;
        case TAlign::alBottom:
            c->SetBounds(area.Left, area.Bottom - c->Height(), area.Width(), c->Height());
            area.Bottom -= c->Height();
            break;
        case TAlign::alLeft:
            c->SetBounds(area.Left, area.Top, c->Width(), area.Height());
            area.Left += c->Width();
            break;
        case TAlign::alRight:
            c->SetBounds(area.Right - c->Width(), area.Top, c->Width(), area.Height());
            area.Right -= c->Width();
            break;
        default:
            c->SetBounds(area.Left, area.Top, area.Width(), area.Height());
            break;
        }
    }
}

void TWinControl::Paint() {}

void TWinControl::PaintBuffer(QImage& buffer, const TRect& dirty) {
    FCanvas->Bind(&buffer, {0, 0}, dirty);
    // A control that covers its whole area is not erased first, so it does not flicker.
    if (!Opaque()) {
        FCanvas->Brush()->SetColor(Color());
        FCanvas->Brush()->SetStyle(TBrushStyle::bsSolid);
        FCanvas->FillRect(ClientRect());
    }
    Paint();
    FCanvas->Unbind();
    PaintControls(buffer, dirty);
}

void TWinControl::PaintControls(QImage& buffer, const TRect& dirty) {
    // A child may change the child list while painting (a highlight that enters itself in a
    // menu, say), so walk a copy and skip children that are gone.
    std::vector<TGuard<TControl>> children;
    for (TControl* c : FControls)
        children.emplace_back(c);
    for (auto& guard : children) {
        auto* graphic = dynamic_cast<TGraphicControl*>(guard.Get());
        if (!graphic || !graphic->Visible() || graphic->Parent() != this)
            continue;
        const TRect bounds = graphic->BoundsRect();
        const TRect clip = IntersectRect(bounds, dirty);
        if (clip.IsEmpty())
            continue;
        graphic->Canvas()->Bind(&buffer, {bounds.Left, bounds.Top}, clip);
        graphic->Paint();
        if (guard)
            graphic->Canvas()->Unbind();
    }
}

bool TWinControl::Focused() const {
    return FWidget && FWidget->hasFocus();
}

bool TWinControl::CanFocus() const {
    return Showing() && Enabled();
}

void TWinControl::SetFocus() {
    if (!CanFocus())
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    if (FWidget)
        FWidget->setFocus(Qt::OtherFocusReason);
}

void TWinControl::SetTabOrder(int value) {
    FTabOrder = value;
}

void TWinControl::SetTabStop(bool value) {
    FTabStop = value;
    if (FWidget)
        FWidget->setFocusPolicy(value ? Qt::StrongFocus : Qt::ClickFocus);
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
    if (!FWidget)
        return TControl::ClientToScreen(p);
    const QPoint g = ClientWidget()->mapToGlobal(QPoint(p.X, p.Y));
    return {g.x(), g.y()};
}

} // namespace ui

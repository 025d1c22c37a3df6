#include "ui/qt/NativeWidget.h"

#include "ui/qt/Accessibility.h"
#include "ui/qt/EventBridge.h"
#include "ui/qt/QtConvert.h"

#include <QCoreApplication>
#include <QEvent>

namespace ui::qt {

NativeWidget::NativeWidget(QWidget* widget, TWindowPeer& peer) : NativeWidget(widget) {
    AttachPeer(widget, &peer);
}

NativeWidget::NativeWidget(QWidget* part) : FWidget(part), FTakesFocus(part->focusPolicy() != Qt::NoFocus) {}

NativeWidget::~NativeWidget() {
    delete FWidget.data();
}

void NativeWidget::SetBounds(const TRect& bounds) {
    FWidget->setGeometry(ToQRect(bounds));
}

void NativeWidget::SetVisible(bool visible) {
    FWidget->setVisible(visible);
}

bool NativeWidget::IsVisible() const {
    return FWidget->isVisible();
}

void NativeWidget::SetEnabled(bool enabled) {
    FWidget->setEnabled(enabled);
}

// A widget that follows its parent's font gets it through Qt's own inheritance: setting it again
// would make some widgets redo work for nothing (a combo box builds its drop-down list).
void NativeWidget::SetFont(const TFont& font, bool followsParent) {
    const QFont f = ToQFont(font);
    if (!followsParent || FWidget->font() != f)
        FWidget->setFont(f);
}

void NativeWidget::SetParent(TNativeWindow* parent) {
    FWidget->setParent(parent ? ClientWidgetOf(parent) : nullptr);
}

void NativeWidget::Raise() {
    FWidget->raise();
}

void NativeWidget::Lower() {
    FWidget->lower();
}

TPoint NativeWidget::ClientToScreen(TPoint p) const {
    const QPoint g = FWidget->mapToGlobal(QPoint(p.X, p.Y));
    return {g.x(), g.y()};
}

void NativeWidget::SetFocusPolicy(TFocusPolicy policy) {
    FWidget->setFocusPolicy(policy == TFocusPolicy::fpTabAndClick ? Qt::StrongFocus
                            : policy == TFocusPolicy::fpClick     ? Qt::ClickFocus
                                                                  : Qt::NoFocus);
}

bool NativeWidget::HasFocus() const {
    return FWidget->hasFocus();
}

void NativeWidget::SetFocus() {
    FWidget->setFocus(Qt::OtherFocusReason);
}

void NativeWidget::SetTabChain(const std::vector<TNativeWindow*>& chain) {
    for (size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(WidgetOf(chain[i - 1]), WidgetOf(chain[i]));
}

void NativeWidget::Invalidate(const TRect& r) {
    FWidget->update(ToQRect(r));
}

void NativeWidget::InvalidateAll() {
    FWidget->update();
}

// Qt gathers the repaints that a window's controls ask for into one request to the window;
// delivering it now paints all of them, and only them.
void NativeWidget::Update() {
    QCoreApplication::sendPostedEvents(FWidget->window(), QEvent::UpdateRequest);
}

void NativeWidget::SetAccessibleText(const std::string& name, const std::string& description) {
    if (!SpeaksFor(FWidget))
        ApplyAccessibleText(FWidget, name, description);
}

// Qt announces a window that shows or hides itself.
void NativeWidget::Announce(TAccessibleChange change) {
    if (SpeaksFor(FWidget) && change != TAccessibleChange::acShown && change != TAccessibleChange::acHidden)
        qt::Announce(FWidget, change);
}

QWidget* WidgetOf(const TNativeWindow* window) {
    const auto* native = dynamic_cast<const NativeWidget*>(window);
    return native ? native->Widget() : nullptr;
}

QWidget* ClientWidgetOf(const TNativeWindow* window) {
    return window ? WidgetOf(&const_cast<TNativeWindow*>(window)->Client()) : nullptr;
}

} // namespace ui::qt

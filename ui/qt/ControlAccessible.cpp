/*
 * Answers Qt's accessibility queries from the control's peer and falls back on QAccessibleWidget
 * where the peer has nothing to say. The part given at construction decides how much is told: a
 * Client part does not speak for the control, and a Frame part leaves out the control's children.
 * The peer is fetched through its link anew for each answer, as it may be null by then.
 */
#include "ui/qt/ControlAccessible.h"

#include "ui/qt/EventBridge.h"

#include <QWidget>

namespace ui::qt {

ControlAccessible::ControlAccessible(QWidget* window, TAccessiblePeer* peer, TAccessiblePart part)
    : QAccessibleWidget(window), FPeer(peer), FPart(part) {}

bool ControlAccessible::isValid() const {
    // Without a peer the interface is invalid, even while its widget still exists.
    return QAccessibleWidget::isValid() && FPeer.Peer();
}

QAccessible::Role ControlAccessible::role() const {
    const TAccessiblePeer* peer = FPeer.Peer();
    return peer && Speaks() ? ToQtRole(peer->AccessibleRole()) : QAccessible::Client;
}

QString ControlAccessible::text(QAccessible::Text t) const {
    if (!Speaks())
        return {};
    // Only a missing answer falls back to Qt's text; an empty string from the peer stands.
    return PeerText(FPeer.Peer(), t).value_or(QAccessibleWidget::text(t));
}

QAccessible::State ControlAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (const TAccessiblePeer* peer = FPeer.Peer(); peer && Speaks())
        AddStates(state, peer->AccessibleStates());
    return state;
}

// What Qt made inside the window (a form's menu bar and client area, a radio group's buttons)
// comes first; the controls' windows and the graphic controls follow in child order, the
// hidden ones left out.
QList<QAccessibleInterface*> ControlAccessible::Children() const {
    QList<QAccessibleInterface*> children;
    // Control windows are skipped because ChildInterfaces brings them in; listing them here too
    // would show them twice.
    for (QObject* object : widget()->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child && !child->isWindow() && !child->isHidden() && !IsControlWindow(child))
            if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(child))
                children.append(iface);
    }
    if (const TAccessiblePeer* peer = FPeer.Peer(); peer && FPart != TAccessiblePart::Frame)
        children.append(ChildInterfaces(*peer));
    return children;
}

int ControlAccessible::childCount() const {
    return static_cast<int>(Children().size());
}

QAccessibleInterface* ControlAccessible::child(int index) const {
    // The list is built afresh for each call, so an index holds only until the children change.
    const QList<QAccessibleInterface*> children = Children();
    return index >= 0 && index < children.size() ? children[index] : nullptr;
}

// Gives -1 for an interface that is not among the children.
int ControlAccessible::indexOfChild(const QAccessibleInterface* child) const {
    return static_cast<int>(Children().indexOf(const_cast<QAccessibleInterface*>(child)));
}

QAccessibleInterface* ControlAccessible::childAt(int x, int y) const {
    return ChildAt(Children(), x, y);
}

QAccessibleInterface* ControlAccessible::focusChild() const {
    if (QAccessibleInterface* focused = FocusedChild(Children()))
        return focused;
    return QAccessibleWidget::focusChild();
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
ControlAccessible::relations(QAccessible::Relation match) const {
    // A Client part passes null here, so the control's label relations are not taken from its
    // peer.
    return LabelRelations(Speaks() ? FPeer.Peer() : nullptr, match) + QAccessibleWidget::relations(match);
}

QStringList ControlAccessible::actionNames() const {
    return PeerActionNames(Speaks() ? FPeer.Peer() : nullptr) + QAccessibleWidget::actionNames();
}

void ControlAccessible::doAction(const QString& actionName) {
    // Qt's own actions are tried only when the peer did not take the name.
    if (!DoPeerAction(Speaks() ? FPeer.Peer() : nullptr, actionName))
        QAccessibleWidget::doAction(actionName);
}

void* ControlAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface)
        return ValueInterface();
    return QAccessibleWidget::interface_cast(type);
}

TAccessiblePeer* ControlAccessible::ValuePeer() const {
    return Speaks() ? FPeer.Peer() : nullptr;
}

} // namespace ui::qt

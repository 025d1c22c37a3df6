/*
 * Translates between a control's accessible peer and Qt's accessibility terms, for the interfaces
 * built on it. Roles, states, texts, relations and values are worked out at each call, and nothing
 * is cached here. Presses and new values go the other way, into the peer, and run inside Guarded.
 * Where a peer is taken as a pointer it may be null, as PeerLink gives for a control that is gone,
 * and the answer is then empty.
 */
#include "ui/qt/AccessibleNode.h"

#include "ui/qt/NativeWidget.h"

#include "ui/qt/GraphicAccessible.h"
#include "ui/qt/Guarded.h"
#include "ui/qt/QtConvert.h"

#include <QAccessibleActionInterface>
#include <QWidget>

namespace ui::qt {

QAccessible::Role ToQtRole(TAccessibleRole role) {
    switch (role) {
    case TAccessibleRole::arWindow:
        return QAccessible::Window;
    case TAccessibleRole::arDialog:
        return QAccessible::Dialog;
    case TAccessibleRole::arClient:
        return QAccessible::Client;
    case TAccessibleRole::arPane:
        return QAccessible::Pane;
    case TAccessibleRole::arGrouping:
        return QAccessible::Grouping;
    case TAccessibleRole::arLabel:
        return QAccessible::StaticText;
    case TAccessibleRole::arImage:
        return QAccessible::Graphic;
    case TAccessibleRole::arButton:
        return QAccessible::Button;
    case TAccessibleRole::arComboBox:
        return QAccessible::ComboBox;
    case TAccessibleRole::arSlider:
        return QAccessible::Slider;
    case TAccessibleRole::arText:
        return QAccessible::EditableText;
    case TAccessibleRole::arStatusBar:
        return QAccessible::StatusBar;
    case TAccessibleRole::arList:
        return QAccessible::List;
    case TAccessibleRole::arListItem:
        return QAccessible::ListItem;
    }
    // The switch has no default, which lets a compiler warn of a role without a case; a value
    // outside the enum ends here.
    return QAccessible::NoRole;
}

// The states are only ever switched on: one that the toolkit has already set stays set even if the
// control does not report it.
void AddStates(QAccessible::State& state, TAccessibleStates states) {
    using enum TAccessibleStateKind;
    state.focusable |= states.Contains(asFocusable);
    state.focused |= states.Contains(asFocused);
    state.checkable |= states.Contains(asCheckable);
    state.checked |= states.Contains(asChecked);
    state.pressed |= states.Contains(asPressed);
    state.expandable |= states.Contains(asExpandable);
    state.expanded |= states.Contains(asExpanded);
    // Collapsed is derived: expandable without expanded. A control that cannot expand is neither
    // expanded nor collapsed.
    state.collapsed |= states.Contains(asExpandable) && !states.Contains(asExpanded);
    state.hasPopup |= states.Contains(asHasPopup);
    state.readOnly |= states.Contains(asReadOnly);
    state.invisible |= states.Contains(asInvisible);
    state.disabled |= states.Contains(asDisabled);
}

std::optional<QString> PeerText(const TAccessiblePeer* peer, QAccessible::Text t) {
    // An empty string, not nullopt: the text counts as answered, so the caller does not turn to Qt
    // for a control that is gone.
    if (!peer)
        return QString();
    switch (t) {
    case QAccessible::Name:
        return ToQString(peer->AccessibleName());
    case QAccessible::Description:
        return ToQString(peer->AccessibleDescription());
    case QAccessible::Value:
        if (const std::optional<TAccessibleValue> value = peer->AccessibleValue())
            return QString::number(value->Current);
        return QString();
    default:
        return std::nullopt;
    }
}

QAccessibleInterface* InterfaceOf(const TAccessibleChild& node) {
    // A node with a window is answered by the window's interface, even if it names a graphic too;
    // a node with neither gives nullptr.
    if (node.Window)
        return QAccessible::queryAccessibleInterface(WidgetOf(node.Window));
    return node.Graphic ? GraphicInterface(*node.Graphic) : nullptr;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> LabelRelations(const TAccessiblePeer* peer,
                                                                          QAccessible::Relation match) {
    // match is a set of flags; a query that does not include Label ends before the peer is asked.
    if (!peer || !(match & QAccessible::Label))
        return {};
    const std::optional<TAccessibleChild> label = peer->AccessibleLabelledBy();
    QAccessibleInterface* iface = label ? InterfaceOf(*label) : nullptr;
    if (!iface)
        return {};
    return {{iface, QAccessible::Label}};
}

QList<QAccessibleInterface*> ChildInterfaces(const TAccessiblePeer& peer) {
    QList<QAccessibleInterface*> children;
    // Nodes without an interface are left out, so a position in this list can differ from the one
    // in AccessibleChildren: if the second of three has none, the third stands at index 1.
    for (const TAccessibleChild& child : peer.AccessibleChildren())
        if (QAccessibleInterface* iface = InterfaceOf(child))
            children.append(iface);
    return children;
}

QAccessibleInterface* ChildAt(const QList<QAccessibleInterface*>& children, int x, int y) {
    // Later children count as lying above earlier ones, hence the walk from the end: where the
    // first and the third both hold the point, the third is returned.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if ((*it)->rect().contains(x, y))
            return *it;
    return nullptr;
}

QAccessibleInterface* FocusedChild(const QList<QAccessibleInterface*>& children) {
    // The first match in child order wins, and the children after it are not asked for their
    // state.
    for (QAccessibleInterface* child : children)
        if (child->state().focused)
            return child;
    return nullptr;
}

QStringList PeerActionNames(const TAccessiblePeer* peer) {
    if (peer && peer->AccessiblePressable())
        return {QAccessibleActionInterface::pressAction()};
    return {};
}

bool DoPeerAction(TAccessiblePeer* peer, const QString& name) {
    // Asks anew whether the control can be pressed, as that may have changed since the names were
    // given out. This also stops a null peer before the press uses it.
    if (!PeerActionNames(peer).contains(name))
        return false;
    Guarded([peer] { peer->AccessiblePress(); });
    // True tells that the action was one the peer offers, not how the press went. The peer is not
    // touched again after the press.
    return true;
}

namespace {

TAccessibleValue ValueOf(const TAccessiblePeer* peer) {
    const std::optional<TAccessibleValue> value = peer ? peer->AccessibleValue() : std::nullopt;
    // A control that is gone or sets no quantity yields a default TAccessibleValue, so the getters
    // below need no check of their own.
    return value.value_or(TAccessibleValue{});
}

} // namespace

QVariant PeerValue::currentValue() const {
    return ValueOf(ValuePeer()).Current;
}

void PeerValue::setCurrentValue(const QVariant& value) {
    // A variant that does not convert to a number arrives as 0. The value is handed on without a
    // check against minimum and maximum.
    if (TAccessiblePeer* peer = ValuePeer())
        Guarded([&] { peer->SetAccessibleValue(value.toDouble()); });
}

QVariant PeerValue::maximumValue() const {
    return ValueOf(ValuePeer()).Maximum;
}

QVariant PeerValue::minimumValue() const {
    return ValueOf(ValuePeer()).Minimum;
}

QVariant PeerValue::minimumStepSize() const {
    return ValueOf(ValuePeer()).Step;
}

void* PeerValue::ValueInterface() {
    const TAccessiblePeer* peer = ValuePeer();
    // Qt turns the void pointer straight back into a QAccessibleValueInterface. In a class with
    // several bases that part can have another address than the object, so the cast must come
    // before the type is lost.
    return peer && peer->AccessibleValue() ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
}

} // namespace ui::qt

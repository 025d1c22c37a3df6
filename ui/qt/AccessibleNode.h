#pragma once
// What the layer's accessible interfaces share: the mapping of a control's description onto
// Qt's terms, its children, its press action and its value.

#include "ui/base/Ref.h"
#include "ui/core/AccessiblePeer.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QList>

namespace ui::qt {

QAccessible::Role ToQtRole(TAccessibleRole role);
// The states the control reports, added to those the toolkit knows of its window.
void AddStates(QAccessible::State& state, TAccessibleStates states);

// The control behind an interface, while it lives.
class PeerLink {
public:
    explicit PeerLink(TAccessiblePeer* peer) : FPeer(peer), FAlive(&peer->AccessibleObject()) {}
    TAccessiblePeer* Peer() const { return FAlive ? FPeer : nullptr; }

private:
    TAccessiblePeer* FPeer;
    TRef<TObject> FAlive;
};

// The name, description and value that the control gives; nullopt for the texts it leaves to Qt.
std::optional<QString> PeerText(const TAccessiblePeer* peer, QAccessible::Text t);
// The interface of a node of the tree.
QAccessibleInterface* InterfaceOf(const TAccessibleChild& node);
// What names the control: its label, in the relation Qt reads as "labelled by".
QList<QPair<QAccessibleInterface*, QAccessible::Relation>> LabelRelations(const TAccessiblePeer* peer,
                                                                          QAccessible::Relation match);
// The interfaces of the control's children, in child order.
QList<QAccessibleInterface*> ChildInterfaces(const TAccessiblePeer& peer);
// The child whose rectangle holds the screen point, the topmost first.
QAccessibleInterface* ChildAt(const QList<QAccessibleInterface*>& children, int x, int y);
// The child that reports the focus, or nullptr.
QAccessibleInterface* FocusedChild(const QList<QAccessibleInterface*>& children);

// The press action, for a control that can be pressed.
QStringList PeerActionNames(const TAccessiblePeer* peer);
// Whether the action was the peer's.
bool DoPeerAction(TAccessiblePeer* peer, const QString& name);

// The value of a control that sets a quantity.
class PeerValue : public QAccessibleValueInterface {
public:
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

protected:
    virtual TAccessiblePeer* ValuePeer() const = 0;
    // this, if the control sets a quantity.
    void* ValueInterface();
};

} // namespace ui::qt

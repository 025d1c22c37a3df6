#pragma once
// The interface of a graphic control: a child of its parent's interface with its own place on
// the screen, its description, its items, its press action and its value. The backend makes it
// when assistive technology first reaches the control and drops it when the control goes.

#include "ui/qt/AccessibleNode.h"

#include <QAccessibleActionInterface>
#include <memory>
#include <vector>

namespace ui::qt {

class ItemAccessible;

class GraphicAccessible : public QAccessibleInterface, public QAccessibleActionInterface, public PeerValue {
public:
    explicit GraphicAccessible(TAccessiblePeer* peer);
    ~GraphicAccessible() override;

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    TAccessiblePeer* Peer() const { return FPeer.Peer(); }
    // The interface of the control's item; made when first asked for.
    ItemAccessible* Item(int index) const;

protected:
    TAccessiblePeer* ValuePeer() const override { return Peer(); }

private:
    PeerLink FPeer;
    mutable std::vector<QAccessible::Id> FItems;
};

// An item of a graphic control: a leaf with a role, a name and a place.
class ItemAccessible : public QAccessibleInterface {
public:
    ItemAccessible(const GraphicAccessible* owner, int index) : FOwner(owner), FIndex(index) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FOwner->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return const_cast<GraphicAccessible*>(FOwner); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    TAccessibleItem Description() const;

    const GraphicAccessible* FOwner;
    int FIndex;
};

// The graphic control's interface, made and registered on first use.
GraphicAccessible* GraphicInterface(TAccessiblePeer& peer);

} // namespace ui::qt

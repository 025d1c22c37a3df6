#pragma once
// The interface of a window that speaks for its control: what the control says of itself, its
// child controls (the graphic ones too) after the parts that Qt made inside the window (a menu
// bar, the buttons of a radio group), its press action and its value.

#include "ui/qt/Accessibility.h"
#include "ui/qt/AccessibleNode.h"

#include <QAccessibleWidget>

namespace ui::qt {

class ControlAccessible : public QAccessibleWidget, public PeerValue {
public:
    ControlAccessible(QWidget* window, TAccessiblePeer* peer, TAccessiblePart part);

    bool isValid() const override;
    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    void* interface_cast(QAccessible::InterfaceType type) override;

protected:
    TAccessiblePeer* ValuePeer() const override;

private:
    QList<QAccessibleInterface*> Children() const;
    // The node that stands for the control itself, with its name and role.
    bool Speaks() const { return FPart != TAccessiblePart::Client; }

    PeerLink FPeer;
    TAccessiblePart FPart;
};

} // namespace ui::qt

/*
 * Answers Qt's accessibility queries for controls that are reached through a peer, and for the
 * items inside them. A registry maps each peer to the id of its one interface, and that interface
 * keeps the ids of its items; both are made on demand and owned by Qt's accessibility cache.
 * Answers are read from the peer at each call, and a peer that has gone gives empty ones.
 * ForgetGraphic ends an interface, and its destructor takes the items along.
 */
#include "ui/qt/GraphicAccessible.h"

#include "ui/qt/NativeWidget.h"

#include "ui/qt/Accessibility.h"
#include "ui/qt/QtConvert.h"

#include <QWidget>

#include <unordered_map>

namespace ui::qt {

namespace {

// The interfaces made for graphic controls, by control.
std::unordered_map<const TAccessiblePeer*, QAccessible::Id>& Registry() {
    // Keyed by address alone: an entry left behind would be found again by a later peer made at
    // the same address.
    static std::unordered_map<const TAccessiblePeer*, QAccessible::Id> registry;
    return registry;
}

} // namespace

GraphicAccessible::GraphicAccessible(TAccessiblePeer* peer) : FPeer(peer) {}

// The items go with the control's interface.
GraphicAccessible::~GraphicAccessible() {
    // An id of 0 marks an item that was never asked for, so there is nothing to delete.
    for (QAccessible::Id id : FItems)
        if (id)
            QAccessible::deleteAccessibleInterface(id);
}

bool GraphicAccessible::isValid() const {
    return Peer() != nullptr;
}

// The control has no window of its own and reports the one its parent's interface gives.
QWindow* GraphicAccessible::window() const {
    const QAccessibleInterface* parentInterface = parent();
    return parentInterface ? parentInterface->window() : nullptr;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
GraphicAccessible::relations(QAccessible::Relation match) const {
    return LabelRelations(Peer(), match);
}

QAccessibleInterface* GraphicAccessible::parent() const {
    const TAccessiblePeer* peer = Peer();
    QWidget* window = peer ? WidgetOf(peer->AccessibleParentWindow()) : nullptr;
    return window ? QAccessible::queryAccessibleInterface(window) : nullptr;
}

int GraphicAccessible::childCount() const {
    const TAccessiblePeer* peer = Peer();
    return peer ? peer->AccessibleItemCount() : 0;
}

QAccessibleInterface* GraphicAccessible::child(int index) const {
    return index >= 0 && index < childCount() ? Item(index) : nullptr;
}

// Checks nothing against the item count, so callers pass an index from 0 to below childCount().
// Slots up to the index are filled with 0: asking for item 3 first makes four slots, and only the
// last gets an interface.
ItemAccessible* GraphicAccessible::Item(int index) const {
    if (FItems.size() <= static_cast<size_t>(index))
        FItems.resize(static_cast<size_t>(index) + 1, 0);
    QAccessible::Id& id = FItems[static_cast<size_t>(index)];
    if (!id)
        id = QAccessible::registerAccessibleInterface(new ItemAccessible(this, index));
    return static_cast<ItemAccessible*>(QAccessible::accessibleInterface(id));
}

// Compares interface pointers, which works because Item returns the same object for an index each
// time. An interface that is not one of this control's items gives -1.
int GraphicAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (int i = 0; i < childCount(); ++i)
        if (Item(i) == child)
            return i;
    return -1;
}

// The point is in screen coordinates, like the item rectangles. Where items overlap, the lowest
// index wins.
QAccessibleInterface* GraphicAccessible::childAt(int x, int y) const {
    for (int i = 0; i < childCount(); ++i)
        if (Item(i)->rect().contains(x, y))
            return Item(i);
    return nullptr;
}

QString GraphicAccessible::text(QAccessible::Text t) const {
    return PeerText(Peer(), t).value_or(QString());
}

QRect GraphicAccessible::rect() const {
    const TAccessiblePeer* peer = Peer();
    return peer ? ToQRect(peer->AccessibleBounds()) : QRect();
}

QAccessible::Role GraphicAccessible::role() const {
    const TAccessiblePeer* peer = Peer();
    return peer ? ToQtRole(peer->AccessibleRole()) : QAccessible::NoRole;
}

QAccessible::State GraphicAccessible::state() const {
    QAccessible::State state;
    if (const TAccessiblePeer* peer = Peer())
        AddStates(state, peer->AccessibleStates());
    else
        state.invalid = true;
    return state;
}

void* GraphicAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    if (type == QAccessible::ValueInterface)
        return ValueInterface();
    return nullptr;
}

QStringList GraphicAccessible::actionNames() const {
    return PeerActionNames(Peer());
}

void GraphicAccessible::doAction(const QString& actionName) {
    DoPeerAction(Peer(), actionName);
}

// The count is asked anew, since an item's interface can outlast the item: when a list shrinks to
// 3 items, the one with index 3 turns invalid.
bool ItemAccessible::isValid() const {
    return FOwner->Peer() && FIndex < FOwner->childCount();
}

TAccessibleItem ItemAccessible::Description() const {
    const TAccessiblePeer* peer = FOwner->Peer();
    return peer && FIndex < peer->AccessibleItemCount() ? peer->AccessibleItem(FIndex) : TAccessibleItem{};
}

QString ItemAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? ToQString(Description().Name) : QString();
}

// Item bounds are relative to the control's top left corner. An item at (4, 20) in a control at
// (100, 50) is reported at (104, 70).
QRect ItemAccessible::rect() const {
    const QRect bounds = ToQRect(Description().Bounds);
    return bounds.translated(FOwner->rect().topLeft());
}

QAccessible::Role ItemAccessible::role() const {
    return ToQtRole(Description().Role);
}

// An item shares its control's state, including invalid once the peer has gone, but does not count
// as focusable or focused itself.
QAccessible::State ItemAccessible::state() const {
    QAccessible::State state = FOwner->state();
    state.focusable = state.focused = false;
    return state;
}

GraphicAccessible* GraphicInterface(TAccessiblePeer& peer) {
    // A peer seen for the first time gets an entry with id 0 here, which the next test takes as
    // not yet made.
    QAccessible::Id& id = Registry()[&peer];
    if (!id)
        id = QAccessible::registerAccessibleInterface(new GraphicAccessible(&peer));
    return static_cast<GraphicAccessible*>(QAccessible::accessibleInterface(id));
}

// Does nothing for a peer whose interface was never made. The id is copied out first because
// erasing the entry destroys it, and the entry is gone before the interface's destructor runs.
void ForgetGraphic(TAccessiblePeer& peer) {
    const auto it = Registry().find(&peer);
    if (it == Registry().end())
        return;
    const QAccessible::Id id = it->second;
    Registry().erase(it);
    QAccessible::deleteAccessibleInterface(id);
}

} // namespace ui::qt

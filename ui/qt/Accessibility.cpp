/*
 * Carries changes of controls to assistive technology. SpeakFor records a peer and a part in the
 * window's ties, where the factory finds them when Qt asks for an interface. An announcement looks
 * up the interface of a window, graphic or item, turns the change into a Qt event and delivers it
 * to the listener first, then to Qt.
 */
#include "ui/qt/Accessibility.h"

#include "ui/qt/ControlAccessible.h"
#include "ui/qt/GraphicAccessible.h"
#include "ui/qt/QtConvert.h"

#include <QWidget>

namespace ui::qt {

namespace {

// Asked before Qt's own interfaces: a window that speaks for its control gets the layer's.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    const WidgetTies* ties = FindTies(object);
    // A null answer sends Qt on to its other factories, so an object without a peer keeps the
    // interface it would have had.
    if (!ties || !ties->Accessible)
        return nullptr;
    return new ControlAccessible(static_cast<QWidget*>(object), ties->Accessible, ties->Part);
}

// The states that a change may have touched; assistive technology reads each one anew.
QAccessible::State ChangeableStates() {
    QAccessible::State state;
    state.checked = state.pressed = state.expanded = state.collapsed = state.focused = state.disabled = true;
    state.invisible = true;
    return state;
}

TAccessibleListener& Listener() {
    static TAccessibleListener listener;
    return listener;
}

bool Listening() {
    return QAccessible::isActive() || Listener();
}

// The event lives on the sender's stack, so a listener must not keep the reference after it
// returns.
void Deliver(QAccessibleEvent& event) {
    if (Listener())
        Listener()(event);
    QAccessible::updateAccessibility(&event);
}

QAccessible::Event EventOf(TAccessibleChange change) {
    switch (change) {
    case TAccessibleChange::acName:
        return QAccessible::NameChanged;
    case TAccessibleChange::acDescription:
        return QAccessible::DescriptionChanged;
    case TAccessibleChange::acShown:
        return QAccessible::ObjectShow;
    case TAccessibleChange::acHidden:
        return QAccessible::ObjectHide;
    // Send handles acValue and acState before it comes here; a change without a case of its own is
    // reported as focus.
    default:
        return QAccessible::Focus;
    }
}

void Send(QAccessibleInterface* iface, TAccessibleChange change) {
    if (!iface)
        return;
    if (change == TAccessibleChange::acValue) {
        // The value is read back from the interface's text; an empty text counts as 0.
        QAccessibleValueChangeEvent event(iface, iface->text(QAccessible::Value).toDouble());
        Deliver(event);
    } else if (change == TAccessibleChange::acState) {
        QAccessibleStateChangeEvent event(iface, ChangeableStates());
        Deliver(event);
    } else {
        QAccessibleEvent event(iface, EventOf(change));
        Deliver(event);
    }
}

} // namespace

void SpeakFor(QWidget* window, TAccessiblePeer* peer, TAccessiblePart part) {
    // The static's initialiser runs once, so the factory is installed with the first window that
    // speaks for a control.
    static const bool installed = (QAccessible::installFactory(Factory), true);
    (void)installed;
    WidgetTies& ties = TiesOf(window);
    // A null peer undoes the tie: SpeaksFor then answers false and the factory declines.
    ties.Accessible = peer;
    ties.Part = part;
}

bool SpeaksFor(const QWidget* window) {
    const WidgetTies* ties = FindTies(window);
    return ties && ties->Accessible;
}

void ApplyAccessibleText(QWidget* window, const std::string& name, const std::string& description) {
    const QString qname = ToQString(name), qdescription = ToQString(description);
    // Qt's setters notify assistive technology, so a text that is unchanged is not set again.
    if (window->accessibleName() != qname)
        window->setAccessibleName(qname);
    if (window->accessibleDescription() != qdescription)
        window->setAccessibleDescription(qdescription);
}

void SetAccessibleListener(TAccessibleListener listener) {
    Listener() = std::move(listener);
}

void Announce(QWidget* window, TAccessibleChange change) {
    if (Listening())
        Send(QAccessible::queryAccessibleInterface(window), change);
}

void Announce(TAccessiblePeer& graphic, TAccessibleChange change) {
    if (Listening())
        Send(GraphicInterface(graphic), change);
}

void AnnounceItem(TAccessiblePeer& graphic, int index) {
    if (!Listening())
        return;
    // An item without an interface comes as nullptr, which Send drops.
    Send(GraphicInterface(graphic)->Item(index), TAccessibleChange::acName);
}

} // namespace ui::qt

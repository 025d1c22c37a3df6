/*
 * Lets tests see and operate controls as assistive technology does, through Qt's accessibility
 * interfaces. Reading copies a control's interface and its descendants into a tree of plain nodes,
 * which is then searched by role and name. Actions and values go to the live interface instead,
 * and a control that lacks what is asked for raises std::runtime_error. The event log collects
 * accessibility events as text for as long as it exists.
 */
#include "ui/testing/Accessible.h"

#include "ui/core/Control.h"
#include "ui/qt/Accessibility.h"
#include "ui/qt/AccessibleNode.h"
#include "ui/qt/QtConvert.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMetaEnum>
#include <algorithm>
#include <stdexcept>

namespace ui::testing {

namespace {

std::string RoleName(QAccessible::Role role) {
    // valueToKey gives null for a value that the enum does not name; the role then appears as its
    // number.
    const char* key = QMetaEnum::fromType<QAccessible::Role>().valueToKey(role);
    return key ? key : std::to_string(role);
}

std::vector<std::string> StateNames(const QAccessible::State& state) {
    const std::pair<bool, const char*> flags[] = {
        {state.focusable, "focusable"}, {state.focused, "focused"},   {state.checkable, "checkable"},
        {state.checked, "checked"},     {state.pressed, "pressed"},   {state.expandable, "expandable"},
        {state.expanded, "expanded"},   {state.hasPopup, "hasPopup"}, {state.readOnly, "readOnly"},
        {state.invisible, "invisible"}, {state.disabled, "disabled"}};
    std::vector<std::string> names;
    for (const auto& [set, name] : flags)
        if (set)
            names.push_back(name);
    return names;
}

QAccessibleInterface* InterfaceOfControl(TControl* control) {
    QAccessibleInterface* iface = qt::InterfaceOf(control->AccessibleNode());
    if (!iface)
        throw std::runtime_error(control->Name() + " has no accessible interface (it has no window yet)");
    return iface;
}

// Copies the interface and, by recursion, everything below it. The node keeps no Qt pointers, so
// it shows the state at the time of the call and does not follow later changes.
TAccessibleNode Snapshot(QAccessibleInterface* iface) {
    TAccessibleNode node;
    node.Role = RoleName(iface->role());
    node.Name = qt::FromQString(iface->text(QAccessible::Name));
    node.Description = qt::FromQString(iface->text(QAccessible::Description));
    node.States = StateNames(iface->state());
    if (QAccessibleActionInterface* actions = iface->actionInterface())
        for (const QString& action : actions->actionNames())
            node.Actions.push_back(qt::FromQString(action));
    node.Bounds = qt::FromQRect(iface->rect());
    // Only the first label counts, by its name; without one LabelledBy keeps its initial value.
    const auto labels = iface->relations(QAccessible::Label);
    if (!labels.isEmpty())
        node.LabelledBy = qt::FromQString(labels.first().first->text(QAccessible::Name));
    for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface* child = iface->child(i))
            node.Children.push_back(Snapshot(child));
    return node;
}

QAccessibleValueInterface* ValueOf(TControl* control) {
    QAccessibleValueInterface* value = InterfaceOfControl(control)->valueInterface();
    if (!value)
        throw std::runtime_error(control->Name() + " has no value");
    return value;
}

} // namespace

bool TAccessibleNode::Has(const std::string& state) const {
    return std::ranges::find(States, state) != States.end();
}

// Searches depth first, the node itself before its children, so the first match in document order
// wins. Both role and name must match exactly. The pointer leads into this tree and is valid only
// while the tree lives unchanged.
const TAccessibleNode* TAccessibleNode::Find(const std::string& role, const std::string& name) const {
    if (Role == role && Name == name)
        return this;
    for (const TAccessibleNode& child : Children)
        if (const TAccessibleNode* found = child.Find(role, name))
            return found;
    return nullptr;
}

// Covers direct children only, as role, space, name: "CheckBox Bold". A child without a name
// leaves the space at the end.
std::vector<std::string> TAccessibleNode::ChildSummary() const {
    std::vector<std::string> summary;
    for (const TAccessibleNode& child : Children)
        summary.push_back(child.Role + " " + child.Name);
    return summary;
}

TAccessibleNode AccessibleTree(TControl* control) {
    return Snapshot(InterfaceOfControl(control));
}

std::optional<TAccessibleNode> FindAccessible(TControl* root, const std::string& role,
                                              const std::string& name) {
    const TAccessibleNode tree = AccessibleTree(root);
    const TAccessibleNode* found = tree.Find(role, name);
    // The match is copied out, with its subtree, because the tree it points into ends with this
    // function.
    return found ? std::optional<TAccessibleNode>(*found) : std::nullopt;
}

void DoAccessibleAction(TControl* control, const std::string& action) {
    QAccessibleActionInterface* actions = InterfaceOfControl(control)->actionInterface();
    // doAction reports no result, so the name is checked first and an action that is not offered
    // becomes an exception.
    if (!actions || !actions->actionNames().contains(qt::ToQString(action)))
        throw std::runtime_error(control->Name() + " has no action " + action);
    actions->doAction(qt::ToQString(action));
}

double AccessibleValue(TControl* control) {
    // The value arrives as a QVariant; one that does not convert to a number reads as 0.
    return ValueOf(control)->currentValue().toDouble();
}

void SetAccessibleValue(TControl* control, double value) {
    ValueOf(control)->setCurrentValue(value);
}

TAccessibleEventLog::TAccessibleEventLog() {
    // The listener captures this object's address, so the log must stay where it was built until
    // the destructor removes the listener.
    qt::SetAccessibleListener([this](QAccessibleEvent& event) {
        QAccessibleInterface* iface = event.accessibleInterface();
        const char* type = QMetaEnum::fromType<QAccessible::Event>().valueToKey(event.type());
        // An entry is event, role and name, such as "Focus CheckBox Bold". Without an interface
        // the role is "?" and the name empty, which leaves a space at the end.
        Events.push_back(std::string(type ? type : "?") + " " + (iface ? RoleName(iface->role()) : "?") +
                         " " + (iface ? qt::FromQString(iface->text(QAccessible::Name)) : ""));
    });
}

TAccessibleEventLog::~TAccessibleEventLog() {
    qt::SetAccessibleListener(nullptr);
}

// Compares whole entries, not parts of them.
bool TAccessibleEventLog::Contains(const std::string& event) const {
    return std::ranges::find(Events, event) != Events.end();
}

} // namespace ui::testing

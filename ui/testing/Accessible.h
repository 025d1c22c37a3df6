#pragma once
// Test support: the accessible tree of a control as assistive technology reads it through Qt's
// interfaces, its actions and values, and the changes the layer announces. Tests above the
// layer use it without seeing Qt.

#include "ui/base/Types.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {
class TControl;
}

namespace ui::testing {

struct TAccessibleNode {
    std::string Role; // Qt's name of the role: "Button", "StaticText", "ComboBox", ...
    std::string Name;
    std::string Description;
    // Qt's names of the states that are set: "focused", "checked", "expanded", "invisible", ...
    std::vector<std::string> States;
    std::vector<std::string> Actions;
    TRect Bounds;           // on the screen
    std::string LabelledBy; // the name of what labels it
    std::vector<TAccessibleNode> Children;

    bool Has(const std::string& state) const;
    // The first node below (or this one) of the role and name, depth first.
    const TAccessibleNode* Find(const std::string& role, const std::string& name) const;
    // The roles and names of the children: "Button DAC Range Selection".
    std::vector<std::string> ChildSummary() const;
};

// The control's node and everything below it.
TAccessibleNode AccessibleTree(TControl* control);
// The node below the control of the role and name; nullopt if there is none.
std::optional<TAccessibleNode> FindAccessible(TControl* root, const std::string& role,
                                              const std::string& name);
// Does the action named (Qt's name: "Press", "SetFocus", ...) on the control's node.
void DoAccessibleAction(TControl* control, const std::string& action);
// The current value of the control's node, and setting it, as through its value interface.
double AccessibleValue(TControl* control);
void SetAccessibleValue(TControl* control, double value);

// Records the changes that the layer announces while it lives: "NameChanged StaticText Actual
// Output Values", with the name the node has when the change is announced.
class TAccessibleEventLog {
public:
    TAccessibleEventLog();
    ~TAccessibleEventLog();
    std::vector<std::string> Events;
    bool Contains(const std::string& event) const;
};

} // namespace ui::testing

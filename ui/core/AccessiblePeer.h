#pragma once
// The control's side of the accessible tree: what the backend asks of a control, windowed or
// graphic, when assistive technology reads it or acts on it. A control hands this side of itself
// to the backend, which reaches the control through it alone.

#include "ui/base/Accessibility.h"

#include <optional>
#include <string>
#include <vector>

namespace ui {

class TNativeWindow;
class TObject;

class TAccessiblePeer;

// A child in the accessible tree: the window of a windowed control, or a graphic control.
struct TAccessibleChild {
    TNativeWindow* Window = nullptr;
    TAccessiblePeer* Graphic = nullptr;
};

class TAccessiblePeer {
public:
    // The control itself, so that what refers to it learns when it goes.
    virtual TObject& AccessibleObject() = 0;

    virtual TAccessibleRole AccessibleRole() const = 0;
    virtual std::string AccessibleName() const = 0;
    virtual std::string AccessibleDescription() const = 0;
    virtual TAccessibleStates AccessibleStates() const = 0;
    // On the screen.
    virtual TRect AccessibleBounds() const = 0;

    // The visible child controls, in child order; for a graphic control, the window of the
    // control it is drawn on.
    virtual std::vector<TAccessibleChild> AccessibleChildren() const = 0;
    virtual TNativeWindow* AccessibleParentWindow() const = 0;
    // What names the control, told apart from its name: its label, or the group it sits in.
    virtual std::optional<TAccessibleChild> AccessibleLabelledBy() const = 0;
    // The parts of a control that are no controls of their own.
    virtual int AccessibleItemCount() const = 0;
    virtual TAccessibleItem AccessibleItem(int index) const = 0;

    // Whether the control can be pressed, and pressing it as a click would.
    virtual bool AccessiblePressable() const = 0;
    virtual void AccessiblePress() = 0;
    // The quantity the control sets, if it sets one, and setting it as the user would.
    virtual std::optional<TAccessibleValue> AccessibleValue() const = 0;
    virtual void SetAccessibleValue(double value) = 0;

protected:
    ~TAccessiblePeer() = default;
};

} // namespace ui

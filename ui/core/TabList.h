#pragma once
// The windowed children of a control in the order that Tab visits them: creation order, unless
// one is given another place, which moves the others along.

#include <vector>

namespace ui {

class TNativeWindow;
class TWinControl;

class TTabList {
public:
    const std::vector<TWinControl*>& Controls() const { return FControls; }
    // The control's place, from 0; -1 for one not in the list.
    int IndexOf(const TWinControl* control) const;
    void Add(TWinControl* control);
    void Remove(const TWinControl* control);
    // Puts the control at order, within the list's bounds.
    void Move(TWinControl* control, int order);

    // The first control, in tab order and depth first, that Tab would focus: a tab stop that can
    // take the focus, or nullptr.
    TWinControl* FirstTabStop() const;
    // The windows in the order that Tab visits them: each control's, then those inside it, depth
    // first; controls without a window yet are left out with what is inside them.
    void CollectChain(std::vector<TNativeWindow*>& chain) const;

private:
    std::vector<TWinControl*> FControls;
};

} // namespace ui

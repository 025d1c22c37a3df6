/*
 * Keeps the controls of one parent in tab order, as pointers it does not own. FirstTabStop and
 * CollectChain go down through each control's own list, a control coming before those inside it.
 */
#include "ui/core/TabList.h"

#include "ui/core/WinControl.h"

#include <algorithm>

namespace ui {

int TTabList::IndexOf(const TWinControl* control) const {
    const auto it = std::ranges::find(FControls, control);
    return it == FControls.end() ? -1 : static_cast<int>(it - FControls.begin());
}

void TTabList::Add(TWinControl* control) {
    FControls.push_back(control);
}

void TTabList::Remove(const TWinControl* control) {
    std::erase(FControls, control);
}

void TTabList::Move(TWinControl* control, int order) {
    // Taken out first, so order counts places among the others: in A, B, C, moving A to 2 gives B,
    // C, A, and 9 is clamped to 2 as well.
    Remove(control);
    order = std::clamp(order, 0, static_cast<int>(FControls.size()));
    FControls.insert(FControls.begin() + order, control);
}

TWinControl* TTabList::FirstTabStop() const {
    for (TWinControl* control : FControls) {
        if (control->TabStop() && control->CanFocus())
            return control;
        if (TWinControl* inside = control->Visible() ? control->TabList().FirstTabStop() : nullptr)
            return inside;
    }
    return nullptr;
}

// A platform control's own parts (the edit field of a combo box) go along with it.
void TTabList::CollectChain(std::vector<TNativeWindow*>& chain) const {
    for (const TWinControl* control : FControls) {
        // A control without a window is left out together with everything inside it.
        if (!control->Handle())
            continue;
        chain.push_back(control->Handle());
        control->TabList().CollectChain(chain);
    }
}

} // namespace ui

#include "ui/core/PointerTracker.h"

#include "ui/core/WinControl.h"

namespace ui {

void TPointerTracker::MovedOver(TControl* control) {
    TControl* old = FControl.Get();
    if (old == control)
        return;
    TRef<TControl> next(control);
    FControl = next;
    if (old)
        old->Perform(CM_MOUSELEAVE, 0, 0);
    if (next)
        next->Perform(CM_MOUSEENTER, 0, 0);
}

void TPointerTracker::SetCapture(TControl* control) {
    FCapture = TRef<TControl>(control);
}

// A graphic control has no window of its own: the window that paints it is its parent's.
void TPointerTracker::LeftWindow(const TWinControl* window) {
    const TControl* current = FControl.Get();
    if (!current)
        return;
    const bool graphic = dynamic_cast<const TWinControl*>(current) == nullptr;
    if (current == window || (graphic && current->Parent() == window))
        MovedOver(nullptr);
}

} // namespace ui

/*
 * Threads the references to one target into a doubly linked list headed by the target's
 * FReferences, so joining and leaving need no search.
 */
#include "ui/base/Ref.h"

namespace ui {

void TRefLink::Link(TObject* target) {
    if (target == FTarget)
        return;
    Unlink();
    if (!target)
        return;
    FTarget = target;
    FNext = target->FReferences;
    if (FNext)
        FNext->FPrevious = this;
    target->FReferences = this;
}

void TRefLink::Unlink() {
    if (!FTarget)
        return;
    // With no previous link this one is the head, so the target's own pointer must move on.
    if (FPrevious)
        FPrevious->FNext = FNext;
    else
        FTarget->FReferences = FNext;
    if (FNext)
        FNext->FPrevious = FPrevious;
    FTarget = nullptr;
    FPrevious = FNext = nullptr;
}

} // namespace ui
